#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/configs/ButtonConfig.h"
#include "app/uikit/buttons/ButtonHelper.h"
#include "app/views/test/TestPages.h"
#include "engine/anim/Actions.h"
#include "engine/anim/Easing.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/EditBox.h"

namespace sg {
namespace {

constexpr char kCoin[] = "#public_gold_mid.png";
/// Below this a bounce is not seen.
constexpr float kLowestBounce = 2;
constexpr int kMostCoins = 500;
constexpr float kCoinScale = 0.5F;

struct GoldDropOptions {
  Size size;
  /// As typed: the number of coins, the shortest and the longest fall in seconds, and the share of its
  /// height that each bounce keeps.
  std::string count;
  std::string minTotalTime;
  std::string maxTotalTime;
  std::string shuaijian;
  std::function<void(Node& node)> callback;
};

double numberOr(const std::string& text, double fallback) {
  const auto number = parseNumber(text);
  return number && std::isfinite(*number) ? *number : fallback;
}

/// Coins that fall from above the top onto the lower part of the area and bounce there until they lie still;
/// each takes a time between the shortest and the longest. Calls back with itself once the last lies still.
class GoldDropAnimateNode : public Node {
 public:
  explicit GoldDropAnimateNode(GoldDropOptions options) : options_(std::move(options)) {}

 private:
  void init() override {
    setContentSize(options_.size);
    const int count = std::clamp(static_cast<int>(numberOr(options_.count, 0)), 0, kMostCoins);
    const double shortest = std::max(0.1, numberOr(options_.minTotalTime, 1.5));
    const double longest = std::max(shortest, numberOr(options_.maxTotalTime, 2.5));
    const double keep = std::clamp(numberOr(options_.shuaijian, 0.2), 0.0, 0.9);
    left_ = count;
    for (int i = 0; i < count; ++i) drop(gRandom->real(shortest, longest), static_cast<float>(keep));
    if (count == 0) finish();
  }

  void drop(double seconds, float keep) {
    const Size size = getContentSize();
    auto* coin = add<Sprite>(kCoin);
    coin->setName("coin");
    coin->setScale(kCoinScale);
    const auto x = static_cast<float>(gRandom->real(0.1, 0.9)) * size.width;
    const auto floor = static_cast<float>(gRandom->real(0.1, 0.3)) * size.height;
    const float top = size.height + coin->getContentSize().height;
    coin->setPosition(x, top);

    // The heights of the fall and of each bounce; under gravity each part takes the root of its height.
    std::vector<float> heights{top - floor};
    while (keep > 0 && heights.back() * keep >= kLowestBounce) heights.push_back(heights.back() * keep);
    double weights = std::sqrt(heights.front());
    for (size_t i = 1; i < heights.size(); ++i) weights += 2 * std::sqrt(heights[i]);
    const double unit = seconds / weights;

    std::vector<ActionPtr> steps;
    steps.push_back(ease(moveTo(unit * std::sqrt(heights.front()), {x, floor}), easing::quadIn));
    for (size_t i = 1; i < heights.size(); ++i) {
      const double half = unit * std::sqrt(heights[i]);
      steps.push_back(ease(moveBy(half, {0, heights[i]}), easing::quadOut));
      steps.push_back(ease(moveBy(half, {0, -heights[i]}), easing::quadIn));
    }
    steps.push_back(call([this] {
      if (--left_ == 0) finish();
    }));
    coin->runAction(sequence(std::move(steps)));
  }

  void finish() {
    if (options_.callback) options_.callback(*this);
  }

  GoldDropOptions options_;
  int left_ = 0;
};

struct Field {
  const char* title;
  const char* value;
  const char* unit;
};

constexpr float kFieldTextSize = 32;
constexpr Size kFieldBoxSize{100, 38};
constexpr Color kFieldBoxColor = Color::rgb(0xc8c8c8);
constexpr float kFieldGap = 10;

constexpr std::array<Field, 4> kFields{{
    {"掉落金币数量:", "50", "个"},
    {"掉落最短时间:", "1.5", "秒"},
    {"掉落最长时间:", "2.5", "秒"},
    {"反弹衰减率:", "0.2", ""},
}};

/// Lets the falling gold be tried with any number of coins, times and bounce.
class TestGoldDropLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 private:
  void initLayout() override {
    const Size screen = screenSize();
    for (size_t i = 0; i < kFields.size(); ++i) {
      auto* row = getRootNode()->add();
      row->setName("field" + std::to_string(i + 1));
      row->setPosition(60, screen.height - 160 - static_cast<float>(i) * 80);
      inputs_[i] = addField(*row, kFields[i]);
    }
    auto play = ButtonHelper::createButtonWithType(kNewYellowButton, "播  放");
    play->setName("btnPlay");
    play->setClickedListener([this] { playOnce(); });
    place(play, {screen.width / 2, screen.height - 520});
  }

  void playOnce() {
    getRootNode()
        ->add<GoldDropAnimateNode>(GoldDropOptions{.size = screenSize(),
                                                   .count = inputs_[0]->getText(),
                                                   .minTotalTime = inputs_[1]->getText(),
                                                   .maxTotalTime = inputs_[2]->getText(),
                                                   .shuaijian = inputs_[3]->getText(),
                                                   .callback = [](Node& node) { node.removeFromParent(); }})
        ->setName("goldDrop");
  }

  /// A label, a grey box with the typed value, and the unit; the row's origin is the label's left centre.
  static EditBox* addField(Node& row, const Field& field) {
    auto* title = row.addChild(newLabel(field.title, kFieldTextSize, kWhite));
    title->setAnchorPoint({0, 0.5F});
    float x = title->getContentSize().width + kFieldGap;
    auto* box = row.add<ColorLayer>(kFieldBoxColor);
    box->setContentSize(kFieldBoxSize);
    box->setPosition(x, -kFieldBoxSize.height / 2);
    auto input = newEditbox({kFieldBoxSize.width - 4, kFieldBoxSize.height});
    input->setName("inputBox");
    input->setText(field.value);
    input->setPosition(x + 2, 0);
    auto* shown = row.addChild(input);
    x += kFieldBoxSize.width + kFieldGap;
    if (*field.unit != 0) {
      auto* unit = row.addChild(newLabel(field.unit, kFieldTextSize, kWhite));
      unit->setAnchorPoint({0, 0.5F});
      unit->setPosition(x, 0);
    }
    return shown;
  }

  std::array<EditBox*, kFields.size()> inputs_{};
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestGoldDropLayer(const TestEntry& entry) {
  return create<TestGoldDropLayer>(entry);
}

}  // namespace sg
