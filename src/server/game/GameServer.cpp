/*
 * Sets up one realm for each server path and binds its socket and login routes to it, while
 * handlers, faults and the SMS service are shared by both paths.
 */
#include "server/game/GameServer.h"

#include <memory>

#include "server/game/Connection.h"

namespace sg::server {

GameServer::GameServer(const Context& context, Router& router) : context_(context) {
  for (const std::string serverPath : kServerPaths) {
    // The routes below keep this reference, which stays valid because a map never moves its
    // entries.
    Realm& realm = realms_.try_emplace(serverPath, context_, handlers_, serverPath).first->second;
    router.socket(routeOf(serverPath, kGameSocketName), [this, &realm](Socket& socket) {
      return std::make_unique<Connection>(socket, realm, faults_);
    });
    router.post(routeOf(serverPath, kAuthName),
                [&realm](const Request& request) { return checkTicket(realm, request); });
  }
  router.post(kSmsRoute, [this](const Request& request) { return sms_.receive(request); });
  router.post(kShareLinkRoute, [this](const Request& request) { return makeShareLink(context_, request); });
  router.get(kShareLinkRoute, showInvitation);
}

Player GameServer::player(int64_t pid) {
  Player copy;
  // Goes through `editPlayer` but only copies, so changing the result changes nothing in the
  // realm.
  editPlayer([&](const Player& player) { copy = player; }, pid);
  return copy;
}

void GameServer::editPlayer(const std::function<void(Player&)>& change, int64_t pid) {
  realms_.at(kServerPaths.front()).edit(pid, change);
}

}  // namespace sg::server
