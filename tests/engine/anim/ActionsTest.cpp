/*
 * Drives actions on scene nodes frame by frame and checks where the nodes end up and in which
 * order callbacks ran. The fixture's step counts frames and its wait counts seconds, at 30 frames
 * a second. Callbacks made by note append a letter to a shared log, so one string shows both order
 * and number of calls. Global timers from the scheduler are mixed in where their order against
 * node actions matters.
 */
#include <stdexcept>
#include <string>

#include "engine/anim/Actions.h"
#include "engine/base/Scheduler.h"
#include "support/EngineFixture.h"

namespace sg {
namespace {

class ActionsTest : public EngineFixture {
 protected:
  // The callback holds this and writes to the fixture's log, so it must not run after the fixture
  // is gone.
  std::function<void()> note(char mark) {
    return [this, mark] { log += mark; };
  }

  Node* node = scene().add();
  std::string log;
};

TEST_F(ActionsTest, ASequenceCarriesLeftoverTimeIntoItsNextAction) {
  // The delay ends 1.5 frames in, so after two frames the move has already used half a frame: 300
  // / 60 = 5. The whole takes 31.5 frames, hence no call at frame 31 and one at frame 32.
  node->runAction(sequence(delay(0.05), moveBy(1, {300, 0}), call(note('a'))));
  step(2);
  EXPECT_THAT(node->getPosition(), IsAt(5, 0));
  step(29);
  EXPECT_EQ(log, "");
  step();
  EXPECT_EQ(log, "a");
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionsTest, AScheduleDoesNotDriftAndAnIntervalOfZeroMeansEveryFrame) {
  int ticks = 0;
  int frames = 0;
  // A quarter second is 7.5 frames. Restarting the interval at the frame that fired would make it
  // 8 frames and give 375 ticks instead of 400.
  node->schedule([&] { ++ticks; }, 0.25);
  node->schedule([&] { ++frames; }, 0);
  wait(100);
  EXPECT_EQ(ticks, 400);
  EXPECT_EQ(frames, 3000);
}

TEST_F(ActionsTest, AZeroDelayWaitsForTheNextFrameWhoeverStartsIt) {
  Node* later = scene().add();
  // Both outer callbacks run in the first frame and start a zero delay on another node, which must
  // not fire in that same frame. The log then reads "ta" because the timer ran ahead of the node's
  // action and so created its delay first.
  node->performWithDelay([&] { later->performWithDelay(note('a'), 0); }, 0);
  const Timer timer = gScheduler->after(0, [&] { later->performWithDelay(note('t'), 0); });
  step();
  EXPECT_EQ(log, "");
  step();
  EXPECT_EQ(log, "ta");
}

TEST_F(ActionsTest, ThoseDueTogetherFireInTheOrderOfTheirCreation) {
  Node* other = scene().add();
  // The creations alternate between two nodes, so going through the nodes one by one would give
  // 132 or 213.
  other->performWithDelay(note('1'), 1);
  node->performWithDelay(note('2'), 1);
  other->performWithDelay(note('3'), 1);
  wait(1);
  EXPECT_EQ(log, "123");
}

TEST_F(ActionsTest, ACallbackMayStopRearmOrRemove) {
  // Stopping everything from inside a running action drops the rest of the spawn, the rest of its
  // sequence and the schedule, so no x is logged. The new sequence then removes its node before
  // its own last call, which must not run either.
  const auto startOver = [&] {
    node->stopAllActions();
    node->runAction(sequence(call(note('a')), removeSelf(), call(note('x'))));
  };
  node->runAction(sequence(spawn(call(startOver), call(note('x'))), call(note('x'))));
  node->schedule(note('x'), 0);
  // The node is destroyed during the steps below, so the plain pointer must not be used after
  // them; the weak one tells that it is gone.
  const WeakNode weak = node;
  step(2);
  EXPECT_EQ(log, "a");
  EXPECT_FALSE(weak);
}

TEST_F(ActionsTest, ActionsWaitWhileTheirNodeIsOutsideTheScene) {
  // This pointer keeps the node alive while it has no parent.
  const NodePtr loose = create();
  loose->runAction(moveTo(1, {30, 0}));
  wait(2);
  scene().addChild(loose);
  step(10);
  loose->detach();
  wait(2);
  EXPECT_THAT(loose->getPosition(), IsAt(10, 0));

  // Moving the node straight from one parent to another keeps the action running, from 10 of 30
  // frames on to 15.
  node->addChild(loose);
  scene().addChild(loose);
  step(5);
  EXPECT_THAT(loose->getPosition(), IsAt(15, 0));
}

TEST_F(ActionsTest, StoppingHitsOnlyWhatIsMeant) {
  // The child's action must survive, as stopping a node's actions doesn't reach its children.
  node->add()->performWithDelay(note('c'), 0);
  node->performWithDelay(note('x'), 0);
  node->stopAllActions();
  node->runAction(call(note('x')), 7);
  node->runAction(call(note('k')), 8);
  node->stopActionByTag(7);
  ActionHandle handle = node->schedule(note('x'), 0);
  EXPECT_TRUE(handle.isRunning());
  handle.stop();
  step();
  EXPECT_EQ(log, "ck");
  EXPECT_FALSE(handle.isRunning());
}

TEST_F(ActionsTest, PauseStopsActionsAndGlobalTimers) {
  node->performWithDelay(note('a'), 0.5);
  const Timer timer = gScheduler->after(0.5, note('t'));
  gDirector->pause();
  wait(5);
  gDirector->resume();
  // Half a second is 15 frames, and none of the paused time counts towards it. The timer again
  // fires ahead of the action, though the action was created first.
  step(14);
  EXPECT_EQ(log, "");
  step();
  EXPECT_EQ(log, "ta");
}

TEST_F(ActionsTest, AnExceptionIsReportedAndTheTimerGoesOn) {
  // The broken schedule throws at both of its ticks, giving two errors, and stays scheduled; the
  // one after it still ticks twice.
  node->schedule([] { throw std::runtime_error("broken tick"); }, 1);
  node->schedule(note('a'), 1);
  wait(2);
  EXPECT_EQ(diagnostics.errorCount(), 2);
  EXPECT_EQ(log, "aa");
  diagnostics.clear();
}

TEST_F(ActionsTest, EachRoundOfARepeatStartsFromWhereTheLastEnded) {
  // A round lasts as long as its longest part, 0.25 s or 7.5 frames, and four fit into one second
  // only if leftover time passes between rounds. Scaling multiplies, so four doublings give 16.
  node->runAction(sequence(repeat(spawn(moveBy(0.1, {10, 0}), rotateBy(0.25, 100), scaleBy(0.2, 2)), 4),
                           call(note('a'))));
  wait(1);
  EXPECT_THAT(node->getPosition(), IsAt(40, 0));
  EXPECT_FLOAT_EQ(node->getRotation(), 400);
  EXPECT_FLOAT_EQ(node->getScale(), 16);
  EXPECT_EQ(log, "a");
}

TEST_F(ActionsTest, PathsPassThroughTheirMiddleAndEndOnTheirTarget) {
  // Each path runs from (100, 100) to (200, 100) in one second and is checked at half time and at
  // the end.
  const auto expectPath = [&](ActionPtr action, Vec2 middle) {
    node->setPosition(100, 100);
    node->runAction(std::move(action));
    wait(0.5);
    EXPECT_THAT(node->getPosition(), IsAt(middle.x, middle.y));
    wait(0.5);
    EXPECT_THAT(node->getPosition(), IsAt(200, 100));
  };
  // At half time the cubic weighs its points 1, 3, 3 and 1 out of 8: y is (100 + 540 + 540 + 100)
  // / 8 = 160.
  expectPath(bezierTo(1, {{100, 180}, {200, 180}, {200, 100}}), {150, 160});
  expectPath(catmullRomTo(1, {{100, 100}, {150, 160}, {200, 100}}), {150, 160});
  expectPath(jumpTo(1, {200, 100}, 50), {150, 150});
  // Easing in with power 2 turns half the time into a quarter of the way, so x is 125.
  expectPath(ease(moveTo(1, {200, 100}), easing::in(2)), {125, 100});
  // Relative moves running together add up: at half time +20 and -20 cancel in y, while x has
  // gained 50.
  expectPath(spawn(moveBy(1, {100, 40}), moveBy(1, {0, -40})), {150, 100});
}

TEST_F(ActionsTest, LooksChangeOverTime) {
  node->setRotation(350);
  // Rotation takes the short way, from 350 over 360 to 370, not back through 180. Two blinks in
  // one second last half a second each and start hidden, so the node is hidden at frame 3.
  node->runAction(spawn(fadeTo(1, 55), tintTo(1, {55, 255, 55}), rotateTo(1, 10), blink(1, 2)));
  step(3);
  EXPECT_FALSE(node->isVisible());
  step(12);
  EXPECT_EQ(node->getOpacity(), 155);
  EXPECT_EQ(node->getColor(), (Color{155, 255, 155}));
  EXPECT_FLOAT_EQ(node->getRotation(), 360);
  wait(0.5);
  EXPECT_TRUE(node->isVisible());
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
  for (const char* name : {"sineIn", "sineOut", "sineInOut", "quadIn", "quadOut", "quadInOut", "backIn",
                           "backOut", "bounceOut", "elasticOut"}) {
    const Easing curve = easing::byName(name);
    EXPECT_NEAR(curve(0), 0, 0.002) << name;
    EXPECT_NEAR(curve(1), 1, 0.002) << name;
    // A change of 0.03 per thousandth allows steep curves but catches a break between the pieces
    // of a curve. The loop stops short of 0.999 so that the second sample stays within the curve's
    // range.
    for (float t = 0; t < 0.999F; t += 0.001F)
      ASSERT_NEAR(curve(t), curve(t + 0.001F), 0.03) << name << " " << t;
  }
  EXPECT_FALSE(easing::byName("wobble"));
}

}  // namespace
}  // namespace sg
