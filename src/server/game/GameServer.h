#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "server/Context.h"
#include "server/game/GameFaults.h"
#include "server/game/Handlers.h"
#include "server/game/Platform.h"
#include "server/game/Realm.h"
#include "server/http/Router.h"
#include "server/store/Player.h"

namespace sg::server {

/// Serves the game's socket and the platform's services on every server path.
class GameServer {
 public:
  GameServer(const Context& context, Router& router);

  // For tests in the same process. The players are those of the production path; the embedded server's one
  // player is there even before the first login.
  GameFaults& faults() { return faults_; }
  const SmsService& sms() const { return sms_; }
  Player player(int64_t pid = kFirstPid);
  void editPlayer(const std::function<void(Player&)>& change, int64_t pid = kFirstPid);

 private:
  Context context_;
  Handlers handlers_ = allFeatures();
  GameFaults faults_;
  SmsService sms_{context_};
  std::map<std::string, Realm> realms_;
};

}  // namespace sg::server
