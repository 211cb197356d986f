/*
 * Lets a simulated player play through the shipped tables up to level 100 and holds the time taken
 * against limits.
 */
#include "economy/SimulatedPlayer.h"
#include "support/Journey.h"

namespace sg::tools {
namespace {

using EconomyTest = Journey;

TEST_F(EconomyTest, TheShippedTablesKeepThePace) {
  const std::vector<Milestone> milestones = SimulatedPlayer(player, {}).playUntil(100);
  ASSERT_THAT(milestones, testing::SizeIs(99));
  // The first milestone is level 2, so level 100 is index 98, the last of the 99 asserted above.
  const auto reached = [&](int level) { return milestones[level - 2]; };

  EXPECT_LE(reached(5).playedSeconds, 3 * 60);
  EXPECT_LE(reached(10).playedSeconds, 20 * 60);
  EXPECT_LE(reached(20).playedSeconds, 3 * 3600);
  for (int level = 21; level <= 100; ++level)
    EXPECT_LE(reached(level).day - reached(level - 1).day, 3) << level;
  EXPECT_NEAR(reached(100).day, 90, 15);
}

}  // namespace
}  // namespace sg::tools
