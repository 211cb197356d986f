/*
 * Holds the tables that map a method and path to a handler, and a path to a WebSocket handler, and
 * decodes form fields for the handlers. Registering a path again replaces its handler.
 */
#include "server/http/Router.h"

#include <utility>

#include "engine/base/Reversed.h"
#include "engine/base/Strings.h"

namespace sg::server {

Response Response::json(const Json& value) {
  return {.contentType = "application/json", .body = toJsonText(value)};
}

Response Response::bytes(std::string body) {
  return {.contentType = "application/octet-stream", .body = std::move(body)};
}

Response Response::error(int status) {
  return {.status = status};
}

std::map<std::string, std::string> parseForm(std::string_view text) {
  std::map<std::string, std::string> fields;
  // Splitting and the plus signs come before percent-decoding, so encoded characters survive as
  // data: a=1%2B2+3 gives "1+2 3". A part without an equals sign is dropped, and the last of
  // several equal names wins.
  for (const std::string& pair : split(replaceAll(text, "+", " "), "&")) {
    const size_t equals = pair.find('=');
    if (equals != std::string::npos)
      fields[urlDecode(pair.substr(0, equals))] = urlDecode(pair.substr(equals + 1));
  }
  return fields;
}

void Router::get(const std::string& path, Handler handler) {
  handlersByMethod_["GET"][path] = std::move(handler);
}

void Router::post(const std::string& path, Handler handler) {
  handlersByMethod_["POST"][path] = std::move(handler);
}

void Router::socket(const std::string& path, SocketHandler handler) {
  socketHandlers_[path] = std::move(handler);
}

Response Router::answer(const Request& request) const {
  const auto handlers = handlersByMethod_.find(request.method);
  // Only a method without any routes gets 405; a path known under another method gets 404.
  if (handlers == handlersByMethod_.end()) return Response::error(kStatusMethodNotAllowed);
  // A folder sorts before all that lies below it, so going backwards meets the closest route first.
  for (const auto& [path, handler] : reversed(handlers->second)) {
    if (path.ends_with('/') ? request.path.starts_with(path) : request.path == path) return handler(request);
  }
  return Response::error(kStatusNotFound);
}

const Router::SocketHandler* Router::findSocket(const std::string& path) const {
  const auto found = socketHandlers_.find(path);
  // Matches the exact path only. The pointer stays valid when other routes are added, as map
  // entries do not move.
  return found == socketHandlers_.end() ? nullptr : &found->second;
}

}  // namespace sg::server
