/*
 * Feeds made-up accelerometer readings to the shake page and checks the texts that it derives from
 * them. The page gathers the smallest and largest value of each axis over all readings, so the
 * order of readings within a test matters. Both a met condition and the closing of the page stop
 * the accelerometer.
 */
#include <string>

#include "app/controllers/ControllerBase.h"
#include "app/utils/AppBase.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/test/TestPages.h"
#include "engine/input/Accelerometer.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

// Below -3 is strict while 3 itself counts, and both must fall on one axis: -3 with 3 is no shake,
// -3.2 with 3 is one.
constexpr char kMet[] =
    "满足 (minX < -3 and maxX >= 3) or (minY < -3 and maxY >= 3) or (minZ < -3 and maxZ >= 3) 条件";

class ShakePage : public Journey {
 protected:
  void SetUp() override {
    player.isRelease = false;
    player.startPlaying(asVeteran());
    app->getController()->getAlertRootLayer()->pushAlertLayer(
        createTestPage({.name = "摇一摇", .viewName = "app.views.test.layers.TestAccelerometerLayer"}));
    player.until("TestAccelerometerLayer");
    player.wait(0.5);
  }

  void read(double x, double y, double z) { player.accelerate(x, y, z); }
};

TEST_F(ShakePage, ALyingDeviceAndAReadingOfExactlyMinusThreeAreNoShake) {
  ASSERT_TRUE(gAccelerometer->isRunning());
  // The labels drop the fraction towards zero, so 0.01 and -0.02 both show as 0.
  for (int i = 0; i < 30; ++i) read(0.01, -0.02, -1);
  EXPECT_EQ(player.textOf("labReading"), "x=0, y=0, z=-1");
  EXPECT_EQ(player.textOf("labCondition"), "");

  // Here x spans exactly -3 to 3 and y gets no further than 2.9, shown as 2. The extremes start
  // from 0, not from the first reading: maxZ is 0 though every z was -1.
  read(-3, 0, -1);
  read(3, 2.9, -1);
  EXPECT_EQ(player.textOf("labExtremes"), "minX=-3, minY=0, minZ=-1, maxX=3, maxY=2, maxZ=0");
  EXPECT_EQ(player.textOf("labCondition"), "");
  player.snapshot("debug-shake");

  // The extremes keep their fractions: -3.2 is past the limit though it shows as -3.
  read(-3.2, 0, -1);
  EXPECT_EQ(player.textOf("labCondition"), kMet);
  EXPECT_EQ(player.textOf("labExtremes"), "minX=-3, minY=0, minZ=-1, maxX=3, maxY=2, maxZ=0");
  EXPECT_FALSE(gAccelerometer->isRunning()) << "it stops listening";
  read(9, 9, 9);
  EXPECT_EQ(player.textOf("labReading"), "x=-3, y=0, z=-1");
}

TEST_F(ShakePage, ClosingThePageSwitchesTheAccelerometerOff) {
  read(0, 4, 0);
  read(0, -4, 0);
  EXPECT_EQ(player.textOf("labCondition"), kMet) << "on the y axis, the largest first";
  player.press("btnTestClose");

  // The first page had already stopped listening when its condition was met. A fresh page without
  // readings is still listening, so here it is the closing that switches the accelerometer off.
  app->getController()->getAlertRootLayer()->pushAlertLayer(
      createTestPage({.name = "摇一摇", .viewName = "app.views.test.layers.TestAccelerometerLayer"}));
  player.until("TestAccelerometerLayer");
  player.wait(0.5);
  ASSERT_TRUE(gAccelerometer->isRunning());
  player.press("btnTestClose");
  player.untilGone("TestAccelerometerLayer");
  EXPECT_FALSE(gAccelerometer->isRunning());
}

}  // namespace
}  // namespace sg
