/*
 * Holds the faults that a test has set up, alters replies by them and remembers which messages
 * came in. `Connection` notes each request, takes the fault that fits and applies its effect.
 */
#include "server/game/GameFaults.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "server/http/Router.h"

namespace sg::server {
namespace {

constexpr size_t kRememberedRequests = 1000;

/// Null for a value that is to go.
Json spoilValue(const Json& value, GameFault::Effect effect) {
  // With `WrongTypes`, {"a": 5, "b": [true, null]} becomes {"a": "5", "b": ["true", []]}; with
  // `DropFields` only {"b": []} is left.
  if (value.is_object()) {
    Json spoilt = Json::object();
    for (const auto& [key, member] : value.items()) {
      if (Json changed = spoilValue(member, effect); !changed.is_null()) spoilt[key] = std::move(changed);
    }
    return spoilt;
  }
  if (value.is_array()) {
    Json spoilt = Json::array();
    for (const Json& element : value) {
      if (Json changed = spoilValue(element, effect); !changed.is_null())
        spoilt.push_back(std::move(changed));
    }
    return spoilt;
  }
  if (effect != GameFault::Effect::WrongTypes) return nullptr;
  if (value.is_number()) return value.dump();
  if (value.is_string()) return 1;
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  return Json::array();
}

}  // namespace

Json GameFaults::spoil(const Json& data, GameFault::Effect effect) {
  if (effect != GameFault::Effect::DropFields && effect != GameFault::Effect::WrongTypes) return data;
  return spoilValue(data, effect);
}

Json GameFaults::patch(Json data, const Json& changes) {
  // A JSON merge patch replaces a list as a whole, not element by element.
  data.merge_patch(changes);
  return data;
}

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
  // At 1000 entries the oldest makes room, so `countRequests` never exceeds 1000.
  if (requests_.size() == kRememberedRequests) requests_.pop_front();
  requests_.emplace_back(message);
}

std::optional<GameFault> GameFaults::takeFault(std::string_view message) {
  // The fault added first wins, so an early one with an empty message hides those after it.
  const auto hit = std::ranges::find_if(
      faults_, [&](const GameFault& fault) { return fault.message.empty() || fault.message == message; });
  if (hit == faults_.end()) return std::nullopt;

  // Copied first, because erasing invalidates `hit`. With `times` at 2, the first hit leaves 1,
  // the second leaves 0 and removes the fault, and the third request goes through.
  GameFault fault = *hit;
  if (hit->times && --*hit->times <= 0) faults_.erase(hit);
  return fault;
}

}  // namespace sg::server
