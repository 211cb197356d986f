#include <algorithm>
#include <array>
#include <cstdint>

#include <fmt/core.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/red/RedManager.h"
#include "app/uikit/alert/AlertLayerBase.h"
#include "app/uikit/alert/Offer.h"
#include "app/utils/AppBase.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/red/RdStockDisplay.h"
#include "app/views/alert/reward/RewardPopups.h"
#include "app/views/alert/wheel/DrawWheelSpin.h"
#include "app/views/alert/wheel/WheelPopups.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Widget.h"

namespace sg {
namespace {

constexpr std::array<double, 8> kSectorAngles{135, 45, 180, 0, 225, 315, 90, 270};
/// Keeps the pointer five degrees inside the edges of a sector.
constexpr int kJitter = 17;
constexpr StoreKey<double> kRDLastDrawAngle{"kRDLastDrawAngle"};

RdDraw& model() {
  return gMgr->getRedManager().wheel();
}

int64_t amountOfSector(int index) {
  const auto& rows = model().getRdDrawConfig();
  const auto row = std::ranges::find(rows, index, &RdDrawRow::index);
  return row == rows.end() || row->rewardList.empty() ? 0
                                                      : static_cast<int64_t>(row->rewardList.front().count);
}

/// The lucky wheel: each video buys a spin for red-packet money.
class HongzuanDrawAlertLayer : public AlertLayerBase {
 public:
  HongzuanDrawAlertLayer()
      : AlertLayerBase({.layout = "ccs/app/alert/layer_hongzuan_draw_alert",
                        .id = AlertId::kHongzuanDraw,
                        .refreshesRedPoints = true}) {}

 private:
  void initLayout() override {
    for (int index = 1; index <= std::ssize(kSectorAngles); ++index) {
      view(fmt::format("node{}", index))
          ->view<Label>("lab_count")
          ->setString(getCurrencyStr(amountOfSector(index)));
    }
    for (const char* button : {"btnDraw", "btnVideo"}) onClick(button, [this] { checkAndShowVideo(); });
    reloadView();
  }

  void initEventListener() override {
    regMsg(kResponseGetRdDrawData, &HongzuanDrawAlertLayer::reloadView);
    // The wheel then waits to be opened again, which fetches its data afresh.
    regMsg(kResponseRecRdDrawRw, [this](const Reply<RdDrawPrize>& reply) {
      if (!reply.ok()) isRefused_ = true;
    });
  }

  void onEnterTransitionFinish() override {
    AlertLayerBase::onEnterTransitionFinish();
    model().requestGetRdDrawData();
  }

  void reloadView() {
    view("btnDraw")->setRotation(static_cast<float>(getValue(kRDLastDrawAngle)));
    // Taps still count for nothing while a video or a spin is under way, or after a refusal.
    const bool isReady = stock_.show(model().getRdDrawData()) == RdStockState::kAvailable;
    view<Widget>("btnVideo")->setEnabled(isReady);
    setPulsing(*view("btnDraw"), isReady);
    if (isReady) offer_.announce(kAdRdDraw);
  }

  void checkAndShowVideo() {
    if (offer_.isUnderWay() || wheel_.isSpinning() || isRefused_) return;
    const RdDrawData& stock = model().getRdDrawData();
    const int64_t now = XKTime::GetCurrentTime();
    if (stock.hasEnded(now)) return app->addToast("活动已结束");
    if (now < stock.rcEndTp) return app->addToast("冷却中，请稍后再点");
    if (stock.count == 0) return app->addToast("当前剩余次数为0，请在次数恢复之后再点");
    offer_.watchVideo({kAdRdDraw}, kResponseRecRdDrawRw,
                      [this](const Reply<RdDrawPrize>& reply) { spin(*reply.data); });
  }

  void spin(const RdDrawPrize& prize) {
    auto* pointer = view<Widget>("btnDraw");
    pointer->setEnabled(false);
    reloadView();
    setClosable(false);
    setPulsing(*pointer, false);
    setText("labRemCount", fmt::format("当前剩余：{}次", model().getRdDrawData().count));
    wheel_.spinTo(prize.index, [this, pointer, items = prize.items] {
      setClosable(true);
      pointer->setEnabled(true);
      alertRoot().rewards().showGotAmountAlert(items);
      reloadView();
    });
  }

  /// The controls are back after a video or a claim that came to nothing; a refusal keeps them off.
  void didGiveBack() {
    if (!isRefused_) return;
    for (const char* button : {"btnVideo", "btnDraw"}) view<Widget>(button)->setEnabled(false);
  }

  /// The server refused the spin that a video had bought.
  bool isRefused_ = false;
  DrawWheelSpin wheel_{{.sectorAngles = kSectorAngles,
                        .jitter = kJitter,
                        .restingAngle = kRDLastDrawAngle,
                        .pointers = {view("btnDraw")}}};
  RdStockDisplay stock_{*this, [this] { reloadView(); }};
  // Without a network the wheel waits, taking no tap, until it is opened again.
  Offer offer_{*this,
               {.controls = {"btnVideo", "btnDraw"},
                .onGivenBack = [this] { didGiveBack(); },
                .withoutNetwork = WithoutNetwork::kStaysPending}};
};

}  // namespace

AlertLayerBase* WheelPopups::showHongzuanDrawAlert() {
  return root_.open<HongzuanDrawAlertLayer>();
}

}  // namespace sg
