/*
 * Checks which nodes hear accelerometer readings and when the sensor runs. The tests put listeners
 * on nodes, feed readings by hand through `accelerate` and compare what the listeners append to
 * the shared `log` with the expected text.
 */
#include <string>

#include <fmt/format.h>

#include "engine/input/Accelerometer.h"
#include "support/EngineFixture.h"

namespace sg {
namespace {

class AccelerometerTest : public EngineFixture {
 protected:
  void listen(Node& node, char name) {
    gAccelerometer->setListener(
        node, [this, name](const Acceleration& reading) { log += fmt::format("{}{} ", name, reading.x); });
  }

  std::string log;
};

TEST_F(AccelerometerTest, ReadingsReachTheListenersInTheSceneUntilTheySwitchOff) {
  EXPECT_FALSE(gAccelerometer->isRunning());
  Node* a = scene().add();
  auto outside = create<Node>();
  listen(*a, 'a');
  listen(*outside, 'o');
  EXPECT_TRUE(gAccelerometer->isRunning());
  // Logs "a1 " alone: `outside` keeps the sensor running but is not in the scene, so it hears
  // nothing.
  gAccelerometer->accelerate({.x = 1});

  // A second listener replaces the first.
  gAccelerometer->setListener(*a,
                              [this](const Acceleration& reading) { log += fmt::format("A{} ", reading.y); });
  gAccelerometer->accelerate({.x = 2, .y = 3});
  // An empty function takes the listener off, so the 4 below goes unheard.
  gAccelerometer->setListener(*a, {});
  gAccelerometer->accelerate({.x = 4});
  EXPECT_EQ(log, "a1 A3 ");
  EXPECT_FALSE(gAccelerometer->isListening(*a));
  EXPECT_TRUE(gAccelerometer->isListening(*outside));

  outside.reset();
  EXPECT_FALSE(gAccelerometer->isRunning()) << "a freed node listens no more";
}

TEST_F(AccelerometerTest, AListenerMaySwitchAnotherOffDuringAReading) {
  Node* a = scene().add();
  Node* b = scene().add();
  gAccelerometer->setListener(*a, [&](const Acceleration&) {
    log += "a ";
    gAccelerometer->setListener(*b, {});
  });
  listen(*b, 'b');
  // `a` is asked first and drops `b` within the same reading, so `b` does not hear even this one.
  gAccelerometer->accelerate({});
  gAccelerometer->accelerate({});
  EXPECT_EQ(log, "a a ");
}

}  // namespace
}  // namespace sg
