#pragma once

#include <cstdint>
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

  /// As the server takes it, beside the reason and the change.
  Json toJson() const;
  /// As the save keeps it.
  Json toSaved() const;
  static DiamondDeal fromSaved(JsonView json);
};

/// The outcome of a diamond change, accepted or not.
struct DiamondChange {
  int code = 0;
  PositionId positionId{};
  DiamondDeal updData{};

  bool ok() const { return code == NetCode::OK; }
};

/// A diamond change that has gone out and whose reply has not come. The save holds it before it is sent, so
/// that neither a lost socket nor a killed game leaves it undecided: the next balance that the server gives
/// tells whether it was made.
struct UnansweredDiamondChange {
  PositionId reason{};
  /// As asked for; the server takes whole diamonds only.
  double delta = 0;
  /// The server's balance before the change.
  int64_t before = 0;
  DiamondDeal deal{};

  /// Whether the server made the change, by its balance now. One change is out at a time, so the balance is
  /// the one before, or that one with the change.
  bool isTakenBy(int64_t balance) const {
    return static_cast<double>(balance) == static_cast<double>(before) + delta;
  }

  static UnansweredDiamondChange fromJson(JsonView json);
  Json toJson() const;
};

}  // namespace sg
