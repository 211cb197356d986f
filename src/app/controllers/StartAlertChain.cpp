/*
 * Decides which one greeting the home screen shows next. Each step tests its own conditions,
 * records that it was shown where it keeps that record itself, opens its popup and answers true to
 * end the search. No position is kept between calls: each call starts again from the first step,
 * and the flags in the managers and the stored values make finished steps answer false.
 */
#include "app/controllers/StartAlertChain.h"

#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/sign/SignManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaults.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/GuideRootLayer.h"
#include "app/views/alert/account/AccountPopups.h"
#include "app/views/alert/boosts/BoostPopups.h"
#include "app/views/alert/cashout/CashoutPopups.h"
#include "app/views/alert/red/RedPopups.h"
#include "app/views/alert/wheel/WheelPopups.h"
#include "app/views/home/HomeTutorial.h"

namespace sg {
namespace {

constexpr StoreKey<bool> kAttestAlertShowed{"kAttestAlertShowed"};

constexpr int kCashoutIntroLevel = 3;
constexpr int kFirstSignLevel = 6;
/// An absence must be longer than this to be paid.
constexpr int64_t kUnpaidAbsence = 600;
constexpr int kAttestationAskedDaily = 2;

int topGunLevel() {
  return gMgr->getGameManager().board().getTopGunLevel();
}

bool isTutorialOver() {
  return gMgr->getGuideManager().isMainlineGuideFinish();
}

}  // namespace

// The order of the operands is the priority. Once one is true the later ones don't run, so their
// flags stay untouched and they can still come up on a later call.
bool StartAlertChain::showNext() {
  return controller_.getAlertCount() > 0 || autoShowNewRd() || autoShowGuide() || autoShowRdAlert() ||
         autoShowOffline() || autoShowSign() || autoShowAttest();
}

bool StartAlertChain::autoShowNewRd() {
  UserManager& user = gMgr->getUserManager();
  if (user.getNewRecvRdFlag() != 0 || user.getRegisterRwFlag()) return false;
  // Set before the popup opens, so the next pass goes on to the following step however the popup
  // was closed.
  user.setRegisterRwFlag(true);
  controller_.getAlertRootLayer()->red().showRegisterHongzuanAlert();
  return true;
}

bool StartAlertChain::autoShowGuide() {
  if (!gMgr->getGuideManager().isOpen()) return false;
  // Even when no step starts now, a guide layer that is already up keeps popups from covering it.
  return tutorial_.checkAndExecuteGuide() || controller_.getGuideRootLayer()->getGuideLayer();
}

bool StartAlertChain::autoShowRdAlert() {
  // The level must match exactly: a player who reaches this check at level 4 without having seen
  // the popup is passed over.
  GameManager& game = gMgr->getGameManager();
  if (!gParamsManager->isRdOpen() || topGunLevel() != kCashoutIntroLevel ||
      game.getValueForKey(kHongzuanAlertShowed)) {
    return false;
  }
  game.setValueForKey(kHongzuanAlertShowed, true);
  controller_.getAlertRootLayer()->cashout().showHongzuanAlert();
  return true;
}

bool StartAlertChain::autoShowOffline() {
  Income& income = gMgr->getGameManager().income();
  if (income.getOfflineChecked()) return false;
  // Marked before the tests below, so a short absence or zero earnings uses up the check as well.
  // An absence of 600 seconds pays nothing, one of 601 is calculated.
  income.setOfflineChecked(true);
  const int64_t secondsAway = gMgr->getUserManager().getOfflineTime();
  if (secondsAway <= kUnpaidAbsence) return false;
  const OfflineData earnings = income.calOfflineData(secondsAway, true);
  if (earnings.score <= 0) return false;
  controller_.getAlertRootLayer()->boosts().showOfflineScoreAlert(earnings);
  return true;
}

bool StartAlertChain::autoShowSign() {
  const SignManager& sign = gMgr->getSignManager();
  // Level 5 is still too low, 6 is enough. Nothing is recorded here: what keeps the popup from
  // repeating is the state held by SignManager.
  if (!isTutorialOver() || topGunLevel() < kFirstSignLevel || sign.getSignAlertShowed() ||
      sign.isTodayDrawed()) {
    return false;
  }
  controller_.getAlertRootLayer()->wheel().showSignAlertLayer();
  return true;
}

bool StartAlertChain::autoShowAttest() {
  if (!isTutorialOver() || gParamsManager->getAttestLevel() != kAttestationAskedDaily ||
      gMgr->getUserManager().getPlayerIDCard() || getTodayValue(kAttestAlertShowed)) {
    return false;
  }
  // Kept as a value of the day, so a player without an ID card on record is asked again on another
  // day.
  setTodayValue(kAttestAlertShowed, true);
  controller_.getAlertRootLayer()->account().showAttestAlert();
  return true;
}

}  // namespace sg
