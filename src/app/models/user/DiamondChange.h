#pragma once

#include <optional>
#include <vector>

#include "app/configs/AdPositionIdConfig.h"
#include "app/configs/RewardItem.h"
#include "app/configs/TrainIdConfig.h"
#include "app/network/NetCode.h"
#include "engine/base/Json.h"

namespace sg {

/// What a diamond change is for. The requester fills in what its reason needs, and gets it back with the
/// reply.
struct DiamondDeal {
  /// The level of the gun that is bought.
  std::optional<int> level{};
  std::optional<TrainId> trainId{};
  /// The gold that is bought; for an exchange, `itemList` has its single draws.
  std::optional<double> gold{};
  std::vector<RewardItem> itemList{};
  /// The diamonds that a video has won.
  std::optional<RewardItem> item{};

  Json toJson() const;
};

/// The outcome of a diamond change, accepted or not.
struct DiamondChange {
  int code = 0;
  PositionId positionId{};
  DiamondDeal updData{};

  bool ok() const { return code == NetCode::OK; }
};

}  // namespace sg
