/*
 * Maps each message to its handler, and builds the reply to "FetchData" from the parts that
 * features have registered.
 */
#include "server/game/Handlers.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace sg::server {

void Handlers::on(const std::string& message, Handler handler) {
  // `emplace` keeps the first entry and reports the second, so a name used twice throws instead of
  // being lost.
  if (!handlers_.emplace(message, std::move(handler)).second)
    throw std::logic_error("two handlers: " + message);
}

void Handlers::onFetchData(const std::string& part, PartWriter writer) {
  if (!partWriters_.emplace(part, std::move(writer)).second) throw std::logic_error("two parts: " + part);
}

Answer Handlers::answer(std::string_view message, Call& call) const {
  if (message == kFetchData) {
    Json parts;
    // The writers share one call, so a change one makes to a player is visible to those after it.
    for (const auto& [name, write] : partWriters_) parts[name] = write(call);
    return parts;
  }
  const auto handler = handlers_.find(message);
  return handler == handlers_.end() ? refuse(code::kUnknownMessage) : handler->second(call);
}

std::vector<std::string> Handlers::messages() const {
  std::vector<std::string> names;
  for (const auto& entry : handlers_) names.push_back(entry.first);
  return names;
}

void Handlers::welcome(Call& call) const {
  for (const Hook& hook : newPlayerHooks_) hook(call);
}

}  // namespace sg::server
