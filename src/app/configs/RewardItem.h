#pragma once

#include <optional>
#include <string>

#include "engine/base/Json.h"

namespace sg {

enum class ItemId {
  kGold = 101,
  kPhoneFragment = 110,
  kRedFragment = 111,
  kDiamond = 201,
  /// Red-packet money, counted in fen.
  kAmount = 202,
};

/// One entry of a reward: so many of an item, or so many guns of a level.
struct RewardItem {
  /// Absent for guns.
  std::optional<ItemId> id;
  double count = 0;
  /// The multiple that `count` already includes.
  std::optional<double> rate;
  /// Set for guns only.
  std::optional<int> level;

  bool isGun() const { return level.has_value(); }

  static RewardItem fromJson(JsonView json);
  Json toJson() const;
  bool operator==(const RewardItem&) const = default;
};

/// The name of the item's sprite frame.
std::string getItemIcon(ItemId id);

}  // namespace sg
