/*
 * Plays the game's models by a fixed routine and records when the top gun level rises. In each
 * round of playUntil, act does one thing and pass spends its seconds: it pays the income, moves
 * the clock, and settles an airdrop or a fight that is due. played_ counts only time at play, and
 * the deadlines and the start of the visit are points on that scale, while the driver's clock also
 * runs through the time away.
 */
#include "economy/SimulatedPlayer.h"

#include <algorithm>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/game/GameSpeedManager.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/SceneBase.h"
#include "common/GameCalendar.h"
#include "driver/Driver.h"
#include "engine/scene/Director.h"

namespace sg::tools {
namespace {

// How long things take a player, in seconds.
constexpr double kMergeTime = 1.5;
constexpr double kBuyTime = 0.5;
constexpr double kIdleTime = 3;

constexpr int kLastDay = 365;

/// Logs in, and leaves the home screen so that it does not play along.
GameManager& startGame(Driver& driver) {
  driver.launch();
  driver.until("HomeScene");
  gDirector->replaceScene(create<SceneBase>());
  driver.step();
  gMgr->getGuideManager().setMainlineGuideFinish();
  return gMgr->getGameManager();
}

// Sorting puts equal levels side by side, which mergeAPair relies on, and the weakest gun in
// front, which makeRoom gives up.
GunList weakestFirst(const Board& board) {
  GunList guns = board.getGunDatas();
  std::ranges::sort(guns, {}, &GunData::level);
  return guns;
}

}  // namespace

// The game must be launched before game_ can refer to its manager, so startGame runs here in the
// initialiser list.
SimulatedPlayer::SimulatedPlayer(Driver& driver, Habits habits)
    : driver_(driver), habits_(habits), game_(startGame(driver)) {}

std::vector<Milestone> SimulatedPlayer::playUntil(int level) {
  std::vector<Milestone> milestones;
  while (topLevel() < level && day_ <= kLastDay) {
    const int before = topLevel();
    pass(act());
    if (topLevel() > before) {
      milestones.push_back({.level = topLevel(),
                            .playedSeconds = played_,
                            .day = day_,
                            .stage = game_.stages().getMaxStageId()});
    }
    // A step is never cut short, so a visit of 30 minutes ends with the first step that reaches
    // 1800 seconds. The level is asked for as well, which lets the first visit run longer.
    const bool hasPlayedEnough = played_ - visitStart_ >= habits_.dailyMinutes * kSecondsPerMinute;
    if (hasPlayedEnough && topLevel() >= habits_.firstVisitLevel) stayAwayUntilTomorrow();
  }
  return milestones;
}

int SimulatedPlayer::topLevel() const {
  return game_.board().getTopGunLevel();
}

double SimulatedPlayer::act() {
  GameSpeedManager& speedUp = gMgr->getSpeedCtrlManager();
  if (habits_.usesSpeedUps && speedUp.getAttachSpeedCanSeeAd()) speedUp.startAttachSpeedAction();

  // The order matters: a gun is recycled only when no pair was merged, and buying comes last. When
  // nothing can be bought, the idle time still passes and earns gold for a later try.
  if (mergeAPair() || makeRoom()) return kMergeTime;
  return buy() ? kBuyTime : kIdleTime;
}

bool SimulatedPlayer::mergeAPair() {
  const GunList guns = weakestFirst(game_.board());
  // Finds the weakest pair: levels 1, 3, 3, 5 give the first 3, and pair[1] is its neighbour. A
  // merge that yields no gun counts as not done, so act goes on to its next choice.
  const auto pair = std::ranges::adjacent_find(guns, {}, &GunData::level);
  return pair != guns.end() && game_.board().merge(pair[0], pair[1]).gun;
}

bool SimulatedPlayer::makeRoom() {
  if (game_.board().isCanGetGun()) return false;
  game_.board().recycle(weakestFirst(game_.board()).front());
  return true;
}

bool SimulatedPlayer::buy() {
  const int level = game_.prices().getBestBuyData().level;
  // The board is asked for a gun only when the gold suffices, and the purchase is booked only when
  // it gave one.
  if (!game_.prices().isCanBuyByGold(level) || !game_.board().getGun(level)) return false;
  game_.prices().buyGunByGold(level, true);
  return true;
}

void SimulatedPlayer::pass(double seconds) {
  gMgr->getUserManager().addGold(game_.income().getProductSpeed() * seconds, false);
  driver_.clock.advance(seconds);
  played_ += seconds;
  // The airdrop comes before the fight, so that a fight estimated in the same step already counts
  // a top level that the drop has raised.
  if (played_ >= dropTime_) takeAirdrop();
  if (played_ >= fightEnd_) finishFight();
}

void SimulatedPlayer::takeAirdrop() {
  game_.airdrops().checkAndLandEgg();
  for (const GunPtr& gun : game_.board().getGunDatas()) {
    if (gun->isRedBox()) {
      game_.board().removeGunData(gun);
    } else {
      gun->state = GunState::kActive;
    }
  }
  dropTime_ = played_ + game_.catalog().nearestConfig(topLevel()).dropTime;
}

// The outcome was worked out when the fight began and takes effect only now. The first call
// settles the default fight_, which is lost and has no gold. After the last stage is won there is
// no next one, so it is fought again. The new estimate must follow the stage change, because it
// reads the current stage.
void SimulatedPlayer::finishFight() {
  Stages& stages = game_.stages();
  gMgr->getUserManager().addGold(fight_.gold, false);
  if (!fight_.won) {
    stages.setStageUnPass();
  } else if (stages.getStageData(stages.getCurStageId() + 1)) {
    stages.setStagePassed();
  }
  fight_ = estimateFight(stages, topLevel());
  fightEnd_ = played_ + fight_.seconds;
}

void SimulatedPlayer::stayAwayUntilTomorrow() {
  // A visit of 1800 seconds leaves 84600 of the day's 86400, so the next one starts at the same
  // time of day. A visit longer than a day leaves zero rather than a negative time. played_ stands
  // still meanwhile, so airdrops and fights come no nearer.
  const double away = std::max(kSecondsPerDay - (played_ - visitStart_), 0.0);
  driver_.clock.advance(away);
  game_.income().calOfflineData(static_cast<int64_t>(away), true);
  visitStart_ = played_;
  ++day_;
}

}  // namespace sg::tools
