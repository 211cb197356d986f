/*
 * Gives the login and connection tests short ways to the game's managers, its alerts and the game
 * server's faults. The managers are looked up at each call, so the accessors still hold after a
 * restart, but they need a running game because gMgr is not checked.
 */
#pragma once

#include <algorithm>
#include <string>

#include "app/models/ManagerRegistry.h"
#include "app/models/login/LoginManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/AppBase.h"
#include "server/Server.h"
#include "server/game/GameServer.h"
#include "server/http/HttpFaults.h"
#include "server/params/LogServer.h"
#include "support/Journey.h"

namespace sg {

using Effect = server::GameFault::Effect;

/// A journey that meddles with the game server.
class LoginJourney : public Journey {
 protected:
  static constexpr const char* kLeftButton = "NormalAlertLayer/btnLeft";
  static constexpr const char* kRightButton = "NormalAlertLayer/btnRight";

  static LoginManager& login() { return gMgr->getLoginManager(); }
  static UserManager& user() { return gMgr->getUserManager(); }
  server::GameServer& game() { return player.server().game(); }
  server::GameFaults& faults() { return game().faults(); }

  // The login sends its first request on its own, so a fault meant for it has to be in place
  // before the game starts.
  void launchWith(const server::GameFault& fault) {
    player.launch([&](server::Server& server) { server.game().faults().add(fault); });
  }
  // Before the application exists there is no alert, so waiting may begin during the launch.
  static bool showsAlert(AlertId id) { return app && app->isAlertOpen(id); }
  int countEvents(const std::string& ending) {
    return std::ranges::count_if(player.server().logs().eventLines(),
                                 [&](const std::string& line) { return line.ends_with(ending); });
  }
  bool waitForAlert(AlertId id, double seconds = Player::kPatience) {
    return player.waitFor([id] { return showsAlert(id); }, seconds);
  }
};

}  // namespace sg
