#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/sign/SignManager.h"
#include "app/uikit/Countdown.h"
#include "app/uikit/alert/AlertLayerBase.h"
#include "app/uikit/alert/Offer.h"
#include "app/utils/AppBase.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/wheel/DrawWheelSpin.h"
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
    setTodayValue(kSignAlertShowed, true);
    sign().setSignAlertShowed(true);

    labelSectors();
    onClick("btnDraw", [this] { drawOnClicked(); });
    for (int row = 1; row <= kRewardRows; ++row) {
      auto* button = rewardRow(row).view<Widget>("btnGet");
      button->setClickHandler([this, row, button] { claim(sign().getSignActRwDatas()[row - 1], button); });
    }
    if (!sign().isSignActRunning()) hideRewards();
    reloadView();
  }

  Node& rewardRow(int row) { return *view(fmt::format("node_c{}", row)); }

  void labelSectors() {
    const auto& sectors = sign().getSignDrawConfigs();
    for (int index = 1; index <= std::ssize(kSignSectorAngles); ++index) {
      const auto sector = std::ranges::find(sectors, index, &SignSector::index);
      view(fmt::format("node{}", index))
          ->view<Label>("lab_count")
          ->setString(getCurrencyStr(sector == sectors.end() ? 0 : sector->amount));
    }
  }

  void hideRewards() {
    view("pnlBottom")->setVisible(false);
    Node* panel = view("pnlMain");
    panel->setContentSize({panel->getContentSize().width, kHeightWithoutRewards});
  }

  void reloadView() {
    if (!wheel_.isSpinning())
      setDrawBtnStatus(sign().isTodayDrawed() ? DrawStatus::kDrawn : DrawStatus::kFree);
    if (!sign().isSignActRunning()) {
      return setText("labSignInfo", fmt::format("当前已累计签到{}天", sign().getSignCount()));
    }
    startCountdown(*view<Label>("labSignInfo"), sign().getSignActEndTime(), "该活动在{}后结束",
                   [this] { reloadView(); });
    view<FillBar>("barProgress")->setPercent(percentOfDays(sign().getSignCount()));

    const auto& rewards = sign().getSignActRwDatas();
    for (int row = 1; row <= kRewardRows; ++row) {
      rewardRow(row).setVisible(row <= std::ssize(rewards));
      if (row <= std::ssize(rewards)) showReward(rewardRow(row), rewards[row - 1]);
    }
  }

  /// The bar fills up to the marker of that day.
  float percentOfDays(int days) {
    if (days < 1) return 0;
    if (days > kDayMarkers) return 100;
    const float markerX = view(fmt::format("icon_line_{}", days))->getPositionX();
    return 100 * markerX / view("imgBarBg")->getContentSize().width;
  }

  void showReward(Node& row, const SignActRow& reward) {
    const bool isClaimable = reward.status == SignActStatus::kClaimable;
    row.view<Label>("labDays")->setString(fmt::format("签到{}天", reward.total));
    row.view<Label>("labAmount")->setString(std::to_string(reward.amount / kFenPerYuan));
    row.view("labInfo")->setVisible(reward.status == SignActStatus::kNotDue);
    row.view("imgReach")->setVisible(reward.status != SignActStatus::kNotDue);
    row.view("btnGet")->setVisible(isClaimable);
    row.view("spriteGlow")->setVisible(isClaimable);
    row.view("imgYlq")->setVisible(reward.status == SignActStatus::kClaimed);
    if (isClaimable) offer_.announce(kAdPosSignAct, reward.total);
  }

  void setDrawBtnStatus(DrawStatus status) {
    view("imgMf")->setVisible(status == DrawStatus::kFree);
    view("imgDrawing")->setVisible(status == DrawStatus::kDrawing);
    view("imgDrawed")->setVisible(status == DrawStatus::kDrawn);
    view("imgStatus_1")->setVisible(status != DrawStatus::kDrawn);
    view("image_ClickDraw_0")->setVisible(status != DrawStatus::kDrawn);
    setPulsing(*view("btnDraw"), status == DrawStatus::kFree);
    if (status == DrawStatus::kFree) offer_.announce(kAdPosSignDraw);
  }

  void drawOnClicked() {
    if (wheel_.isSpinning()) return;
    if (sign().isTodayDrawed()) return app->addToast("今天已经签到，请明天再来^_^");
    offer_.watchVideo({kAdPosSignDraw}, kResponseGetSignDrawAward,
                      [this](const Reply<SignPrize>& reply) { spin(*reply.data); });
  }

  void spin(const SignPrize& prize) {
    setClosable(false);
    setDrawBtnStatus(DrawStatus::kDrawing);
    Node* words = view("imgDrawing");
    words->setScale(0.8F);
    words->runAction(scaleTo(0.3, 1));
    wheel_.spinTo(prize.pos, [this, items = prize.items] {
      setClosable(true);
      showPrize(items);
    });
  }

  void claim(const SignActRow& reward, Widget* button) {
    if (wheel_.isSpinning()) return;
    offer_.watchVideo({kAdPosSignAct, {.total = reward.total}, 0, button}, kResponseRecSignActReward,
                      [this](const Reply<SignActReward>& reply) { showPrize(reply.data->items); });
  }

  void showPrize(const std::vector<RewardItem>& items) {
    reloadView();
    alertRoot().showGotAmountAlert(items);
  }

  DrawWheelSpin wheel_{{.sectorAngles = kSignSectorAngles,
                        .jitter = kJitter,
                        .restingAngle = kLastDrawAngle,
                        .pointers = {view("image_ClickDraw"), view("image_ClickDraw_0")}}};
  Offer offer_{*this, {.controls = {"btnClose"}, .onGivenBack = [this] { reloadView(); }}};
};

}  // namespace

AlertLayerBase* AlertRootLayer::showSignAlertLayer() {
  return open<SignAlertLayer>();
}

}  // namespace sg
