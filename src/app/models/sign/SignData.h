#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/configs/RewardItem.h"
#include "engine/base/Json.h"

namespace sg {

/// The middles of the sign-in wheel's sectors 1 to 10, in degrees counter-clockwise from the right.
inline constexpr std::array<double, 10> kSignSectorAngles{135, 45, 165, 15, 195, 345, 225, 315, 90, 270};

/// A row of the table "sign": one sector of the wheel.
struct SignSector {
  /// The sign total from which the server pays by this row.
  int gteTotal = 0;
  int index = 0;
  /// In fen.
  int64_t amount = 0;

  static SignSector fromJson(JsonView json);
};

/// `kUnsure`: due, but the list of claims could not be read, so whether it is claimed is not known.
enum class SignActStatus { kNotDue = 0, kClaimable = 1, kClaimed = 2, kUnsure = 3 };

/// A row of the table "sign_activity": what signing in on `total` days is worth.
struct SignActRow {
  int total = 0;
  /// In fen.
  int64_t amount = 0;
  SignActStatus status = SignActStatus::kNotDue;

  static SignActRow fromJson(JsonView json);
};

/// The reply to the day's draw.
struct SignPrize {
  /// The new red-packet balance.
  std::optional<int64_t> amount;
  std::optional<int> signTotal;
  /// The sector that was won, from 1.
  int pos = 0;
  std::vector<RewardItem> items;

  static SignPrize fromJson(JsonView json);
};

/// The reply to the claim of a cumulative reward.
struct SignActReward {
  /// The new red-packet balance.
  std::optional<int64_t> amount;
  /// The `total` of the row that is now claimed.
  std::optional<int> signTotalLv;
  std::vector<RewardItem> items;

  static SignActReward fromJson(JsonView json);
};

/// The run of consecutive sign days, as the device knows it.
struct SignInfo {
  struct DayState {
    int day = 0;
    int state = 0;

    bool operator==(const DayState&) const = default;
  };

  int64_t lstTime = 0;
  int totalTimes = 0;
  std::vector<DayState> gotStates;
};

}  // namespace sg
