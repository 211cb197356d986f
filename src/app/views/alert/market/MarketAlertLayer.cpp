/*
 * Builds the market popup and keeps it in step with the shop. `initLayout()` wires the buttons and
 * remembers the widgets that change, then `refresh()` redraws the three panels from the
 * `ShopManager`. Two messages call `refresh()` again: a change of diamonds, and the shop's red
 * point, which the countdowns here also send when they run out. The popup holds no counts of its
 * own, so each redraw reads them afresh.
 */
#include <algorithm>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/market/ShopManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/Countdown.h"
#include "app/uikit/alert/AlertLayerBase.h"
#include "app/uikit/alert/Offer.h"
#include "app/utils/AppBase.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/market/MarketPopups.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/CheckBox.h"

namespace sg {
namespace {

constexpr size_t kBoxRangeRows = 6;

/// The diamond market: the box, the gold exchange and the ladder, each on a panel.
class MarketAlertLayer : public AlertLayerBase {
 public:
  MarketAlertLayer()
      : AlertLayerBase({.layout = "ccs/app/alert/layer_diamond_market_alert",
                        .closeSound = "click3",
                        .refreshesRedPoints = true}) {}

 private:
  /// A video button, and the grey one that takes its place while there is no video to watch.
  struct VideoStall {
    // Null until `initLayout()` fills the stall in. `refreshStall()` follows all three pointers
    // without a check.
    const DailyVideos* videos = nullptr;
    Widget* video = nullptr;
    Widget* wait = nullptr;
  };

  void initLayout() override {
    box_ = makeStall(shop_.diamondBox(), *view("Panel_1"), "btnAD", "btnWait");
    ladder_ = makeStall(shop_.diamondUpgrade(), *view("Panel_3"), "btnAD_0", "btnWait_0");
    freeExchange_ = offerVideo(shop_.freeExchange(), *view("Panel_2"), "btnAD");
    offerExchange("btnDiamond_1", 1);
    offerExchange("btnDiamond_2", 10);

    // The range ends with the sixth row; a shorter table ends it with its last.
    if (const auto& rates = shop_.getDiamondBoxData(); !rates.empty()) {
      // Eight rows give the index min(8, 6) - 1 = 5, four rows give 3. The check for an empty
      // table keeps the unsigned subtraction from wrapping around.
      const DiamondBoxRate& top = rates[std::min(rates.size(), kBoxRangeRows) - 1];
      setText("Text_3", fmt::format("{}~{}", rates.front().lowVal, top.upVal));
    }
    setText("labExchange",
            getNumberStr(shop_.getGoldExchangeConfig(gMgr->getGameManager().board().getTopGunLevel())));
    // Has to come last, because it uses both stalls and `freeExchange_`, which are null until the
    // lines above set them.
    refresh();
  }

  void initEventListener() override {
    regMsg(kResponseChangeDiamond, [this] { refresh(); });
    regMsg(kUpdateShopRedPoint, [this] { refresh(); });
  }

  Widget* offerVideo(const DailyVideos& videos, Node& panel, std::string_view name) {
    auto* button = panel.view<Widget>(name);
    // The handler keeps a copy of the position's id, not the reference to the videos.
    button->setClickHandler([this, position = videos.getData().id] { offer_.watchVideo({position}); });
    return button;
  }

  VideoStall makeStall(const DailyVideos& videos, Node& panel, std::string_view videoName,
                       std::string_view waitName) {
    auto* wait = panel.view<Widget>(waitName);
    // The handler and the returned stall refer to the shop's own `DailyVideos`, which must
    // therefore outlive the popup.
    wait->setClickHandler([&videos] {
      // The grey button shows only while no video can be watched. If some are left today the cause
      // is the cool-down, otherwise the day's count is used up.
      app->addToast(videos.getAdCount() > 0 ? "冷却中，请稍后再试" : "今日次数已用完，明日继续吧");
    });
    return {&videos, offerVideo(videos, panel, videoName), wait};
  }

