/*
 * Keeps the training table and works out levels, bonuses and the daily limit of the random
 * upgrade. The rows hold no levels: each query joins them with the trained attributes in the user
 * save, and an upgrade writes there. The random upgrade is gated by a count and a cool-down that
 * are stored for the current day. A caller picks an attribute with getRandomUpgradeTrainId and
 * hands it to upgradeRandomTrain, which raises the level and then updates both.
 */
#include "app/models/user/TrainManager.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/configs/AdPositionIdConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/task/TaskManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/AppBase.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "engine/base/Random.h"

namespace sg {
namespace {

constexpr StoreKey<int> kTrainRandomAdRecount{"kTrainRandomAdRecount"};
constexpr StoreKey<int64_t> kTrainRandomAdCdTime{"kTrainRandomAdCdTime"};

TrainData randomRow() {
  return {.id = TrainId::kRndId, .desc = "随机提升一项属性的训练等级", .maxLv = 200};
}

/// Absent for an attribute that was never trained.
std::optional<int> trainedLevel(TrainId id) {
  const auto trained = gMgr->getUserManager().getValueForKey(kTrainAttrDatas);
  const auto entry = std::ranges::find(trained, static_cast<int>(id), &TrainAttrData::id);
  return entry == trained.end() ? std::nullopt : std::optional(entry->curLv);
}

TrainData withLevel(TrainData row) {
  // An untrained attribute is shown at level 1. getTrainBuffData asks trainedLevel itself, because
  // there untrained means no bonus, not the bonus of level 1.
  row.curLv = trainedLevel(row.id).value_or(1);
  return row;
}

}  // namespace

TrainData TrainData::fromJson(JsonView json) {
  return {.id = json["id"].get<TrainId>(),
          .tag = json["tag"].text(),
          .desc = json["desc"].text(),
          .maxLv = json["max_lv"].get(1),
          .diamond = json["diamond"].get<int64_t>()};
}

TrainManager& ManagerRegistry::getTrainManager() {
  return getManager<TrainManager>();
}

void TrainManager::initConfig() {
  rows_ = gMgr->getConfigs<TrainData>("practice");
  rows_.insert(rows_.begin(), randomRow());

  for (const JsonView row : gMgr->getConfigs("client_practice").items()) {
    // Each level gets a map from column name to value, in which a training row finds its bonus by
    // its tag.
    row.readInto(pointsOfLevel_[row["level"].get(0)]);
  }
  for (const JsonView position : gMgr->getConfigs("positions").items()) {
    if (position["id"].as<PositionId>() != kAdPosTrain) continue;
    dailyLimit_ = position["daily_limit"].get(0);
    // The table gives minutes: a cool_time of 1.5 becomes 90 seconds.
    coolSeconds_ = static_cast<int64_t>(position["cool_time"].get(0.0) * kSecondsPerMinute);
  }
}

std::vector<TrainData> TrainManager::getTrainDatas() const {
  std::vector<TrainData> shown;
  for (const TrainData& row : rows_) {
    // Rows left out here are also out of the random draw and the count of finished attributes,
    // which both start from this list; getTrainDataWith still finds them.
    if (row.id != TrainId::kOfflinePer) shown.push_back(withLevel(row));
  }
  return shown;
}

std::optional<TrainData> TrainManager::getTrainDataWith(TrainId id) const {
  const auto row = std::ranges::find(rows_, id, &TrainData::id);
  return row == rows_.end() ? std::nullopt : std::optional(withLevel(*row));
}

TrainPoint TrainManager::getTrainUpgradePointWith(TrainId id, int level) const {
  const auto row = std::ranges::find(rows_, id, &TrainData::id);
  if (row == rows_.end()) return {};

  // The tag alone decides the unit. With "_per" in it, a value of 250 means 250 / 10000, or 2.5
  // percent.
  TrainPoint point{.isPer = row->tag.find("_per") != std::string::npos};
  const auto points = pointsOfLevel_.find(level);
  if (points != pointsOfLevel_.end() && points->second.contains(row->tag))
    point.value = points->second.at(row->tag);
  return point;
}

double TrainManager::getTrainBuffData(TrainId id) const {
  const auto level = trainedLevel(id);
  return level ? getTrainUpgradePointWith(id, *level).value.value_or(0) : 0;
}

int TrainManager::getTrainMaxLvCount() const {
  return static_cast<int>(std::ranges::count_if(getTrainDatas(), &TrainData::isAtMaxLv));
}

int TrainManager::getTrainRemCount() const {
  // The full limit stands until a count has been stored today.
  return getTodayValue(kTrainRandomAdRecount, dailyLimit_);
}

int64_t TrainManager::getTrainCdTime() const {
  // Like the count of the day's videos, the cool-down ends at midnight.
  return getTodayValue(kTrainRandomAdCdTime, XKTime::GetCurrentTime());
}

bool TrainManager::getTrainRandomCanSeeAd() const {
  // With no cool-down stored today, getTrainCdTime returns the present moment, so the comparison
  // has to accept equality.
  return !upgradableIds().empty() && getTrainRemCount() > 0 && getTrainCdTime() <= XKTime::GetCurrentTime();
}

std::vector<TrainId> TrainManager::upgradableIds() const {
  std::vector<TrainId> ids;
  for (const TrainData& row : getTrainDatas()) {
    if (row.id != TrainId::kRndId && !row.isAtMaxLv()) ids.push_back(row.id);
  }
  return ids;
}

std::optional<TrainId> TrainManager::getRandomUpgradeTrainId() const {
  const std::vector<TrainId> ids = upgradableIds();
  if (ids.empty()) return std::nullopt;
  // The empty list must be turned away first, since the upper bound would be -1.
  return ids[gRandom->integer(0, std::ssize(ids) - 1)];
}

void TrainManager::setTrainDatasWithUpgrade(TrainId id) {
  const auto row = getTrainDataWith(id);
  // Two purchases of the last level may cross, and a level beyond the table would have no bonus at all.
  if (!row || row->isAtMaxLv()) return;

  UserManager& user = gMgr->getUserManager();
  auto trained = user.getValueForKey(kTrainAttrDatas);
  auto entry = std::ranges::find(trained, static_cast<int>(id), &TrainAttrData::id);
  // A new entry starts at level 1 and is raised at once, so the first training leads to level 2.
  if (entry == trained.end()) entry = trained.insert(entry, {.id = static_cast<int>(id)});
  ++entry->curLv;
  // The list in hand is a copy, and the upgrade counts only once it is written back.
  user.setValueForKey(kTrainAttrDatas, trained);

  gMgr->getTaskManager().increaseDailyTaskData(TaskId::kTrain);
}

void TrainManager::upgradeRandomTrain(TrainId id) {
  setTrainDatasWithUpgrade(id);
  app->addToast(fmt::format("训练项{}提升一级", static_cast<int>(id)));
  // With a limit of 5 and nothing stored today, this stores 4; the count stops at 0.
  setTodayValue(kTrainRandomAdRecount, std::max(getTrainRemCount() - 1, 0));
  setTodayValue(kTrainRandomAdCdTime, XKTime::GetCurrentTime() + coolSeconds_);
  // Sent last, so that listeners who ask for the count or the cool-down get the new ones.
  sendMsg(kUpgradeRandomTrain, {.code = NetCode::OK, .data = NoPayload{}});
}

}  // namespace sg
