#pragma once

#include <cstdint>

#include "app/models/advertisement/AdPositions.h"
#include "common/store/StoreKey.h"

namespace sg {

/// Today's allowance of one of the market's videos: how many are left, and when the next may be watched.
class DailyVideos {
 public:
  /// A position without a row, or without a daily limit, has no videos.
  DailyVideos(PositionId position, StoreKey<int> countKey, StoreKey<int64_t> cdtimeKey);

  const PositionData& getData() const { return data_; }
  int getAdCount() const;
  /// The end of the cool-down.
  int64_t getAdCdtime() const;
  bool getCanSeeAd() const;

  /// Uses one up and starts the cool-down. A video's reward spends it even when none was left: the count then
  /// falls below zero.
  void spend();

 private:
  PositionData data_;
  StoreKey<int> countKey_;
  StoreKey<int64_t> cdtimeKey_;
};

}  // namespace sg
