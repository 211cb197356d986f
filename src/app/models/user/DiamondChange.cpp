#include "app/models/user/DiamondChange.h"

#include <nlohmann/json.hpp>

#include "common/store/ToJson.h"

namespace sg {

Json DiamondDeal::toJson() const {
  Json json = item ? item->toJson() : Json::object();
  if (level) json["level"] = *level;
  if (trainId) json["trainId"] = *trainId;
  if (gold) json["gold"] = *gold;
  if (!itemList.empty()) json["itemList"] = sg::toJson(itemList);
  return json;
}

}  // namespace sg
