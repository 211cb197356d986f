#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/configs/EventConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/VideoRoad.h"
#include "app/models/game/GameSpeedManager.h"
#include "app/uikit/Countdown.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/boosts/BoostPopups.h"
#include "app/views/alert/boosts/DiamondOffer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

constexpr int kStepCount = 5;

GameSpeedManager& speedUp() {
  return gMgr->getSpeedCtrlManager();
}

/// A step that the table lacks has no effect.
AttachSpeedConfig stepAt(int level) {
  const std::vector<AttachSpeedConfig>& steps = speedUp().getAttachSpeedConfi();
  return level >= 1 && level <= std::ssize(steps) ? steps[level - 1] : AttachSpeedConfig{};
}

/// A row without a bonus shows none, whatever the step earns.
std::string goldBonusOf(const AttachSpeedConfig& step) {
  return "+" + getShortestStr(step.attachGoldSpeed.value_or(0)) + "%";
}

/// Shows the day's ladder of speed-ups, and starts the next step for a video or for diamonds.
class SpeedupAlertLayer : public AlertLayerBase {
 public:
  SpeedupAlertLayer()
      : AlertLayerBase({.layout = "ccs/app/alert/layer_speedup_alter", .refreshesRedPoints = true}) {}

 private:
  void initLayout() override {
    // Neither button waits for its video or its purchase: the popup redraws when a step has started, and the
    // user manager refuses a second purchase while one is out.
    onClick("btnAD", [] { gMgr->getAdManager().road().showVideoAd(kAdPosSpeedUp, {}, 0); });
    onClick("btnDiamond", [] { payInDiamonds(kDiamondFightSeed, nextStep().consume); });
    reloadView();
  }

  void initEventListener() override {
    regMsg(kEventMgrSpeedupStart, [this] { reloadView(); });
    regMsg(EVENT_CHANGE_DAY, [this] { reloadView(); });
  }

  static AttachSpeedConfig nextStep() { return stepAt(speedUp().getAttachSpeedState().nexLevel); }

  void reloadView() {
    const int curLevel = speedUp().getAttachSpeedState().curLevel;
    const bool isRunning = speedUp().boolInAttachSpeedTime();
    showLadder(curLevel);
    // A step begun before midnight runs on beside the new day's ladder.
    showEffect(stepAt(isRunning ? speedUp().getAttachSpeedKeepLevel() : std::max(curLevel, 1)));

    Label& status = *view<Label>("Text_des");
    status.setString("当前无加速效果");
    if (isRunning) {
      showWait("正在加速");
      startCountdown(status, speedUp().getAttachSpeedKeepTime(), "当前加速效果持续时间 {}",
                     [this] { reloadView(); });
    } else if (curLevel >= std::min<int>(kStepCount, std::ssize(speedUp().getAttachSpeedConfi()))) {
      showWait("明天继续");
    } else {
      showOffers();
    }
  }

  void showLadder(int curLevel) {
    view<FillBar>("LoadingBar_1")->setPercent(100.0F * static_cast<float>(curLevel) / kStepCount);
    for (int level = 1; level <= kStepCount; ++level) {
      Node* box = view(fmt::format("Panel_kbox_{}", level));
      box->view<Label>("Text_value_1")->setString(goldBonusOf(stepAt(level)));
      box->view<Label>("Text_value_2")->setString(fmt::format("{}分钟", stepAt(level).time));
      box->view("imgBolt")->setVisible(level > curLevel);
      box->view("imgDone")->setVisible(level <= curLevel);
    }
  }

  void showEffect(const AttachSpeedConfig& step) {
    setText("Text_3", "战斗速度 X" + getShortestStr(step.attachFightSpeed));
    setText("Text_3_0_0", goldBonusOf(step));
  }

  void showWait(std::string_view reason) {
    view("btnAD")->setVisible(false);
    view("btnDiamond")->setVisible(false);
    view("btnWait")->setVisible(true);
    view("btnWait")->view<Label>("labValue")->setString(reason);
  }

  void showOffers() {
    view("btnDiamond")->setVisible(true);
    view("btnDiamond")->view<Label>("labValue")->setString(fmt::format("{}", nextStep().consume));
    const bool hasVideo = speedUp().getAttachSpeedCanSeeAd();
    view("btnAD")->setVisible(hasVideo);
    view("btnWait")->setVisible(!hasVideo);
    if (hasVideo && !std::exchange(hasAnnouncedVideo_, true)) reportOfferShown(kAdPosSpeedUp);
  }

  bool hasAnnouncedVideo_ = false;
};

}  // namespace

AlertLayerBase* BoostPopups::showGameSpeedUpAlert() {
  return root_.open<SpeedupAlertLayer>();
}

}  // namespace sg
