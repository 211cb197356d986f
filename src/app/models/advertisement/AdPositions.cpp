/*
 * Answers whether a position may offer its video now, from its level gate, its daily limit and its
 * cool-down. The rows are set once in the constructor, while the counts and cool-down ends live in
 * saved maps keyed by position. Asking changes nothing: whoever pays a video must add to the
 * count, and whoever closes it must start the cool-down.
 */
#include "app/models/advertisement/AdPositions.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"

namespace sg {
namespace {

/// Of today.
constexpr StoreKey<std::map<PositionId, int>> kCompletedDict{"kCompletedDict"};
constexpr StoreKey<std::map<PositionId, int64_t>> kPositionCdTimeDict{"kPositionCdTimeDict"};

constexpr int kSecondsInAMinute = 60;

}  // namespace

PositionData PositionData::fromJson(JsonView json) {
  return {.id = json["id"].get<PositionId>(),
          .level = json["level"].as<int>(),
          .dailyLimit = json["daily_limit"].as<int>(),
          .coolTime = json["cool_time"].as<double>(),
          .dValue = json["d_value"].get<int64_t>(),
          .dRate = json["d_rate"].get<int>(),
          .row = json};
}

AdPositions::AdPositions(const std::vector<PositionData>& rows) {
  // With two rows of one id, the later one wins.
  for (const PositionData& row : rows) adPositionDict_[row.id] = row;
}

const PositionData* AdPositions::getPositionData(PositionId position) const {
  const auto found = adPositionDict_.find(position);
  return found == adPositionDict_.end() ? nullptr : &found->second;
}

bool AdPositions::checkAdAllowShowByPositionId(PositionId position) const {
  const auto info = getAdInfoData(position);
  if (!info || info->remCount <= 0) return false;
  // The row can't be null here, since getAdInfoData has just found it. The end itself still
  // blocks: with an end of 1000, the offer returns at 1001.
  return !getPositionData(position)->coolTime || XKTime::GetCurrentTime() > info->coolEndTime;
}

std::optional<AdInfoData> AdPositions::getAdInfoData(PositionId position) const {
  const PositionData* row = getPositionData(position);
  if (!row || (row->level && gMgr->getGameManager().board().getTopGunLevel() < *row->level))
    return std::nullopt;

  AdInfoData info{.positionId = position, .coolEndTime = getPositionCdTime(position)};
  // A limit of 5 with 2 completed leaves 3. Without a limit, remCount keeps kUnlimited.
  if (row->dailyLimit) info.remCount = *row->dailyLimit - getCompletedCountById(position);
  return info;
}

int AdPositions::getCompletedCountById(PositionId position) const {
  return getTodayValue(kCompletedDict)[position];
}

void AdPositions::addCompletedCountById(PositionId position) {
  auto counts = getTodayValue(kCompletedDict);
  ++counts[position];
  setTodayValue(kCompletedDict, counts);
}

int64_t AdPositions::getPositionCdTime(PositionId position) const {
  return getValue(kPositionCdTimeDict)[position];
}

void AdPositions::setPositionCdTime(PositionId position) {
  const PositionData* row = getPositionData(position);
  if (!row || !row->coolTime) return;
  auto ends = getValue(kPositionCdTimeDict);
  // A coolTime of 1.5 ends 90 seconds from now; rounding settles fractions that don't make whole
  // seconds.
  ends[position] = XKTime::GetCurrentTime() + std::llround(*row->coolTime * kSecondsInAMinute);
  setValue(kPositionCdTimeDict, ends);
}

}  // namespace sg
