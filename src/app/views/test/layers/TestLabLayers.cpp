/*
 * Holds two small pages for trying game services by hand. The first reads five typed weights, runs
 * the weighted draw as many times as its button says and writes the counts beside the weights. The
 * second sends toasts, asks for announcements and flips a stored switch, whose label is read back
 * from the store after each change. Both keep plain pointers to fields and labels that their
 * layout has put into the page.
 */
#include <array>
#include <numeric>
#include <string>

#include <fmt/format.h>

#include "app/configs/ButtonConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/marquee/MarqueeManager.h"
#include "app/uikit/buttons/ButtonHelper.h"
#include "app/utils/AppBase.h"
#include "app/utils/RandomDraws.h"
#include "app/utils/UserDefaults.h"
#include "app/views/test/TestPages.h"
#include "engine/base/Strings.h"
#include "engine/scene/Label.h"
#include "engine/widgets/EditBox.h"

namespace sg {
namespace {

/// Also read by the handling of every reply, which then toasts each failure code in a debug build.
constexpr StoreKey<bool> kIsShowDebugToast{"kIsShowDebugToast"};
constexpr size_t kCategories = 5;
// Text and not numbers, since these go straight into the input fields; one entry for each
// category.
constexpr std::array<const char*, kCategories> kStartWeights{"10", "80", "10", "0", "0"};

/// Draws from five weighted categories with the game's weighted draw, and counts what comes out.
class TestQuanzhongLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 private:
  void initLayout() override {
    const Size screen = screenSize();
    for (size_t i = 0; i < kCategories; ++i) {
      const float y = screen.height - 220 - static_cast<float>(i) * 100;
      auto weight = newInput(fmt::format("类别{}", i + 1), 150, kStartWeights[i]);
      weight->setName(fmt::format("weight{}", i + 1));
      weight->input->setMaxLength(5);
      weight->setPosition(60, y);
      // The row goes into the page, and only its edit box is kept, as that is all drawTimes reads.
      weights_[i] = getRootNode()->addChild(weight)->input;
      results_[i] = place(newLabel("x 0次", 34, kWhite), {screen.width * 3 / 4, y});
      results_[i]->setName(fmt::format("result{}", i + 1));
    }
    constexpr std::array<int, 3> kTimes{1, 100, 1000};
    for (size_t i = 0; i < kTimes.size(); ++i) {
      auto button = ButtonHelper::createButtonWithType(kNewYellowButton, fmt::format("选择{}次", kTimes[i]));
      if (kTimes[i] == 1) button->setTitleForAllState("选择一次");
      button->setClickedListener([this, times = kTimes[i]] { drawTimes(times); });
      // The centres fall at 1/6, 3/6 and 5/6 of the width, which gives each of the three buttons
      // an equal third.
      place(button, {screen.width * (1 + 2 * static_cast<float>(i)) / 6, screen.height - 800});
    }
  }

  void drawTimes(int times) {
    std::array<double, kCategories> weights{};
    // The fields are read afresh on each click, and an empty or unreadable one counts as 0. The
    // weights need not add up to 100, because their sum is handed to the draw: 1, 8 and 1 give the
    // same shares as 10, 80 and 10.
    for (size_t i = 0; i < kCategories; ++i) weights[i] = parseNumber(weights_[i]->getText()).value_or(0);
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    std::array<int, kCategories> counts{};
    // The draw numbers its categories from 1 and the counters start at 0, so index 5 goes to
    // counts[4]; an index of 0 is counted with the first. With the starting weights, 1000 draws
    // should put about 800 into the second category.
    for (int draw = 0; draw < times; ++draw)
      ++counts.at(std::max<size_t>(RandomWithWeight(weights, total).index, 1) - 1);
    // The counts start from zero on every click, so the labels show the last run and no running
    // total.
    for (size_t i = 0; i < kCategories; ++i) results_[i]->setString(fmt::format("x {}次", counts[i]));
  }

  std::array<EditBox*, kCategories> weights_{};
  std::array<Label*, kCategories> results_{};
};

/// Fires toasts, asks for new announcements, and switches the toasts of failed replies.
class TestToastLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 private:
  void initLayout() override {
    const Vec2 centre = screenSize().center();
    auto toast = ButtonHelper::createButtonWithType(kNewYellowButton, "显示Toast");
    // The rising number tells one toast from the next when several are fired in a row. In this
    // method the name toast means the button, hence the call through app.
    toast->setClickedListener(
        [this] { app->addToast(fmt::format("角解体罗曼蒂克回归顶起回归顶起回归顶起 {}", ++toastCount_)); });
    place(toast, {centre.x, centre.y + 200});
    auto marquee = ButtonHelper::createButtonWithType(kNewYellowButton, "请求跑马灯");
    marquee->setClickedListener([] { gMgr->getMarqueeManager().requestMarqueeInfo(); });
    place(marquee, {centre.x, centre.y + 60});
    auto debugToast = ButtonHelper::createButtonWithType(kNewYellowButton, "显示调试包Toast");
    debugToast->setClickedListener([this] {
      // The store is written first, because the label is filled from the store and not from the
      // click.
      setValue(kIsShowDebugToast, !getValue(kIsShowDebugToast));
      showDebugToastState();
    });
    place(debugToast, {centre.x, centre.y - 80});
    // Must exist before showDebugToastState runs; that call at the end gives the label its first
    // text.
    state_ = place(newLabel("", 34, kWhite), {centre.x, centre.y - 160});
    state_->setName("labDebugToast");
    showDebugToastState();
  }

  void showDebugToastState() { state_->setString(getValue(kIsShowDebugToast) ? "是" : "否"); }

  int toastCount_ = 0;
  Label* state_ = nullptr;
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestQuanzhongLayer(const TestEntry& entry) {
  return create<TestQuanzhongLayer>(entry);
}

std::shared_ptr<TestLayerBase> createTestToastLayer(const TestEntry& entry) {
  return create<TestToastLayer>(entry);
}

}  // namespace sg
