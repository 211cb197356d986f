/*
 * Turns a gun record into JSON for the save and back. The two directions must agree on the key
 * "blood", which holds the status instead when the gun is a red box.
 */
#include "app/models/game/GunData.h"

#include <nlohmann/json.hpp>

namespace sg {

// The picture is taken from the level, whatever the save says.
GunData GunData::fromJson(JsonView json) {
  const int level = json["level"].get(0);
  GunData gun{.id = json["id"].get<int64_t>(),
              .type = json["type"].get(1),
              .level = level,
              .picId = level,
              .speed = json["speed"].get(0),
              .blood = json["blood"].get(0.0),
              .maxBlood = json["maxBlood"].get(0.0),
              .seatId = json["seatId"].get(0),
              .attack = json["attack"].get(0.0),
              .state = json["state"].get(GunState::kActive),
              .quality = json["quality"].get(0),
              .crit = json["crit"].get(0),
              .newFlag = json["newFlag"].get(0) == 1};
  // `state` has to be read before this, since it decides what the number means. An accepted red
  // box is saved with "blood" 2, which becomes `kAccepted` here.
  if (gun.isRedBox()) json["blood"].readInto(gun.status);
  return gun;
}

Json GunData::toJson() const {
  Json json{{"id", id},         {"type", type},   {"level", level},       {"picId", picId},
            {"speed", speed},   {"blood", blood}, {"maxBlood", maxBlood}, {"seatId", seatId},
            {"attack", attack}, {"state", state}, {"quality", quality},   {"crit", crit}};
  // Replaces the blood written just above, so a red box's own blood is not saved.
  if (isRedBox()) json["blood"] = status;
  if (newFlag) json["newFlag"] = 1;
  // Saved as they stand; the next load takes the offer back all the same.
  if (superLevel) json["superLevel"] = *superLevel;
  if (superType) json["superType"] = *superType;
  if (superPicId) json["superPicId"] = *superPicId;
  return json;
}

}  // namespace sg
