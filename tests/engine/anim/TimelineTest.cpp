/*
 * Plays timelines written in layout text and checks the nodes' pose at chosen frames, at 30 frames
 * a second. Some are started by playCsbNodeAnim on the layout's root, and one loops by itself from
 * an attribute of its node.
 */
#include "support/LayoutFixture.h"

namespace sg {
namespace {

using TimelineTest = LayoutFixture;

constexpr std::string_view kStar = R"(
  <node name="star" scale="2" rotation="10" x="100"/>
  <timeline>
    <track of="star" x="0:0 1:60" scale="0:1 1:0:quadIn" rotation="0.5:0 1:90" visible="0:true 0.9:false"/>
  </timeline>)";

TEST_F(TimelineTest, KeysBuildOnTheNodesOwnPoseAlsoWhenPlayedAgain) {
  const std::string layout = show(kStar);
  Node* star = view("star");
  int finished = 0;
  for (int round = 1; round <= 2; ++round) {
    // Keys build on the pose from the layout: half way, x gains 30, scale is 2 * (1 - 0.25) = 1.5,
    // and rotation is still 10. Building on the last round's end would leave scale at 0.
    playCsbNodeAnim(root, layout, {.onFinished = [&] { ++finished; }});
    step(15);
    EXPECT_THAT(star->getPosition(), IsAt(430, 200));
    EXPECT_FLOAT_EQ(star->getScale(), 1.5F);
    EXPECT_FLOAT_EQ(star->getRotation(), 10);
    EXPECT_TRUE(star->isVisible());
    step(15);
    EXPECT_EQ(star->getRotation(), 100);
    EXPECT_FALSE(star->isVisible());
    EXPECT_EQ(finished, round);
  }
}

TEST_F(TimelineTest, LoopsFromAStartFrameUntilItsNodeStopsItsActions) {
  const std::string layout = show(kStar);
  // Start frame 30 is half a second in. After 0.7 s more the time is 1.2 s, which wraps to 0.2 s
  // from the beginning, not from the start frame: 60 * 0.2 = 12.
  playCsbNodeAnim(root, layout, {.startFrame = 30, .loop = true});
  step(21);
  root->stopAllActions();
  step(5);
  EXPECT_THAT(view("star")->getPosition(), IsAt(412, 200));
}

TEST_F(TimelineTest, AnIdleLoopRunsByItselfAndFollowsTheLayout) {
  show(R"(<node name="bob" top="0" loop.y="0:0 1:30"/>)");
  step(40);
  // The new height moves the node's base to 100 while the loop goes on; at 1.5 s it is half way
  // through its second round and adds 15.
  root->setContentSize({600, 100});
  step(5);
  EXPECT_THAT(view("bob")->getPosition(), IsAt(300, 115));
}

}  // namespace
}  // namespace sg
