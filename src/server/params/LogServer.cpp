/*
 * Receives statistics batches on each server path, checks their envelope against the salt and
 * keeps the latest event lines.
 */
#include "server/params/LogServer.h"

#include <nlohmann/json.hpp>

#include "common/LogServerEnvelope.h"
#include "common/Settings.h"

namespace sg::server {
namespace {

constexpr size_t kKeptEvents = 2000;
constexpr size_t kKeptLineSize = 2000;
constexpr int kBadSign = 1;

}  // namespace

LogServer::LogServer(const Context& context, Router& router) : salt_(context.settings.logSalt) {
  for (const char* path : kServerPaths) {
    // The handler captures this object, which must therefore live as long as the router may call
    // it.
    router.post(routeOf(path, kLogName), [this](const Request& request) { return receive(request); });
  }
}

Response LogServer::receive(const Request& request) {
  const auto envelope = LogServerEnvelope::open(request.body, salt_);
  if (!envelope) return Response::json({{"E", kBadSign}});

  const Json batch = parseJson(envelope->body);
  for (const JsonView line : JsonView(batch)["events"].items()) {
    // Dropping the oldest line first holds the deque at 2000, so one large batch can push out
    // everything before it.
    if (eventLines_.size() == kKeptEvents) eventLines_.pop_front();
    eventLines_.push_back(line.text().substr(0, kKeptLineSize));
  }
  return Response::json({{"E", 0}});
}

}  // namespace sg::server
