#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/models/ManagerBase.h"
#include "app/models/advertisement/AdFrames.h"
#include "app/models/advertisement/AdPositions.h"
#include "app/models/advertisement/AutoMerge.h"
#include "app/models/advertisement/MergeChances.h"
#include "app/models/advertisement/OnlineReward.h"
#include "app/models/advertisement/VideoRoad.h"

namespace sg {

/// A row of "news": a sudden event.
struct NewsData {
  std::string topic{};
  /// Its reward is either these diamonds, or so many times the `coin` of the top gun level.
  int64_t dReward = 0;
  double gRwRate = 0;

  static NewsData fromJson(JsonView json);
};

/// A row of "news_rw".
struct NewsReward {
  int level = 0;
  double coin = 0;

  static NewsReward fromJson(JsonView json);
};

/// Rewarded videos, and the mechanisms that give the player reasons to watch one.
class AdManager : public ManagerBase {
 public:
  AdManager();

  AdPositions& positions() { return positions_; }
  VideoRoad& road() { return road_; }
  OnlineReward& onlineReward() { return onlineReward_; }
  MergeChances& chances() { return chances_; }
  AutoMerge& autoMerge() { return autoMerge_; }
  AdFrames& frames() { return frames_; }

  /// While this holds the game is silent, earns nothing and drops no boxes.
  bool isVideoShowing() const { return road_.getVedioStatus() != VideoStatus::kNone; }

  /// A sudden event, drawn at random; null when there are none.
  const NewsData* getLiaoshiData() const;
  /// Null for a level without a row.
  const NewsReward* getLiaoshiReward(int level) const;

  /// Whether the operator reports advertisements open and "adOpen" holds for this version. Nothing asks it.
  bool isAdOpen() const;
  void clearAllAd();

 private:
  AdPositions positions_;
  VideoRoad road_;
  OnlineReward onlineReward_;
  MergeChances chances_{positions_};
  AutoMerge autoMerge_;
  AdFrames frames_{positions_};
  std::vector<NewsData> newsConfigs_;
  std::vector<NewsReward> newsRewards_;
};

}  // namespace sg
