/*
 * Plays the animations of a two-bone skeleton and checks the pose, the completion calls and the
 * events. The fixture writes the skeleton file, starts "raise" on it and records the name of each
 * completed animation. Animations last 0.3 s, which is nine frames at normal speed. Several tests
 * call back into the skeleton from its own listeners, replacing the animation or removing the
 * skeleton while it is being updated.
 */
#include "engine/anim/Skeleton.h"
#include "engine/scene/Layer.h"
#include "support/EngineFixture.h"

namespace sg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SkeletonTest : public EngineFixture {
 protected:
  // The file must be written before the skeleton is added. The events of "wave" stand out of time
  // order on purpose of the checks below, which expect them by time.
  SkeletonTest() {
    writeResource("spines/arm.json", R"(
      <skeleton>
        <bone name="arm" y="100"><bone name="hand" x="40"/></bone>
        <animation name="raise"><track of="arm" rotation="0:0 0.3:-90"/></animation>
        <animation name="reach"><track of="hand" x="0:0 0.3:20"/></animation>
        <animation name="wave">
          <track of="hand" x="0:0 0.3:20"/>
          <event name="done" at="0.3"/><event name="lift" at="0"/><event name="hit" at="0.1"/>
        </animation>
      </skeleton>)");
    skeleton = addSpine(&scene(), {.name = "arm", .anim = "raise", .scale = 0.5, .pos = {100, 0}});
    skeleton->setCompleteListener([this](const std::string& name) { completed.push_back(name); });
  }

  Vec2 hand() { return skeleton->view("hand")->convertToWorldSpace({0, 0}); }

  // The scene owns the skeleton, so this pointer dangles once a listener has removed it.
  Skeleton* skeleton;
  std::vector<std::string> completed;
};

TEST_F(SkeletonTest, BonesCarryTheirChildrenAndEachAnimationStartsFromTheSetUpPose) {
  wait(1);
  // The arm's joint is at (100, 50) after scaling by 0.5, and the hand is 40 * 0.5 = 20 from it.
  // Turned by -90 degrees, that length points up to y = 70.
  EXPECT_THAT(hand(), IsAt(100, 70));
  skeleton->setAnimation("reach");
  wait(1);
  // The arm is level again, so nothing of "raise" is left. The track adds to the bone's own x: (40
  // + 20) * 0.5 = 30 from the joint.
  EXPECT_THAT(hand(), IsAt(130, 50));
  skeleton->setToSetupPose();
  skeleton->setFlippedX(true);
  EXPECT_THAT(hand(), IsAt(80, 50));
}

TEST_F(SkeletonTest, CompletesOnceAndOnTimeThoughHiddenAndStopped) {
  skeleton->setVisible(false);
  skeleton->stopAllActions();
  // An unknown name leaves the running animation in place, so "raise" still completes at its ninth
  // frame.
  skeleton->setAnimation("unknown");
  step(8);
  EXPECT_THAT(completed, IsEmpty());
  step();
  EXPECT_THAT(completed, ElementsAre("raise"));
  wait(1);
  EXPECT_EQ(completed.size(), 1);
}

TEST_F(SkeletonTest, AReplacedAnimationNeverCompletesAndALoopDoesEachRound) {
  step(8);
  skeleton->setAnimation("reach", true);
  // At double speed a round takes 4.5 frames, so two rounds fit into nine frames only if the time
  // left over is carried on.
  skeleton->setTimeScale(2);
  step(9);
  EXPECT_THAT(completed, ElementsAre("reach", "reach"));
}

TEST_F(SkeletonTest, TheListenerMayPlayOnOrRemoveTheSkeleton) {
  skeleton->setCompleteListener([this](const std::string& name) {
    skeleton->setAnimation("reach");
    // The listener goes on after removing the skeleton it is called from, so the function and the
    // name passed to it must outlive this call.
    if (name == "reach") skeleton->removeFromParent();
    completed.push_back(name);
  });
  wait(2);
  EXPECT_THAT(completed, ElementsAre("raise", "reach"));
}

TEST_F(SkeletonTest, TellsEachEventOnceARoundInTimeOrderBeforeTheEnd) {
  std::vector<std::string> told;
  skeleton->setEventListener([&](const std::string& animation, const std::string& event) {
    told.push_back(animation + ":" + event);
  });
  skeleton->setAnimation("wave", true);
  step();
  EXPECT_THAT(told, ElementsAre("wave:lift"));
  step();
  EXPECT_THAT(told, ElementsAre("wave:lift")) << "0.1 s is the third frame";
  step();
  EXPECT_THAT(told, ElementsAre("wave:lift", "wave:hit"));
  told.clear();
  // The end of the round tells its last event, then the first of the next round, and then the end.
  completed.clear();
  // Together with the three frames before, this makes ten, one frame past the end of the first
  // round.
  step(7);
  EXPECT_THAT(told, ElementsAre("wave:done", "wave:lift"));
  EXPECT_THAT(completed, ElementsAre("wave"));

  told.clear();
  skeleton->setTimeScale(10);
  // One frame now covers a third of a second, from 0.033 s to 0.367 s, and so runs into the next
  // round.
  step();
  EXPECT_THAT(told, ElementsAre("wave:hit", "wave:done", "wave:lift")) << "a long frame passes several";
}

TEST_F(SkeletonTest, AnEventListenerMayReplaceTheAnimationOrRemoveTheSkeleton) {
  std::vector<std::string> told;
  skeleton->setEventListener([&](const std::string& /*animation*/, const std::string& event) {
    told.push_back(event);
    if (event == "lift") skeleton->setAnimation("raise");
  });
  skeleton->setAnimation("wave");
  // The first frame would cover all three events, so the two after "lift" are dropped because of
  // the replacement, not for lack of time.
  skeleton->setTimeScale(10);
  step();
  EXPECT_THAT(told, ElementsAre("lift")) << "the rest of the replaced animation is not told";
  EXPECT_EQ(skeleton->getAnimationName(), "raise");

  skeleton->setEventListener([&](const std::string& /*animation*/, const std::string& event) {
    told.push_back(event);
    skeleton->removeFromParent();
  });
  skeleton->setAnimation("wave");
  // Clearing after the animation is set makes sure that "lift" is told by a frame and not by the
  // call above.
  told.clear();
  step(2);
  EXPECT_THAT(told, ElementsAre("lift"));
}

}  // namespace
}  // namespace sg
