#pragma once

#include <functional>
#include <string>

#include "app/models/ManagerRegistry.h"
#include "app/models/user/UserManager.h"
#include "app/network/SocketClient.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "engine/widgets/Widget.h"
#include "server/Server.h"
#include "server/game/GameServer.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {

class RedPacketJourney : public Journey {
 protected:
  using Effect = server::GameFault::Effect;

  /// Starts as a veteran whose record on the server has been changed further, with no popup in the way.
  void start(Veteran veteran = {}, const std::function<void(server::Player&)>& change = {}) {
    player.start([&](server::Server& host) {
      asVeteran(veteran)(host);
      if (change) host.game().editPlayer(change);
    });
    player.wait(1);
    while (alertRoot().isExistsAlert()) {
      alertRoot().popAllAlertLayer();
      player.wait(1);
    }
  }

  server::GameServer& game() { return player.server().game(); }
  /// The server's balance, as the screens write it.
  std::string balance() { return getCurrencyStr(game().player().amount); }
  bool isEnabled(std::string_view button) const {
    return dynamic_cast<Widget&>(*screen::find(button)).isEnabled();
  }
  /// Leaves the player as after choosing to play alone.
  void goOffline() { gSocketClient->close(/*silent=*/true); }

  void look(std::string_view name) {
    player.wait(0.6);
    player.snapshot(name);
  }
};

}  // namespace sg
