#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "common/Settings.h"
#include "engine/base/FileIo.h"

namespace sg {
class Clock;
}

namespace sg::server {

class GameServer;
class HttpFaults;
class LogServer;
class ParameterServer;
class Tables;

struct ServerOptions {
  Settings settings;
  std::filesystem::path dataFolder;
  /// The built tables and "static/".
  std::filesystem::path contentFolder = executableFolder() / "server";
  std::string address = "127.0.0.1";
  /// 0 picks a free one.
  uint16_t port = 0;
  uint64_t seed = 0;
  /// False for a server of its own, which keeps many players apart.
  bool isEmbedded = true;
};

/// The local server: parameters, statistics and the game, over HTTP and WebSocket on one port. It has no
/// thread; it works while it is polled or run.
class Server {
 public:
  /// Listens at once. Throws `std::runtime_error`, with one clear line, when it cannot start.
  Server(ServerOptions options, const Clock& clock);
  ~Server();

  /// "http://HOST:PORT/"
  const std::string& url() const;
  uint16_t port() const;

  /// Does what is ready without blocking, and answers whether there was anything.
  bool poll();
  /// Serves until SIGINT or SIGTERM.
  void run();

  Tables& tables();
  ParameterServer& parameters();
  const LogServer& logs() const;
  GameServer& game();

  HttpFaults& httpFaults();
  /// A server that is down breaks off every connection, old or new. It keeps its port.
  void setDown(bool isDown);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace sg::server
