/*
 * Runs a paid speed-up step by step and keeps its progress in two places. The ladder and the ad
 * tries are values of the day, while the running step's level and end are stored without a day, so
 * midnight does not cut them off. `startAttachSpeedAction` writes both and then announces the step
 * from the lasting pair. Questions about the bonus and the end are answered from that pair too.
 */
#include "app/models/game/GameSpeedManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/configs/LocalCacheKeyConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/task/TaskManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"

namespace sg {
namespace {

/// Today's ladder.
constexpr StoreKey<AttachSpeedState> kAttachSpeedDatas{"kAttachSpeedDatas"};
/// The end of the latest step, which outlasts the day.
constexpr StoreKey<int64_t> kAttachSpeedKeep{"kAttachSpeedKeep"};
/// The step that ends then, which outlasts the day with it.
constexpr StoreKey<int> kAttachSpeedKeepLevel{"kAttachSpeedKeepLevel"};

constexpr int kDailyTries = 5;
/// The bonus of a step whose row names none.
constexpr double kPlainGoldSpeed = 100;

}  // namespace

// The gold bonus stays optional, so that a row with 0 differs from a row without the column; the
// readers fill in `kPlainGoldSpeed` for the latter.
AttachSpeedConfig AttachSpeedConfig::fromJson(JsonView json) {
  return {.time = json["time"].get(0),
          .attachFightSpeed = json["attach_fight_speed"].get(1.0),
          .attachGoldSpeed = json["attach_gold_speed"].as<double>(),
          .consume = json["consume"].get<int64_t>()};
}

// Without a stored ladder the defaults give step 0 as current and step 1 as next, so the first
// start of a day runs step 1.
AttachSpeedState AttachSpeedState::fromJson(JsonView json) {
  return {.curLevel = json["curLevel"].get(0),
          .nexLevel = json["nexLevel"].get(1),
          .cdTime = json["cdTime"].get<int64_t>()};
}

Json AttachSpeedState::toJson() const {
  return {{"curLevel", curLevel}, {"nexLevel", nexLevel}, {"cdTime", cdTime}};
}

GameSpeedManager& ManagerRegistry::getSpeedCtrlManager() {
  return getManager<GameSpeedManager>();
}

void GameSpeedManager::initConfig() {
  steps_ = gMgr->getConfigs<AttachSpeedConfig>("attach_speed");
  // Read once: a new day's ladder shows from the next start on.
  state_ = getTodayValue(kAttachSpeedDatas);
}

// Level 1 is the first row: the place in the table counts, so the rows must stand in ladder order.
// Level 0, which means no step, gives null.
const AttachSpeedConfig* GameSpeedManager::findStep(int level) const {
  return level >= 1 && level <= std::ssize(steps_) ? &steps_[level - 1] : nullptr;
}

int64_t GameSpeedManager::getAttachSpeedKeepTime() const {
  return getValue(kAttachSpeedKeep);
}

void GameSpeedManager::setAttachSpeedKeepTime(int64_t time) {
  setValue(kAttachSpeedKeep, time);
}

bool GameSpeedManager::boolInAttachSpeedTime() const {
  return XKTime::GetCurrentTime() < getAttachSpeedKeepTime();
}

int GameSpeedManager::getAttachSpeedKeepLevel() const {
  // A save from before the step was kept beside its end knows only today's ladder.
  return gUserDefaultMgr->findValueForKey(kAttachSpeedKeepLevel).value_or(state_.curLevel);
}

// The end time is not looked at here, so a step that is over still gives its bonus;
// `boolInAttachSpeedTime` tells whether it runs.
double GameSpeedManager::getCurAttachGoldSpeed() const {
  const AttachSpeedConfig* step = findStep(getAttachSpeedKeepLevel());
  return step ? step->attachGoldSpeed.value_or(kPlainGoldSpeed) : 0;
}

bool GameSpeedManager::getAttachSpeedCanSeeAd() const {
  return getAttachSpeedAdCount() > 0 && !boolInAttachSpeedTime() &&
         getAttachSpeedAdCdtime() <= XKTime::GetCurrentTime();
}

int GameSpeedManager::getAttachSpeedAdCount() const {
  return getTodayValue(kLocalKey_Today::speed_attach_ad_recount, kDailyTries);
}

int64_t GameSpeedManager::getAttachSpeedAdCdtime() const {
  return getTodayValue(kLocalKey_Today::speed_attach_ad_cdtime);
}

// With four steps and `nexLevel` at 5, the fourth runs again and `nexLevel` becomes 5 once more.
// An empty table gives level 0 and returns before a try is used or anything is saved.
void GameSpeedManager::startAttachSpeedAction() {
  // It has been paid for, so beyond the ladder's end the last step runs again.
  const int level = std::min(state_.nexLevel, static_cast<int>(steps_.size()));
  const AttachSpeedConfig* step = findStep(level);
  if (!step) return;

  setTodayValue(kLocalKey_Today::speed_attach_ad_recount, getAttachSpeedAdCount() - 1);
  state_ = {.curLevel = level, .nexLevel = level + 1, .cdTime = step->time * kSecondsPerMinute};
  // The end counts from now, so time left from a step still running is not added. A step of 30
  // minutes ends 1800 seconds from here.
  setAttachSpeedKeepTime(XKTime::GetCurrentTime() + state_.cdTime);
  setValue(kAttachSpeedKeepLevel, level);
  setTodayValue(kAttachSpeedDatas, state_);

  gMgr->getTaskManager().increaseDailyTaskData(TaskId::kUpSpeed);
  // This must follow the writes above, because it reads the level and the end back instead of
  // taking them from here.
  checkAndStartSpeedUpHandle();
}

// A step is announced only with more than one second left: for an end at 1000 it is sent at 998
// but not at 999. The red point message goes out in either case.
void GameSpeedManager::checkAndStartSpeedUpHandle() {
  const int level = getAttachSpeedKeepLevel();
  const int64_t endTime = getAttachSpeedKeepTime();
  if (const AttachSpeedConfig* step = findStep(level); step && endTime - XKTime::GetCurrentTime() > 1) {
    sendMsg(kEventMgrSpeedupStart, {.level = level,
                                    .fightSpeed = step->attachFightSpeed,
                                    .goldSpeed = step->attachGoldSpeed.value_or(kPlainGoldSpeed),
                                    .endTime = endTime});
  }
  sendMsg(kUpdateTaskRedPoint);
}

}  // namespace sg
