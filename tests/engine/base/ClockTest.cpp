/*
 * Sets the wall time back from 1005 to 400 and checks that steady time still counts 5 + 1 = 6.
 */
#include <gtest/gtest.h>

#include "engine/base/Clock.h"

namespace sg {
namespace {

TEST(VirtualClock, ACorrectionLeavesSteadyTimeAlone) {
  VirtualClock clock(1000);
  clock.advance(5);
  clock.setWallTime(400);
  clock.advance(1);
  EXPECT_EQ(clock.now(), 401);
  EXPECT_EQ(clock.steadyTime(), 6);
}

}  // namespace
}  // namespace sg
