/*
 * Turns a veteran's values into a function that writes them into the player's record on the server
 * it is given.
 */
#include "support/Veteran.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "server/Server.h"
#include "server/game/GameServer.h"
#include "server/game/features/CloudCopyState.h"
#include "server/game/features/RedBoxState.h"

namespace sg {

tools::Driver::ServerPreparation asVeteran(Veteran veteran) {
  // Captured by value, since the function runs after this call has returned.
  return [veteran](server::Server& host) {
    Json guns = Json::array();
    for (const int level : veteran.guns) guns.push_back({{"lv", level}});

    host.game().editPlayer([&](server::Player& record) {
      // Needs at least one gun. Guns of 12, 7 and 7 give level 12.
      record.level = std::ranges::max(veteran.guns);
      record.diamond = veteran.diamonds;
      record.amount = veteran.amount;
      record.newAmountFlag = 1;
      record.state<server::RedBoxState>().owned = veteran.redBoxes;

      auto& copy = record.state<server::CloudCopyState>();
      copy.gold = veteran.gold;
      copy.stageId = veteran.stage;
      // The list is kept as JSON text, in seat order: [{"lv":12},{"lv":7},{"lv":7}].
      copy.gunList = toJsonText(guns);
    });
  };
}

}  // namespace sg
