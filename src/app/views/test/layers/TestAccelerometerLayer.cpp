/*
 * Feeds each accelerometer reading into three text lines: the current values, the lowest and
 * highest per axis so far, and a message once one axis has swung far enough both ways. The layout
 * must exist before the entry transition ends, because the listener is registered then under the
 * sensor layer and writes straight to the labels. It is dropped when the exit transition starts or
 * when a shake is found, whichever comes first.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "app/views/test/TestPages.h"
#include "engine/input/Accelerometer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace sg {
namespace {

/// Both ways past this on one axis makes a shake; a reading of exactly -3 is not past it.
constexpr double kShakeLimit = 3;
constexpr Color kMetColor = Color::rgb(0x00ff00);

// Cuts toward zero, for display only: -3.7 shows as -3, so minX=-3 can stand on the screen when
// the limit has been passed.
int whole(double value) {
  return static_cast<int>(value);
}

/// Shows the accelerometer's readings and tells when the device has been shaken hard enough on one axis.
class TestAccelerometerLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 private:
  void initLayout() override {
    const Size screen = screenSize();
    sensorLayer_ = getRootNode()->add<Layer>();
    sensorLayer_->setName("sensorLayer");
    reading_ = addLine("labReading", {screen.width / 2, screen.height / 2}, kWhite);
    extremes_ = addLine("labExtremes", {screen.width / 2, screen.height / 2 + 80}, kWhite);
    condition_ = addLine("labCondition", {screen.width / 2, screen.height / 2 - 80}, kMetColor);
  }

  void onEnterTransitionFinish() override {
    TestLayerBase::onEnterTransitionFinish();
    gAccelerometer->setListener(*sensorLayer_,
                                [this](const Acceleration& reading) { didAccelerate(reading); });
  }

  void onExitTransitionStart() override {
    gAccelerometer->setListener(*sensorLayer_, {});
    TestLayerBase::onExitTransitionStart();
  }

  Label* addLine(const char* name, Vec2 centre, Color color) {
    auto label = create<Label>(LabelOptions{
        .size = 28, .color = color, .align = TextAlign::kCenter, .dimensions = {screenSize().width - 40, 0}});
    label->setName(name);
    return place(label, centre);
  }

  void didAccelerate(const Acceleration& reading) {
    const std::array<double, 3> values{reading.x, reading.y, reading.z};
    reading_->setString(
        fmt::format("x={}, y={}, z={}", whole(reading.x), whole(reading.y), whole(reading.z)));
    bool isShaken = false;
    for (size_t axis = 0; axis < values.size(); ++axis) {
      lowest_[axis] = std::min(lowest_[axis], values[axis]);
      highest_[axis] = std::max(highest_[axis], values[axis]);
      // The two extremes need not come from one reading: -3.2 on x now and 3.0 on x later make a
      // shake, while -3.2 on x and 5 on y do not.
      isShaken = isShaken || (lowest_[axis] < -kShakeLimit && highest_[axis] >= kShakeLimit);
    }
    extremes_->setString(fmt::format("minX={}, minY={}, minZ={}, maxX={}, maxY={}, maxZ={}",
                                     whole(lowest_[0]), whole(lowest_[1]), whole(lowest_[2]),
                                     whole(highest_[0]), whole(highest_[1]), whole(highest_[2])));
    if (!isShaken) return;
    condition_->setString(
        "满足 (minX < -3 and maxX >= 3) or (minY < -3 and maxY >= 3) or (minZ < -3 and maxZ >= 3) 条件");
    // The lines keep the moment it happened.
    gAccelerometer->setListener(*sensorLayer_, {});
  }

  Layer* sensorLayer_ = nullptr;
  Label* reading_ = nullptr;
  Label* extremes_ = nullptr;
  Label* condition_ = nullptr;
  // Both start at zero, so an axis that has read only 2 and 5 has lowest 0 and highest 5. Nothing
  // resets them while the page lives.
  std::array<double, 3> lowest_{};
  std::array<double, 3> highest_{};
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestAccelerometerLayer(const TestEntry& entry) {
  return create<TestAccelerometerLayer>(entry);
}

}  // namespace sg
