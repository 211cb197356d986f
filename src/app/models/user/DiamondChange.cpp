/*
 * Writes a diamond deal as JSON in two shapes, a flat one for the server and a nested one for the
 * save, and reads the nested one back as part of an unanswered change.
 */
#include "app/models/user/DiamondChange.h"

#include <nlohmann/json.hpp>

#include "common/store/ToJson.h"

namespace sg {

Json DiamondDeal::toJson() const {
  // The item's own fields are the base of the object, and a deal field of the same name overwrites
  // them.
  Json json = item ? item->toJson() : Json::object();
  if (level) json["level"] = *level;
  if (trainId) json["trainId"] = *trainId;
  if (gold) json["gold"] = *gold;
  if (!itemList.empty()) json["itemList"] = sg::toJson(itemList);
  return json;
}

Json DiamondDeal::toSaved() const {
  Json json = Json::object();
  if (level) json["level"] = *level;
  if (trainId) json["trainId"] = *trainId;
  if (gold) json["gold"] = *gold;
  if (!itemList.empty()) json["itemList"] = sg::toJson(itemList);
  // Under its own key the item can be told from the deal's fields when it is read back.
  if (item) json["item"] = item->toJson();
  return json;
}

DiamondDeal DiamondDeal::fromSaved(JsonView json) {
  DiamondDeal deal{.level = json["level"].as<int>(),
                   .trainId = json["trainId"].as<TrainId>(),
                   .gold = json["gold"].as<double>(),
                   .itemList = json["itemList"].get<std::vector<RewardItem>>()};
  // Assigning without this check would make an item present in a deal that had none.
  if (json["item"].isObject()) deal.item = RewardItem::fromJson(json["item"]);
  return deal;
}

UnansweredDiamondChange UnansweredDiamondChange::fromJson(JsonView json) {
  return {.reason = json["reason"].get<PositionId>(),
          .delta = json["delta"].get<double>(),
          .before = json["before"].get<int64_t>(),
          .deal = DiamondDeal::fromSaved(json["deal"])};
}

Json UnansweredDiamondChange::toJson() const {
  return {{"reason", reason}, {"delta", delta}, {"before", before}, {"deal", deal.toSaved()}};
}

}  // namespace sg
