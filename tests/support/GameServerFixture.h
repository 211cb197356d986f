#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "server/Server.h"
#include "server/game/GameServer.h"
#include "support/Loopback.h"
#include "support/TempDir.h"

namespace sg::server {

struct ServerReply {
  /// As on the wire: 0 is success.
  int code = 0;
  Json data;
};

/// Speaks the game's frames over a real socket, with nothing of the game behind it.
class GameClient {
 public:
  GameClient(Loopback& link, const Server& server, std::string salt, const std::string& serverPath = "pdenv");

  /// Runs the whole login chain, and answers the data of "FetchData".
  Json logIn(const std::string& udid = "device");
  /// Throws when no reply comes.
  ServerReply ask(const std::string& message, const Json& data = {});

  std::string frameOf(const std::string& message, const Json& data = {});
  /// Nothing when the server closes the socket instead.
  std::optional<ServerReply> exchange(const std::string& frame);

  std::string session;
  int64_t pid = 0;

 private:
  Loopback& link_;
  std::string salt_;
  std::unique_ptr<WebSocket> socket_;
  std::optional<std::string> received_;
  int64_t proId_ = 0;
};

/// A server for many players, with the built tables, on a virtual clock.
class GameServerFixture : public testing::Test {
 protected:
  GameServerFixture() { startServer(); }

  /// Ends the running one first, as a restart would.
  void startServer(bool isEmbedded = false);
  std::unique_ptr<GameClient> connect(const std::string& serverPath = "pdenv");
  /// A client that has logged in with this device; the first has `kFirstPid`.
  std::unique_ptr<GameClient> logIn(const std::string& udid = "device");
  GameServer& game() { return server->game(); }

  TempDir folder;
  Settings settings = Settings::load();
  Loopback link;
  std::optional<Server> server;
};

}  // namespace sg::server
