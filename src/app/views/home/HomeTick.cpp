/*
 * Runs the once-a-second work of the home screen from one timer and one counter. autoDoSomething
 * works in a fixed order: clock check, saving, then the parts that pause during a video or the
 * main tutorial. The speed-up is driven by events at both ends, with the tick sending the closing
 * one when the time is over. A sudden event that falls due during a drag is remembered in
 * isEventWaiting_ until showWaitingEvent is called.
 */
#include "app/views/home/HomeTick.h"

#include <utility>

#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/game/GameManager.h"
#include "app/models/game/GameSpeedManager.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/XKTime.h"
#include "app/utils/text/TimeText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/offers/OfferPopups.h"
#include "app/views/home/HomeBattle.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/board/HomeAutoMerge.h"
#include "app/views/home/board/HomeGrid.h"
#include "app/views/home/board/HomeTouches.h"
#include "engine/scene/Label.h"

namespace sg {
namespace {

// In seconds. The counter wraps at a multiple of them all.
constexpr int kIncomePeriod = 3;
constexpr int kGuardPeriod = 10;
constexpr int kSuddenEventPeriod = 50;
constexpr int kSavePeriod = 60;
// 300 divides by 3, 10, 50 and 60. With a wrap at 200, the save would come at 180 and again 20
// seconds later, when the counter returns to 0.
constexpr int kCounterPeriod = 300;

/// From one seat's earnings to the next, so that they ripple over the board.
constexpr double kRippleDelay = 0.15;

}  // namespace

HomeTick::HomeTick(HomeMainLayer& screen)
    : HomePart(screen),
      speedupIcon_(*screen.view("btn_rdspeed")),
      speedupCountdown_(screen.view("btn_rdspeed")->view<Label>("lab_rem_time")) {}

void HomeTick::initEventListener() {
  regMsg(kEventMgrSpeedupStart, &HomeTick::handleSpeedupStart);
  regMsg(kEventSpeedupEnd, &HomeTick::handleSpeedupEnd);
}

void HomeTick::start() {
  timer_ = gScheduler->every(1, [this] { autoDoSomething(); });
}

void HomeTick::autoDoSomething() {
  GameManager& game = gMgr->getGameManager();
  counter_ = (counter_ + 1) % kCounterPeriod;
  // Every multiple of 60 is also one of 10, so this check comes before each save, and a true
  // answer skips that save with the rest of the tick.
  if (isDue(kGuardPeriod) && game.checkTimeChanged()) return;
  if (isDue(kSavePeriod)) {
    game.board().saveGunDatas();
    gMgr->getUserManager().saveUserData();
  }
  // The counter has moved on already, so income that falls due during a video is skipped and not
  // made up. The speed-up compares clock times, so its countdown is right again on the next full
  // tick.
  if (gMgr->getAdManager().isVideoShowing() || !gMgr->getGuideManager().isMainlineGuideFinish()) return;

  if (isDue(kIncomePeriod)) addGunGold();
  countSpeedupDown();
  screen_.autoMerge().reloadCountdown();
  if (isDue(kSuddenEventPeriod)) checkSuddenEvent();
}

void HomeTick::addGunGold() {
  const Income& income = gMgr->getGameManager().income();
  double delay = 0;
  for (GunNode* cell : screen_.grid().activeCells()) {
    // Three active seats show their gold after 0.15, 0.30 and 0.45 seconds.
    delay += kRippleDelay;
    cell->showAddGold(delay, income.getGunGold(*cell->getGunData(), kIncomePeriod));
  }
}

void HomeTick::checkSuddenEvent() {
  // An open alert drops the event instead of delaying it; the next try comes 50 seconds later.
  if (screen_.getController().getAlertCount() > 0) return;
  if (!gMgr->getAdManager().positions().checkAdAllowShowByPositionId(kAdPosLiaoshi)) return;
  // Set before the drag is checked, because showWaitingEvent opens nothing without it. The
  // exchange there clears it, so one event opens one popup.
  isEventWaiting_ = true;
  if (!screen_.touches().isMoving()) showWaitingEvent();
}

void HomeTick::showWaitingEvent() {
  if (std::exchange(isEventWaiting_, false)) alertRoot().offers().showLiaoshiAlert();
}

void HomeTick::handleSpeedupStart(const SpeedupStart& speedup) {
  // A start during a running speed-up replaces its end and speed, while the icon plays on
  // undisturbed.
  speedupEndTime_ = speedup.endTime;
  speedupIcon_.setAlive(true);
  screen_.battle().setSpeed(speedup.fightSpeed);
  screen_.reloadSpeed();
}

void HomeTick::countSpeedupDown() {
  if (!speedupEndTime_) return;
  if (XKTime::GetCurrentTime() < *speedupEndTime_) {
    speedupCountdown_->setString(getRemainTime(*speedupEndTime_));
  } else {
    // Sent as a message so that other listeners can hear it too. The handler below resets
    // speedupEndTime_, without which this would be sent again each second.
    sendMsg(kEventSpeedupEnd);
  }
}

void HomeTick::handleSpeedupEnd() {
  speedupEndTime_.reset();
  speedupIcon_.setAlive(false);
  speedupCountdown_->setString("");
  screen_.battle().setSpeed(1);
  screen_.reloadSpeed();
}

}  // namespace sg
