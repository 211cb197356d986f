/*
 * Runs the daily sign-in popup. A tap on the wheel plays a video through an Offer, whose reply
 * names the prize; the pointer then spins to it and the reward popup opens. While the activity
 * runs, rows of rewards for days signed can be claimed in the same way, without a spin. The views
 * are redrawn from the sign manager by reloadView, and one flag shared by both kinds of video
 * keeps a second from starting.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/VideoRoad.h"
#include "app/models/sign/SignManager.h"
#include "app/uikit/Countdown.h"
#include "app/uikit/alert/AlertLayerBase.h"
#include "app/uikit/alert/Offer.h"
#include "app/utils/AppBase.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/reward/RewardPopups.h"
#include "app/views/alert/wheel/DrawWheelSpin.h"
#include "app/views/alert/wheel/WheelPopups.h"
#include "engine/anim/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Widget.h"

namespace sg {
namespace {

constexpr int kRewardRows = 3;
constexpr int kDayMarkers = 6;
/// The narrowest sectors reach 15 degrees to each side.
constexpr int kJitter = 10;
constexpr float kHeightWithoutRewards = 800;
constexpr int kFenPerYuan = 100;
// The reply code that drawReplied takes as a draw already made today.
constexpr int kAlreadySigned = 510;
/// The longest spin ends before this, so that the refresh after a draw reply finds the wheel at rest.
constexpr double kRefreshAfterDraw = 9;

// What the draw button shows: ready for a tap, spinning, or done for today.
enum class DrawStatus { kFree, kDrawing, kDrawn };

SignManager& sign() {
  return gMgr->getSignManager();
}

/// The daily sign-in: the wheel and, while the activity runs, the rewards for the number of days signed.
class SignAlertLayer : public AlertLayerBase {
 public:
  SignAlertLayer()
      : AlertLayerBase({.layout = "ccs/app/alert/layer_sign_alert", .id = AlertId::kDailySign}) {}

 private:
  void initLayout() override {
    // Marks the popup as shown in two places: a value kept for today and the manager's own state.
    setTodayValue(kSignAlertShowed, true);
    sign().setSignAlertShowed(true);

    labelSectors();
    onClick("btnDraw", [this] { drawOnClicked(); });
    for (int row = 1; row <= kRewardRows; ++row) {
      auto* button = rewardRow(row).view<Widget>("btnGet");
      // Passes the button along, so that the claim can lock just the one that was tapped.
      button->setClickHandler([this, row, button] { claimOnClicked(row, button); });
    }
    if (!sign().isSignActRunning()) hideRewards();
    reloadView();
    // Announced once per opening, whereas a claimable reward is announced each time its row is
    // drawn.
    if (!sign().isTodayDrawed()) drawOffer_.announce(kAdPosSignDraw);
    // Rewards that may have been claimed are offered only once the claims are known.
    if (sign().isSignActRunning() && !sign().isClaimListRead()) {
      app->addToast("签到数据获取失败，请稍后再试");
      sign().requestSignData();
    }
  }

  void initEventListener() override {
    // A video can end by failing or by closing, and both must free the next tap.
    regMsg(kEventMgrAdShowed, [this](const AdFailure& failure) { videoEnded(failure.positionId); });
    regMsg(kEventMgrAdClosed, [this](const AdClosed& closed) { videoEnded(closed.positionId); });
    // The offer hears the same reply and starts the spin; this handler deals with refusals and the
    // later refresh.
    regMsg(kResponseGetSignDrawAward, [this](const Reply<SignPrize>& reply) { drawReplied(reply); });
    regMsg(kEventSignDataRead, [this] { reloadView(); });
  }

  Node& rewardRow(int row) { return *view(fmt::format("node_c{}", row)); }

  void labelSectors() {
    const auto& sectors = sign().getSignDrawConfigs();
    for (int index = 1; index <= std::ssize(kSignSectorAngles); ++index) {
      const auto sector = std::ranges::find(sectors, index, &SignSector::index);
      // A sector missing from the configuration is labelled with an amount of 0.
      view(fmt::format("node{}", index))
          ->view<Label>("lab_count")
          ->setString(getCurrencyStr(sector == sectors.end() ? 0 : sector->amount));
    }
  }

  // Hides the reward section and shortens the main panel to match, keeping its width.
  void hideRewards() {
    view("pnlBottom")->setVisible(false);
    Node* panel = view("pnlMain");
    panel->setContentSize({panel->getContentSize().width, kHeightWithoutRewards});
  }

  // Puts the pointer at the stored angle at once and enables the draw button, so it expects a
  // wheel at rest.
  void reloadView() {
    const bool isDrawn = sign().isTodayDrawed();
    setDrawBtnStatus(isDrawn ? DrawStatus::kDrawn : DrawStatus::kFree);
    setPulsing(*view("btnDraw"), !isDrawn);
    turnDrawBtn(static_cast<float>(getValue(kLastDrawAngle)));
    view<Widget>("btnDraw")->setEnabled(true);
    if (!sign().isSignActRunning()) {
      // Without the activity, the line shows the total of days signed, and the bar and the reward
      // rows are left alone.
      return setText("labSignInfo", fmt::format("当前已累计签到{}天", sign().getSignCount()));
    }
    // At the end of the countdown the view is redrawn, so the line can change to the plain count
    // of days.
    startCountdown(*view<Label>("labSignInfo"), sign().getSignActEndTime(), "该活动在{}后结束",
                   [this] { reloadView(); });
    view<FillBar>("barProgress")->setPercent(percentOfDays(sign().getSignCount()));

    const auto& rewards = sign().getSignActRwDatas();
    for (int row = 1; row <= kRewardRows; ++row) {
      // Rows beyond the number of rewards are hidden: with two rewards, the third row goes.
      rewardRow(row).setVisible(row <= std::ssize(rewards));
      if (row <= std::ssize(rewards)) showReward(rewardRow(row), rewards[row - 1]);
    }
  }

  /// The bar fills up to the marker of that day.
  float percentOfDays(int days) {
    // Only days 1 to 6 have a marker to look up. No days give 0 and a seventh gives 100; in
    // between, a marker at 240 on a bar 600 wide gives 40.
    if (days < 1) return 0;
    if (days > kDayMarkers) return 100;
    const float markerX = view(fmt::format("icon_line_{}", days))->getPositionX();
    return 100 * markerX / view("imgBarBg")->getContentSize().width;
  }

  // A reward not yet due shows only the info line. An unsure one shows that line with the failure
  // text beside the reached mark. A claimable one has the reached mark, the button and the glow,
  // and a claimed one the reached mark and the claimed mark.
  void showReward(Node& row, const SignActRow& reward) {
    const bool isClaimable = reward.status == SignActStatus::kClaimable;
    // Whole-number division drops the rest, so 250 is shown as 2.
    row.view<Label>("labAmount")->setString(std::to_string(reward.amount / kFenPerYuan));
    const bool isUnsure = reward.status == SignActStatus::kUnsure;
    auto* info = row.view<Label>("labInfo");
    info->setString(isUnsure ? "数据获取失败" : "未达成");
    info->setVisible(reward.status == SignActStatus::kNotDue || isUnsure);
    row.view("imgReach")->setVisible(reward.status != SignActStatus::kNotDue);
    row.view("btnGet")->setVisible(isClaimable);
    row.view("spriteGlow")->setVisible(isClaimable);
    row.view("imgYlq")->setVisible(reward.status == SignActStatus::kClaimed);
    if (isClaimable) claimOffer_.announce(kAdPosSignAct, reward.total);
  }

  /// The hub rests with the pointer; its words stay upright.
  void turnDrawBtn(float angle) {
    Node* button = view("btnDraw");
    button->setRotation(angle);
    // Children turn with their parent, so the opposite angle cancels it: 450 on the button and
    // -450 on the words leave them level.
    for (const char* name : {"imgMf", "imgDrawing", "imgDrawed", "imgStatus_1"})
      button->view(name)->setRotation(-angle);
  }

  void setDrawBtnStatus(DrawStatus status) {
    view("imgMf")->setVisible(status == DrawStatus::kFree);
    view("imgDrawing")->setVisible(status == DrawStatus::kDrawing);
    view("imgDrawed")->setVisible(status == DrawStatus::kDrawn);
    view("imgStatus_1")->setVisible(status != DrawStatus::kDrawn);
    view("image_ClickDraw_0")->setVisible(status != DrawStatus::kDrawn);
  }

  void drawOnClicked() {
    // Checked before the toast, so a tap during a video does nothing at all.
    if (isVideoUnderWay_) return;
    if (sign().isTodayDrawed()) return app->addToast("今天已经签到，请明天再来^_^");
    setPulsing(*view("btnDraw"), false);
    // The flag takes the result of watchVideo, so an offer that returns false leaves the next tap
    // free.
    isVideoUnderWay_ = drawOffer_.watchVideo({kAdPosSignDraw}, kResponseGetSignDrawAward,
                                             [this](const Reply<SignPrize>& reply) { spin(*reply.data); });
  }

  void claimOnClicked(int row, Widget* button) {
    const auto& rewards = sign().getSignActRwDatas();
    // The rewards are read again at the tap, and the row is checked against their present number
    // before it is used as an index.
    if (isVideoUnderWay_ || row > std::ssize(rewards)) return;
    // `total` tells the claim which reward is meant, and the reply goes straight to the prize
    // popup, with no spin.
    isVideoUnderWay_ = claimOffer_.watchVideo(
        {kAdPosSignAct, {.total = rewards[row - 1].total}, 0, button}, kResponseRecSignActReward,
        [this](const Reply<SignActReward>& reply) { showPrize(reply.data->items); });
  }

  /// The offers give the controls back by themselves; this only lets the next video begin.
  void videoEnded(PositionId position) {
    // These messages carry a position, and videos from other places must not clear the flag.
    if (position == kAdPosSignDraw || position == kAdPosSignAct) isVideoUnderWay_ = false;
  }

  void drawReplied(const Reply<SignPrize>& reply) {
    // A refusal because today's draw is already made shows the button as drawn; other refusals
    // make it look free again. A good reply is left to spin.
    if (!reply.ok()) setDrawBtnStatus(reply.code == kAlreadySigned ? DrawStatus::kDrawn : DrawStatus::kFree);
    performWithDelay([this] { reloadView(); }, kRefreshAfterDraw);
  }

  /// The way out and the draw button stay locked until the pointer rests.
  void spin(const SignPrize& prize) {
    // The locks come before spinTo, which calls back at once for a sector that the wheel lacks.
    // Set afterwards, they would undo the unlocking and leave the popup closed to the player.
    setClosable(false);
    view<Widget>("btnDraw")->setEnabled(false);
    setDrawBtnStatus(DrawStatus::kDrawing);
    Node* words = view("imgDrawing");
    words->setScale(0.8F);
    words->runAction(scaleTo(0.3, 1));
    // The items are copied into the callback, because the prize is only a reference into the reply
    // and the spin ends seconds later.
    wheel_.spinTo(prize.pos, [this, items = prize.items] {
      setClosable(true);
      setDrawBtnStatus(DrawStatus::kDrawn);
      view<Widget>("btnDraw")->setEnabled(true);
      showPrize(items);
    });
  }

  // The common end of a draw and a claim: opens the reward popup, then redraws this one behind it
  // from the manager's present data.
  void showPrize(const std::vector<RewardItem>& items) {
    alertRoot().rewards().showGotAmountAlert(items);
    reloadView();
  }

  // Initialised after the base class and before the constructor's body, so view() must already
  // find the nodes of the layout here. Both nodes turn together.
  DrawWheelSpin wheel_{{.sectorAngles = kSignSectorAngles,
                        .jitter = kJitter,
                        .restingAngle = kLastDrawAngle,
                        .pointers = {view("image_ClickDraw"), view("image_ClickDraw_0")}}};
  // A draw locks the way out, a claim only its own button.
  Offer drawOffer_{*this, {.controls = {"btnClose", "btnDraw"}}};
  Offer claimOffer_{*this};
  /// A video of this popup plays; the next tap waits for it.
  bool isVideoUnderWay_ = false;
};

}  // namespace

AlertLayerBase* WheelPopups::showSignAlertLayer() {
  return root_.open<SignAlertLayer>();
}

}  // namespace sg
