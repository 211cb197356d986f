/*
 * Plays a client against a server in the same process. A message becomes a frame, goes out over a
 * WebSocket on the loopback address, and the link polls both sides in turn until a reply arrives
 * or the socket closes. One slot holds the latest text received, so requests go one at a time.
 * Logging in stores the session that later frames are made with.
 */
#include "support/GameServerFixture.h"

#include <utility>

#include <fmt/format.h>

#include "common/SocketRequest.h"

namespace sg::server {

GameClient::GameClient(Loopback& link, const Server& server, std::string salt, const std::string& serverPath)
    : link_(link), salt_(std::move(salt)) {
  const std::string url =
      fmt::format("ws://127.0.0.1:{}{}", server.port(), routeOf(serverPath, kGameSocketName));
  socket_ =
      link_.network.openSocket(url, {.onMessage = [this](const std::string& text) { received_ = text; }});
  link_.waitUntil([this] { return socket_->isOpen(); });
}

Json GameClient::logIn(const std::string& udid) {
  // The "Auth" frame is built before this assignment and so carries the previous session, empty on
  // a new client.
  session = ask("Auth", {{"t", 0}, {"udid", udid}}).data.at("session");
  ask("Switch");
  const Json data = ask("FetchData").data;
  pid = data.at("player").at("pid");
  return data;
}

ServerReply GameClient::ask(const std::string& message, const Json& data) {
  return exchange(frameOf(message, data)).value();
}

std::string GameClient::frameOf(const std::string& message, const Json& data) {
  const std::string body = toJsonText({{"F", message}, {"D", data.is_null() ? Json::object() : data}});
  const int64_t tp = link_.clock.now();
  // Rises for every frame built, sent or not, so two frames of one client never share a number.
  ++proId_;
  return socketRequestFrame(body, tp, proId_, session, salt_);
}

std::optional<ServerReply> GameClient::exchange(const std::string& frame) {
  // Emptied first, or the wait below would end at once on the previous reply.
  received_.reset();
  socket_->send(frame);
  link_.waitUntil([this] { return received_ || !socket_->isOpen(); });
  if (!received_) return std::nullopt;
  if (received_ == "pong") return ServerReply{};

  // The reply is JSON whose "body" is again JSON written as text, hence the two parses.
  const Json body = parseJson(parseJson(*received_).at("body").get<std::string>());
  return ServerReply{.code = body.at("E"), .data = body.at("D")};
}

void GameServerFixture::startServer(bool isEmbedded) {
  server.emplace(ServerOptions{.settings = settings, .dataFolder = folder.path(), .isEmbedded = isEmbedded},
                 link.clock);
  link.pollPeer = [this] { return server->poll(); };
}

std::unique_ptr<GameClient> GameServerFixture::connect(const std::string& serverPath) {
  return std::make_unique<GameClient>(link, *server, settings.socketSalt, serverPath);
}

std::unique_ptr<GameClient> GameServerFixture::logIn(const std::string& udid) {
  auto client = connect();
  client->logIn(udid);
  return client;
}

}  // namespace sg::server
