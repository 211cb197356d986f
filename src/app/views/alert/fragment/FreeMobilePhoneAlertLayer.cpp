#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "app/models/ManagerRegistry.h"
#include "app/models/fragment/FreePhoneManager.h"
#include "app/uikit/Countdown.h"
#include "app/utils/AppBase.h"
#include "app/utils/text/TimeText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/fragment/DrawLamp.h"
#include "app/views/alert/fragment/FragmentPanels.h"
#include "app/views/alert/fragment/FragmentPopups.h"
#include "app/views/alert/reward/RewardPopups.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Stack.h"
#include "engine/widgets/Widget.h"

namespace sg {
namespace {

constexpr double kPrizeDelay = 0.5;
/// The draw and the red-packet fragments, once the sign is over.
constexpr float kDrawOnlyHeight = 740;
/// Between the list's well and the list, above and below it.
constexpr float kListPadding = 8;
/// What the well leaves of the screen below it, where the list is longer than the screen.
constexpr float kListFoot = 24;

FreePhoneManager& activity() {
  return gMgr->getFreePhoneManager();
}

/// The page of the fragment activity. The model has paid a draw's gold before the lamp starts; the counts
/// that the draw leaves come into the record when the lamp stops.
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
    onIdleClick("btnHow", [] { alertRoot().fragment().showFreePhonePhoneHelpAlert(); });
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

  // A refusal has been toasted by the model, and leaves the page as it stands.
  void initEventListener() override {
    regMsg(kResponseFetchFragmentDrawData, [this](const Reply<FragmentDrawData>& reply) {
      if (reply.ok()) reloadView();
    });
    regMsg(kResponseRcFragmentSign, [this](const Reply<FragmentSignReward>& reply) {
      if (!reply.ok()) return;
      showSignButton(*view("panel2"), activity().getFreePhoneSignCount() == 1);
      reloadView();
    });
    regMsg(kResponseRcFragmentDrawReward, [this](const Reply<FragmentPrize>& reply) {
      if (!reply.ok()) return;
      reloadView();
      lamp_.runTo(reply.data->slot, [this, prize = *reply.data] { lampDidStop(prize); });
    });
  }

  void onEnterTransitionFinish() override {
    AlertLayerBase::onEnterTransitionFinish();
    activity().requestFetchFragmentDrawData();
  }

  void reloadView() {
    const bool isOver = activity().getLeftTimeOfActivity() == FreePhoneManager::kEnded;
    for (const char* name :
         {"btnHow", "btnExchenge", "btnLocalation", "btnGet", "btnWait", "btnDraw", "btnExchange"}) {
      view<Widget>(name)->setEnabled(!isOver);
    }
    if (isOver) {
      setText("labRemtime", "活动已结束");
    } else {
      setText("labRemtime", "活动剩余时间：" + getRemainTime(activity().getFragmentDrawData().endTp));
    }

    showPhoneFragments(*view("panel1"));
    showFragmentSign(*view("panel2"));
    showFragmentDraw(*view("panel3"));
    showRedFragments(*view("panel4"));
    // A sign that is done for today makes way for the draw.
    view("panel2")->setLocalZOrder(activity().getFreePhoneSignCount() == 0 ? 1 : 0);
    const bool isSigning = activity().getFragmentDrawData().signTotal < FreePhoneManager::kSignDays;
    view("panel2")->setVisible(isSigning);
    auto& content = dynamic_cast<Flow&>(*view("content"));
    content.takeSize(
        {content.getContentSize().width, isSigning ? std::nullopt : std::optional(kDrawOnlyHeight)});
    fitListWell(content.getContentSize().height);
    updateRemainTime();
  }

  /// The well holds the whole list where the screen has the room, and ends above the screen's edge where it
  /// has not.
  void fitListWell(float listHeight) {
    Node& well = *view("pnlList");
    const float room = well.getBoundingBox().maxY() - kListFoot;
    well.setContentSize({well.getContentSize().width, std::min(listHeight + 2 * kListPadding, room)});
  }

  void updateRemainTime() {
    const int64_t endTime = activity().getFragmentDrawData().endTp;
    startCountdown(*view<Label>("labRemtime"), endTime, "活动剩余时间：{}", [this] {
      sendMsg(kEventFreePhoneFinish);
      close();
    });
  }

  void sign() {
    showSignButton(*view("panel2"), false);
    if (activity().getFreePhoneSignCount() == 0) return app->addToast("今日已签到");
    activity().requestRcFragmentSign();
  }

  /// A draw that goes unanswered leaves the button off until the page is drawn again.
  void startDraw() {
    if (activity().getFragmentDrawData().remNb <= 0) return app->addToast("当前剩余次数为0");
    view<Widget>("btnDraw")->setEnabled(false);
    activity().requestRcFragmentDrawReward();
  }

  void lampDidStop(const FragmentPrize& prize) {
    activity().setFragmentDrawData(prize.counts);
    reloadView();
    view<Widget>("btnDraw")->setEnabled(true);
    const auto showPrize = [item = prize.item] { alertRoot().rewards().showGainAwardAlert({item}); };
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

AlertLayerBase* FragmentPopups::showFreeMobilePhoneAlert() {
  return root_.push<FreePhonePhoneAlertLayer>();
}

std::shared_ptr<AlertLayerBase> FragmentPopups::makeFreeMobilePhoneAlert() {
  return create<FreePhonePhoneAlertLayer>();
}

AlertLayerBase* FragmentPopups::showFreePhonePhoneHelpAlert() {
  return root_.push<FreeMobilePhoneHelpAlertLayer>();
}

}  // namespace sg
