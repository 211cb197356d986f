/*
 * Runs a chain of one-shot timers that drop boxes onto the board. Each landing checks the
 * conditions again and, if it may go on, starts the next wait; once the limit is reached or the
 * board is full, the chain stops until `startLandEggHandle` is called again.
 */
#include "app/models/game/Airdrops.h"

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/game/Board.h"
#include "app/models/game/GunCatalog.h"
#include "app/models/game/RedBoxes.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/task/TaskManager.h"
#include "app/utils/RandomDraws.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"

namespace sg {
namespace {

/// The guns that have fallen today. Red boxes don't count.
constexpr StoreKey<int> kDropEggCount{"kDropEggCount"};

// A top level of 5 allows 20 guns a day, and the limit grows as soon as the top level does.
constexpr int dailyLimit(int topLevel) {
  return 10 + 2 * topLevel;
}

}  // namespace

Airdrops::Airdrops(const GunCatalog& catalog, Board& board, RedBoxes& redBoxes)
    : catalog_(catalog), board_(board), redBoxes_(redBoxes) {}

void Airdrops::startLandEggHandle() {
  if (!gMgr->getGuideManager().isMainlineGuideFinish()) return;
  // Cancels a running wait first, so that repeated calls never leave two chains going.
  stopLandEggHandle();

  const auto drop = getDropGunInfo();
  if (!drop || !board_.isCanGetGun()) return;
  timer_ = gScheduler->after(drop->delay, [this] {
    if (checkAndLandEgg()) startLandEggHandle();
  });
  dropEndTime_ = XKTime::GetCurrentTime() + drop->delay;
  sendMsg(kEventStartLandEggTimer);
}

std::optional<DropGunInfo> Airdrops::getDropGunInfo() const {
  const int topLevel = board_.getTopGunLevel();
  if (getTodayValue(kDropEggCount) >= dailyLimit(topLevel)) return std::nullopt;

  const GunConfig& top = catalog_.nearestConfig(topLevel);
  const auto level = getRandomWithWeightMap(top.dropWeights);
  if (!level) return std::nullopt;
  return DropGunInfo{.level = *level, .delay = top.dropTime};
}

bool Airdrops::checkAndLandEgg() {
  // Drawn afresh: the level chosen when the wait began was used only for its delay.
  const auto drop = getDropGunInfo();
  if (!drop || !board_.isCanGetGun()) return false;
  // Nothing lands during a video, but true keeps the chain alive, and the box gets another full
  // wait.
  if (gMgr->getAdManager().isVideoShowing()) return true;

  const GunPtr box = board_.getGun(drop->level, GunState::kLanding);
  if (!box) return false;
  if (redBoxes_.isTriggerBox()) {
    box->state = GunState::kRedBox;
    redBoxes_.requestGotRdDpBox(box);
  } else {
    setTodayValue(kDropEggCount, getTodayValue(kDropEggCount) + 1);
  }
  gMgr->getTaskManager().increaseDailyTaskData(TaskId::kDropBox);
  sendMsg(kEventLandGun, box);
  return true;
}

}  // namespace sg