  void offerExchange(std::string_view name, int count) {
    // The price is read once, for both the label and the check, while the balance is read at the
    // moment of the tap. A balance equal to the price is enough.
    const int64_t price = shop_.getExchangePrice(count);
    Widget* button = onClick(name, [this, count, price] {
      if (gMgr->getUserManager().getUserDiamond() < price) return app->addToast("钻石不足");
      shop_.exchangeGoldByDiamond(count);
    });
    button->view<Label>("labValue")->setString(std::to_string(price));
  }

  void refresh() {
    setText("Text_1", fmt::format("今天剩余{}次", shop_.diamondBox().getAdCount()));
    refreshStall(box_);
    refreshExchange();
    refreshLadder();
  }

  void refreshStall(const VideoStall& stall) {
    // The opposite of what `showAvailability()` does to the video button, so exactly one of the
    // two shows.
    stall.wait->setVisible(!stall.videos->getCanSeeAd());
    showAvailability(*stall.videos, *stall.video, *stall.wait->view<Label>("labRemTime"), "明天继续", "{}");
  }

  void refreshExchange() {
    // The free exchange stands in for the single paid one: while its video can be watched,
    // "btnDiamond_1" is hidden.
    view("btnDiamond_1")->setVisible(!shop_.freeExchange().getCanSeeAd());
    showAvailability(shop_.freeExchange(), *freeExchange_, *view("Panel_2")->view<Label>("labRemTime"), "",
                     "{}后免费");
  }

  void refreshLadder() {
    constexpr int kSteps = ShopManager::kLadderSteps;
    // The step comes from the videos left. With kSteps left it is 1, with one fewer it is 2, and
    // with one left it is kSteps. The clamp keeps it at kSteps when none is left, so the names
    // built below stay within the ladder.
    const int current = std::clamp(kSteps + 1 - shop_.diamondUpgrade().getAdCount(), 1, kSteps);
    // Counts the gaps between steps, not the steps: the bar is empty on the first step and full on
    // the last.
    view<FillBar>("LoadingBar_1")->setPercent(100.0F * static_cast<float>(current - 1) / (kSteps - 1));
    for (int step = 1; step <= kSteps; ++step) {
      Node* prize = view(fmt::format("Image_dia_{}", step));
      prize->view<Label>("Text_dia_1")->setString(std::to_string(shop_.getDiamondUpgradeConfig(step)));
      view<CheckBox>(fmt::format("CheckBox_{}", step))->setSelected(step < current);
      if (step == current) view("Image_light")->setPositionX(prize->getPositionX());
    }
    refreshStall(ladder_);
  }

  /// Shows the video button, or else on the label why it is away.
  void showAvailability(const DailyVideos& videos, Widget& button, Label& label, std::string_view usedUpText,
                        std::string countdownPattern) {
    button.setVisible(videos.getCanSeeAd());
    // A countdown may still run from an earlier refresh and would write over the text set below.
    stopCountdown(label);
    if (videos.getCanSeeAd()) {
      label.setString("");
      offer_.announce(videos.getData().id);
    } else if (videos.getAdCount() <= 0) {
      label.setString(usedUpText);
    } else {
      // At zero the message comes back to this popup's own listener, whose `refresh()` swaps the
      // countdown for the video button.
      startCountdown(label, videos.getAdCdtime(), std::move(countdownPattern),
                     [] { sendMsg(kUpdateShopRedPoint); });
    }
  }

  ShopManager& shop_ = gMgr->getShopManager();
  Offer offer_{*this};
  VideoStall box_;
  VideoStall ladder_;
  Widget* freeExchange_ = nullptr;
};

}  // namespace

AlertLayerBase* MarketPopups::showNewMarketLayer() {
  return root_.push<MarketAlertLayer>();
}

}  // namespace sg
