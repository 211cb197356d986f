/*
 * Converts reward entries between JSON and RewardItem, where the kind field "t" tells guns from
 * other items, and maps item ids to sprite frames.
 */
#include "app/configs/RewardItem.h"

#include <nlohmann/json.hpp>

namespace sg {
namespace {

constexpr int kGunKind = 4;

}  // namespace

RewardItem RewardItem::fromJson(JsonView json) {
  // The kind is not stored; it survives as the presence of a level. With "t" at 4 the level is set
  // even if the JSON gives none, and with another kind a "level" in the JSON is dropped.
  const bool isGun = json["t"].as<int>() == kGunKind;
  return {.id = json["id"].as<ItemId>(),
          .count = json["count"].get(0.0),
          .rate = json["rate"].as<double>(),
          .level = isGun ? std::optional(json["level"].get(1)) : std::nullopt};
}

Json RewardItem::toJson() const {
  Json json{{"count", count}};
  if (id) json["id"] = *id;
  if (rate) json["rate"] = *rate;
  // Writes the kind back together with the level, so that fromJson recognises the gun again.
  if (level) json.update({{"t", kGunKind}, {"level", *level}});
  return json;
}

std::string getItemIcon(ItemId id) {
  switch (id) {
    case ItemId::kGold: return "public_gold_mid.png";
    case ItemId::kDiamond: return "public_diamond_mid.png";
    case ItemId::kAmount: return "public_red_mid.png";
    default: return "public_empty.png";
  }
}

}  // namespace sg
