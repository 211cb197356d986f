#include "app/network/SocketClient.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/configs/BuildConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/login/LoginManager.h"
#include "app/network/NetCode.h"
#include "app/network/SocketRequestTimes.h"
#include "app/utils/Log.h"
#include "app/utils/MsgManager.h"
#include "app/utils/XKTime.h"
#include "common/SocketRequest.h"
#include "engine/base/Clock.h"
#include "engine/net/Network.h"

namespace sg {
namespace {

constexpr double kConnectInterval = 1;
constexpr double kHeartbeatInterval = 10;
constexpr double kLocalReplyDelay = 0.1;

SocketLoss currentLoss() {
  return {.isLogin = gMgr->getLoginManager().getIsLogin()};
}

/// Whether a balance that a reply carries is one: for the diamonds and the money a whole number from 0 that
/// an `int64_t` holds, for the gold any number from 0; the text of one will do.
bool isBalance(JsonView value, std::string_view field) {
  const auto number = value.as<double>();
  if (!number || *number < 0) return false;
  return field == "gold" || (std::trunc(*number) == *number && value.as<int64_t>());
}

/// The first balance of a success that is there but is no balance. Taken for 0, left out or shown as it is,
/// it would pass for what the server has.
std::optional<std::string> findUnreadableBalance(const Json& body) {
  const JsonView reply = body;
  if (reply["E"].as<int>() != 0) return std::nullopt;
  for (const std::string_view part : {"", "player"}) {
    const JsonView holder = part.empty() ? reply["D"] : reply["D"][part];
    for (const std::string_view field : {"diamond", "amount", "gold"}) {
      const JsonView value = holder[field];
      if (!value.present() || isBalance(value, field)) continue;
      return part.empty() ? std::string(field) : fmt::format("{}.{}", part, field);
    }
  }
  return std::nullopt;
}

/// A fetch changes nothing on the server, so a reply to it that cannot be read is a failure, which its
/// handler says. Any other request may have done its work, and its reply counts as lost.
bool isFetch(std::string_view name) {
  return name.starts_with("Fetch");
}

}  // namespace

SocketClient::SocketClient(std::string salt) : salt_(std::move(salt)), pushes_([this] { close(); }) {}

SocketClient::~SocketClient() = default;

bool SocketClient::connect(const std::string& url, std::function<void()> onOpen) {
  if (delayEnableConnectHandle_.active()) {
    print_socket("only one connect a second is allowed");
    return false;
  }
  delayEnableConnectHandle_ = gScheduler->after(kConnectInterval, [] {});
  pushes_.stopWatchdog();
  conn_callback_ = std::move(onOpen);

  if (!webSocket_) {
    hasOpened_ = false;
    webSocket_ = gNetwork->openSocket(url, {.onOpen = [this] { webSocketOpen(); },
                                            .onMessage = [this](const auto& text) { webSocketMsg(text); },
                                            .onError = [this](const auto& reason) { webSocketError(reason); },
                                            .onClose = [this] { webSocketClose(/*silent=*/false); }});
  }
  return true;
}

void SocketClient::close(bool silent) {
  if (!isOpen()) return;
  webSocket_->close();
  webSocketClose(silent);
}

bool SocketClient::isOpen() const {
  return webSocket_ && webSocket_->isOpen();
}

SendResult SocketClient::sendGameServer(const Json& data, ResponseHandler callback, std::string_view name) {
  if (name.empty()) return kIncompleteRequest;
  if (!isOpen()) return SendResult::refused("网络未连接无法请求");
  if (!data.is_null() && !data.is_object()) return SendResult::refused("package为空");

  const int64_t proId = ++session_;
  const RequestBase& request = callback_.try_emplace(proId, data, std::move(callback), name).first->second;
  // Only names and codes are logged: the data hold sessions, tickets and identity numbers.
  print_socket("--> {} #{}", name, proId);
  if (!kIsRelease) sentAt_[proId] = gClock->steadyTime();
  webSocket_->send(create_package(request, proId));
  return {};
}

void SocketClient::sendLocalServer(const Json& data, const Json& reply, ResponseHandler callback,
                                   std::string_view name) {
  handleLater(kLocalReplyDelay, RequestBase(data, std::move(callback), name), reply);
}

bool SocketClient::isInFlight(std::string_view name) const {
  return heldBack_.contains(name) || std::ranges::any_of(callback_, [&](const auto& waiting) {
           return waiting.second.getName() == name;
         });
}

void SocketClient::startSendHeadbeat() {
  if (reqHeartbeatScheduler_.active()) return;
  reqHeartbeatScheduler_ = gScheduler->every(kHeartbeatInterval, [this] { sendHeartbeat(); });
  sendHeartbeat();
}

void SocketClient::sendHeartbeat() {
  if (!webSocket_ || !webSocket_->send("ping")) stopSendHeadbeat();
}

std::string SocketClient::create_package(const RequestBase& request, int64_t proId) const {
  const std::string body = request.getRequestBody();
  const int64_t tp = XKTime::GetCurrentTime();
  return socketRequestFrame(body, tp, proId, hostSession_, salt_);
}

void SocketClient::webSocketMsg(const std::string& text) {
  if (text == "pong") return print_socket("pong");
  const auto [proId, body] = readServerFrame(text);
  response_from_server(proId, body);
}

void SocketClient::response_from_server(int64_t proId, const Json& body) {
  auto waiting = callback_.extract(proId);
  if (!waiting) return print_socket("dropped a frame that answers no waiting request");

  RequestBase& request = waiting.mapped();
  if (const auto sent = sentAt_.extract(proId))
    recordSocketRequestTime(request.getName(), gClock->steadyTime() - sent.mapped());
  if (!body.is_object()) {
    print_socket("<-- {} #{} is unreadable", request.getName(), proId);
    return dropUnreadable(request);
  }
  // The wallet keeps what it had, and reads its balances again as it does after a lost reply.
  if (const auto field = findUnreadableBalance(body)) {
    print_socket("<-- {} #{} is unreadable: its {} is no balance of the wallet", request.getName(), proId,
                 *field);
    return dropUnreadable(request);
  }
  print_socket("<-- {} #{} E {}", request.getName(), proId, JsonView(body)["E"].text());

  if (request.getName() == "Auth" || request.getName() == "Reconnect") {
    JsonView(body)["D"]["session"].readInto(hostSession_);
  }
  if (const double delay = testNetDelay(); delay > 0) {
    handleLater(delay, std::move(request), body);
  } else {
    request.handleResponse(body);
  }
}

void SocketClient::dropUnreadable(RequestBase& request) {
  if (!isFetch(request.getName())) return sendMsg(kEventRequestDropped, {request.getName()});
  request.handleResponse(Json{{"E", NetCode::MISSHAPEN}});
}

void SocketClient::handleLater(double delay, RequestBase request, const Json& body) {
  const auto mark = heldBack_.insert(request.getName());
  lateReplies_.after(delay, [this, mark, request = std::move(request), body]() mutable {
    heldBack_.erase(mark);
    request.handleResponse(body);
  });
}

void SocketClient::webSocketOpen() {
  hasOpened_ = true;
  // A copy, since the callback may close the socket.
  if (const auto onOpen = conn_callback_) onOpen();
}

/// A connection that breaks off is not one that could not be made: its close follows, and starts the
/// reconnection.
void SocketClient::webSocketError(const std::string& reason) {
  print_socket("error: {}", reason);
  if (!hasOpened_) sendMsg(EVENT_SOCKET_CONNECT_FAIL, currentLoss());
}

void SocketClient::webSocketClose(bool silent) {
  print_socket("closed");
  webSocket_.reset();
  conn_callback_ = nullptr;
  session_ = 0;
  sentAt_.clear();
  stopSendHeadbeat();

  const auto dropped = std::exchange(callback_, {});
  for (const auto& [proId, request] : dropped) sendMsg(kEventRequestDropped, {request.getName()});
  if (!silent) sendMsg(EVENT_SOCKET_CLOSE, currentLoss());
}

std::pair<int64_t, Json> readServerFrame(const std::string& text) {
  const Json parsed = parseJson(text);
  const JsonView package = parsed;
  return {package["proId"].get<int64_t>(), parseJson(package["body"].text())};
}

}  // namespace sg
