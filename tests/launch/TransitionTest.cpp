/*
 * Checks that pressing retry while the launch scene is already finishing neither cancels nor
 * repeats the hand-over, using a fixture step that withholds answers until the retry panel is up.
 */
#include <cmath>

#include "LaunchFixture.h"
#include "engine/base/Scheduler.h"

namespace sg::launch {
namespace {

class Transition : public LaunchFixture {
 protected:
  /// Plays on while the server hears the requests and answers none of them.
  void playUnanswered(double seconds) { step(static_cast<int>(std::lround(seconds / kFrameTime))); }
};

TEST_F(Transition, ARetryLeavesAFinishThatIsDueAndTheBarWhereItWas) {
  start();
  playUnanswered(12);
  ASSERT_EQ(status(), LaunchStatus::SHOWTRANSITION);
  ASSERT_TRUE(scene().view("pnlNetConform")->isVisible());

  // One frame is enough to take in the answers but not to hand over, so the tap falls between the
  // two.
  play(kFrameTime);
  ASSERT_EQ(handOvers, 0) << "the answers are in and the scene is finishing";
  server.httpFaults().add({.path = "info.json", .times = 1});
  tap(scene().view("btnRight"));
  play(0.3);
  EXPECT_EQ(requests("info.json"), 2);
  EXPECT_EQ(handOvers, 1);
  EXPECT_FALSE(scene().view("pnlNetConform")->isVisible());
  EXPECT_EQ(textOf("Text_progress_point"), "游戏数据加载中:100%");
}

}  // namespace
}  // namespace sg::launch
