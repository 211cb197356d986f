#pragma once

#include <memory>

#include "app/configs/AdPositionIdConfig.h"
#include "app/configs/RewardItem.h"
#include "app/configs/TrainIdConfig.h"

namespace sg {

struct GunData;

/// What an offer promises for its video. It fills in what its position's row in `AdRewards.cpp` reads.
struct AdAward {
  /// Of the free guns, or the level whose red packet this is.
  int level = 0;
  /// The number of free guns.
  int count = 0;
  /// Gold or diamonds.
  RewardItem item{};
  /// The gun that evolves, or the red box.
  std::shared_ptr<GunData> gun{};
  int taskId = 0;
  int stageId = 0;
  TrainId trainId{};
  /// The days of signing in that the reward is for.
  int total = 0;
};

}  // namespace sg
