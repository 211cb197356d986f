/*
 * Holds the number of waiting guns for each level in memory and writes the whole list to the
 * board's save at every change. `load` has to come before the first change, because `setCount`
 * saves the list as it stands and would replace what was stored.
 */
#include "app/models/game/FreeGuns.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/game/BoardSaveFile.h"

namespace sg {

FreeGuns::Stock FreeGuns::Stock::fromJson(JsonView json) {
  return {.level = json["level"].get(0), .count = json["count"].get(0)};
}

Json FreeGuns::Stock::toJson() const {
  return {{"level", level}, {"count", count}};
}

void FreeGuns::load() {
  stocks_ = save_.getValueForKey(kFreeGunDatas);
}

void FreeGuns::gotFreeGun(int level, int count) {
  setCount(level, getFreeGunCount(level) + count);
}

int FreeGuns::getFreeGunCount(int level) const {
  const auto stock = std::ranges::find(stocks_, level, &Stock::level);
  return stock == stocks_.end() ? 0 : stock->count;
}

// 0 comes back both when the last gun was taken and when there was none to take.
int FreeGuns::useFreeEgg(int level) {
  const int count = getFreeGunCount(level);
  if (count <= 0) return 0;
  setCount(level, count - 1);
  return count - 1;
}

int FreeGuns::getGunShopUnReadNum() const {
  const auto levels = std::ranges::count_if(stocks_, [](const Stock& stock) { return stock.count > 0; });
  const bool hasVideo = gMgr->getAdManager().positions().checkAdAllowShowByPositionId(kAdPosEggStore);
  return static_cast<int>(levels) + (hasVideo ? 1 : 0);
}

// A level that runs out keeps its entry with count 0, which is why the red point counts only
// stocks above 0. Inserting may move the vector's storage, so the returned iterator is the one
// used afterwards.
void FreeGuns::setCount(int level, int count) {
  auto stock = std::ranges::find(stocks_, level, &Stock::level);
  if (stock == stocks_.end()) stock = stocks_.insert(stock, {.level = level});
  stock->count = count;
  save_.setValueForKey(kFreeGunDatas, stocks_);
}

}  // namespace sg
