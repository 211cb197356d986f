#include "server/game/GameFaults.h"

#include <algorithm>

#include "server/http/Router.h"

namespace sg::server {
namespace {

constexpr size_t kRememberedRequests = 1000;

}  // namespace

void GameFaults::dropSockets() {
  for (Socket* socket : sockets_) socket->drop();
}

void GameFaults::sendFrame(const std::string& text) {
  for (Socket* socket : sockets_) socket->send(text);
}

int GameFaults::countRequests(std::string_view message) const {
  return static_cast<int>(std::ranges::count(requests_, message));
}

void GameFaults::noteRequest(std::string_view message) {
  if (requests_.size() == kRememberedRequests) requests_.pop_front();
  requests_.emplace_back(message);
}

std::optional<GameFault> GameFaults::takeFault(std::string_view message) {
  const auto hit = std::ranges::find_if(
      faults_, [&](const GameFault& fault) { return fault.message.empty() || fault.message == message; });
  if (hit == faults_.end()) return std::nullopt;

  GameFault fault = *hit;
  if (hit->times && --*hit->times <= 0) faults_.erase(hit);
  return fault;
}

}  // namespace sg::server
