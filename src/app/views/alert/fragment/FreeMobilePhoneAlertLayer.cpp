#include <functional>
#include <string_view>
#include <utility>

#include "app/models/ManagerRegistry.h"
#include "app/models/fragment/FreePhoneManager.h"
#include "app/network/NetEvents.h"
#include "app/uikit/Countdown.h"
#include "app/utils/AppBase.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/fragment/DrawLamp.h"
#include "app/views/alert/fragment/FragmentPanels.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Widget.h"

namespace sg {
namespace {

constexpr double kPrizeDelay = 0.5;

FreePhoneManager& activity() {
  return gMgr->getFreePhoneManager();
}

/// The page of the fragment activity. It only shows: the model has paid a draw before the lamp starts.
class FreePhonePhoneAlertLayer : public AlertLayerBase {
 public:
  FreePhonePhoneAlertLayer()
      : AlertLayerBase({.layout = "ccs/app/alert/layer_free_mobile_phone_alert",
                        .closeSound = "click3",
                        .refreshesRedPoints = true}) {}

  void close() override {
    if (lamp_.isRunning()) return;
    AlertLayerBase::close();
  }

 private:
  void initLayout() override {
    onIdleClick("btnHow", [] { alertRoot().showFreePhonePhoneHelpAlert(); });
    // The server turns a full set into its prize at once, so there are never enough to exchange by hand.
    onIdleClick("btnExchenge", [] { app->addToast("手机碎片数量不足！"); });
    onIdleClick("btnLocalation", [] { app->addToast("手机碎片数量不足！"); });
    onIdleClick("btnExchange", [] { app->addToast("红包碎片数量不足！"); });
    onIdleClick("btnGet", [this] { sign(); });
    onIdleClick("btnDraw", [this] { startDraw(); });
    onClick("btnWait", [] {
      if (activity().getFreePhoneSignCount() == 0) app->addToast("今日已签到");
    });
    reloadView();
  }

  void onIdleClick(std::string_view name, std::function<void()> handler) {
    onClick(name, [this, handler = std::move(handler)] {
      if (!lamp_.isRunning()) handler();
    });
  }

  void initEventListener() override {
    regMsg(kResponseFetchFragmentDrawData, [this] { reloadView(); });
    regMsg(kResponseRcFragmentSign, [this] { reloadView(); });
    regMsg(kResponseRcFragmentDrawReward, [this](const Reply<FragmentPrize>& reply) {
      if (!reply.ok()) return endDraw();
      lamp_.runTo(reply.data->slot, [this, item = reply.data->item] { lampDidStop(item); });
    });
    regMsg(kEventRequestDropped, [this] { endDraw(); });
  }

  void onEnterTransitionFinish() override {
    AlertLayerBase::onEnterTransitionFinish();
    activity().requestFetchFragmentDrawData();
  }

  void reloadView() {
    // The new counts would give the prize away.
    if (lamp_.isRunning()) return;

    showPhoneFragments(*view("panel1"));
    showFragmentSign(*view("panel2"));
    showFragmentDraw(*view("panel3"));
    showRedFragments(*view("panel4"));
    // A sign that is done for today makes way for the draw.
    view("panel2")->setLocalZOrder(activity().getFreePhoneSignCount() == 0 ? 1 : 0);
    view("panel2")->setVisible(activity().getFragmentDrawData().signTotal < FreePhoneManager::kSignDays);
    updateRemainTime();
  }

  void updateRemainTime() {
    const int64_t endTime = activity().getFragmentDrawData().endTp;
    startCountdown(*view<Label>("labRemtime"), endTime, "活动剩余时间：{}", [this] {
      setText("labRemtime", "活动已结束");
      sendMsg(kEventFreePhoneFinish);
      close();
    });
  }

  void sign() {
    if (app->checkNetword() && activity().requestRcFragmentSign()) showSignButton(*view("panel2"), false);
  }

  void startDraw() {
    if (activity().getFragmentDrawData().remNb <= 0) return app->addToast("当前剩余次数为0");
    if (app->checkNetword() && activity().requestRcFragmentDrawReward()) {
      view<Widget>("btnDraw")->setEnabled(false);
    }
  }

  void endDraw() {
    view<Widget>("btnDraw")->setEnabled(true);
    reloadView();
  }

  void lampDidStop(const RewardItem& item) {
    const auto showPrize = [item] { alertRoot().showGainAwardAlert({item}); };
    endDraw();
    // The page has just closed if the activity ended while the lamp ran.
    if (getHiding()) return showPrize();
    performWithDelay(showPrize, kPrizeDelay);
  }

  DrawLamp lamp_{*view("panel3")};
};

/// The rules of the activity.
class FreeMobilePhoneHelpAlertLayer : public AlertLayerBase {
 public:
  FreeMobilePhoneHelpAlertLayer()
      : AlertLayerBase({.layout = "ccs/app/alert/layer_free_mobile_phone_help_alert",
                        .closeSound = "click3",
                        .refreshesRedPoints = true}) {}
};

}  // namespace

AlertLayerBase* AlertRootLayer::showFreeMobilePhoneAlert() {
  return push<FreePhonePhoneAlertLayer>();
}

std::shared_ptr<AlertLayerBase> AlertRootLayer::makeFreeMobilePhoneAlert() {
  return create<FreePhonePhoneAlertLayer>();
}

AlertLayerBase* AlertRootLayer::showFreePhonePhoneHelpAlert() {
  return push<FreeMobilePhoneHelpAlertLayer>();
}

}  // namespace sg
