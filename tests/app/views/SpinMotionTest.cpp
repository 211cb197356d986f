/*
 * Checks how far the wheel has turned at given moments of one spin.
 */
#include <gmock/gmock.h>

#include "app/views/alert/wheel/DrawWheelSpin.h"

namespace sg {
namespace {

TEST(SpinMotion, SpeedsUpCruisesAndBrakesOntoTheTarget) {
  const SpinMotion motion(100, 532);
  // Twelve full turns plus 532 - 100 = 432 make 4752.
  constexpr double kDistance = 12 * 360 + 432;
  EXPECT_NEAR(motion.duration(), 6.1, 1e-9);

  // Speed rises to 1440 a second at 0.6 s, holds until 2.1 s and then falls to zero at 6.1 s.
  const std::pair<double, double> cases[] = {{0, 0},      {0.3, 108},       {0.6, 432},
                                             {2.1, 2592}, {3.1, 3732},      {3.6, 4077},
                                             {4.6, 4509}, {6.1, kDistance}, {60, kDistance}};
  for (const auto& [seconds, travel] : cases) EXPECT_NEAR(motion.travelAt(seconds), travel, 1e-6) << seconds;
}

}  // namespace
}  // namespace sg
