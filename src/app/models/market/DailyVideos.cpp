/*
 * Combines an ad position's settings with two values stored per day, the videos left and the end
 * of the cool-down, to decide whether one may be watched.
 */
#include "app/models/market/DailyVideos.h"

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"

namespace sg {

DailyVideos::DailyVideos(PositionId position, StoreKey<int> countKey, StoreKey<int64_t> cdtimeKey)
    : data_{.id = position}, countKey_(countKey), cdtimeKey_(cdtimeKey) {
  // Without a row data_ keeps just its id, so the missing limit makes the count 0.
  if (const PositionData* row = gMgr->getAdManager().positions().getPositionData(position)) data_ = *row;
}

int DailyVideos::getAdCount() const {
  return getTodayValue(countKey_, data_.dailyLimit.value_or(0));
}

// Like the count, a cool-down is the day's: midnight ends it.
int64_t DailyVideos::getAdCdtime() const {
  return getTodayValue(cdtimeKey_);
}

bool DailyVideos::getCanSeeAd() const {
  return getAdCount() > 0 && getAdCdtime() <= XKTime::GetCurrentTime();
}

void DailyVideos::spend() {
  setTodayValue(countKey_, getAdCount() - 1);
  // The cool time is in minutes: 5 puts the end 300 seconds ahead.
  setTodayValue(cdtimeKey_, XKTime::GetCurrentTime() + static_cast<int64_t>(data_.coolTime.value_or(0) * 60));
}

}  // namespace sg
