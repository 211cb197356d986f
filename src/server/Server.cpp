/*
 * Puts the local server together and passes the public calls on to its parts. The constructor
 * makes sure of the data folder and then builds `Parts`, where the services share one context and
 * one router, and the listener brings requests to that router. Nothing is served until `poll` or
 * `run` is called.
 */
#include "server/Server.h"

#include <stdexcept>
#include <utility>

#include <unistd.h>

#include "engine/base/Random.h"
#include "server/Context.h"
#include "server/game/GameServer.h"
#include "server/http/HttpFaults.h"
#include "server/http/PortListener.h"
#include "server/http/Router.h"
#include "server/params/LogServer.h"
#include "server/params/ParameterServer.h"
#include "server/params/Tables.h"

namespace sg::server {

struct Server::Parts {
  Parts(ServerOptions given, const Clock& time) : options(std::move(given)), clock(time) {}
  /// The sessions end first, while the services that they belong to are still there.
  ~Parts() { listener.setDown(true); }

  // The order of these members matters: they are built from the top down and destroyed from the
  // bottom up. `context` refers to the settings, random numbers and tables above it, and the
  // services take `context`, `router` and `url`.
  ServerOptions options;
  const Clock& clock;
  Random random{options.seed};
  Tables tables{options.contentFolder, options.dataFolder};
  Context context{options.settings, clock, random, tables, options.dataFolder, options.isEmbedded};

  Router router;
  HttpFaults httpFaults;
  PortListener listener{options.address, options.port, router, httpFaults, clock};
  std::string url = listener.url();

  ParameterServer parameters{context, options.contentFolder, url, router};
  LogServer logs{context, router};
  GameServer game{context, router};
};

Server::Server(ServerOptions options, const Clock& clock) {
  // Checked before `Parts` opens the port, and before `options` is moved from.
  if (!createFolders(options.dataFolder) || ::access(options.dataFolder.c_str(), W_OK) != 0) {
    throw std::runtime_error("cannot write to " + options.dataFolder.string());
  }
  parts_ = std::make_unique<Parts>(std::move(options), clock);
}

// Defaulted here because `Parts` is incomplete in the header, where `std::unique_ptr` could not
// delete it.
Server::~Server() = default;

const std::string& Server::url() const {
  return parts_->url;
}

uint16_t Server::port() const {
  return parts_->listener.port();
}

bool Server::poll() {
  return parts_->listener.poll();
}

void Server::run() {
  parts_->listener.run();
}

Tables& Server::tables() {
  return parts_->tables;
}

ParameterServer& Server::parameters() {
  return parts_->parameters;
}

const LogServer& Server::logs() const {
  return parts_->logs;
}

GameServer& Server::game() {
  return parts_->game;
}

HttpFaults& Server::httpFaults() {
  return parts_->httpFaults;
}

void Server::setDown(bool isDown) {
  parts_->listener.setDown(isDown);
}

}  // namespace sg::server
