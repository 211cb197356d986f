#pragma once

#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/user/UserManager.h"
#include "server/Server.h"
#include "server/params/Tables.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {

/// A journey on the home screen.
class HomeJourney : public Journey {
 protected:
  static GameManager& game() { return gMgr->getGameManager(); }
  static double gold() { return gMgr->getUserManager().getUserGold(); }

  /// Starts at home with no popup open, and no airdrops to disturb the seats.
  void startWith(Veteran veteran) {
    player.startPlaying(asVeteran(std::move(veteran)));
    game().airdrops().stopLandEggHandle();
  }

  /// The same, on a server whose table has these rows.
  void startWith(Veteran veteran, server::Tables::Set set, std::string_view table, std::string_view rows) {
    player.startPlaying([&](server::Server& host) {
      host.tables().replace(set, table, parseJson(rows));
      asVeteran(veteran)(host);
    });
  }

  /// 0 for an empty seat.
  int levelOn(int seatId) const {
    const GunPtr gun = player.gunOn(seatId);
    return gun ? gun->level : 0;
  }

  /// Plays on, closing whatever pops up, until the condition holds.
  bool playUntil(const std::function<bool()>& condition, int seconds) {
    for (int waited = 0; waited < seconds; ++waited) {
      if (player.waitFor(condition, 1)) return true;
      player.dismissPopups();
    }
    return false;
  }
};

}  // namespace sg
