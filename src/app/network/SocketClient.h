#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "app/network/NetEvents.h"
#include "app/network/PushReceiver.h"
#include "app/network/RequestBase.h"
#include "app/network/SendResult.h"
#include "engine/base/Json.h"
#include "engine/base/Scheduler.h"

namespace sg {

class WebSocket;

/// The one connection to the game server. It signs requests and matches replies to them by number. It never
/// reconnects by itself, and a request has no time-out: it waits for its reply or for the close.
class SocketClient {
 public:
  explicit SocketClient(std::string salt);
  ~SocketClient();

  /// False within a second of the last accepted call. While a socket is held no second one is made; `onOpen`
  /// then replaces the earlier callback.
  bool connect(const std::string& url, std::function<void()> onOpen);
  /// Closes an open socket, at once. A silent close sends no `EVENT_SOCKET_CLOSE`.
  void close(bool silent = false);
  bool isOpen() const;
  /// True from an accepted connect until the close, whether or not the socket has opened yet.
  bool isHeld() const { return webSocket_ != nullptr; }

  SendResult sendGameServer(const Json& data, ResponseHandler callback, std::string_view name);
  /// Sends nothing, and answers the request with `reply` {E, F, D} a moment later.
  void sendLocalServer(const Json& data, const Json& reply, ResponseHandler callback, std::string_view name);
  /// Whether a request of this name has gone out and its handler is still to be called.
  bool isInFlight(std::string_view name) const;

  void startSendHeadbeat();
  void stopSendHeadbeat() { reqHeartbeatScheduler_.cancel(); }

  /// Outlives the connection: "Reconnect" sends it back.
  const std::optional<std::string>& getHostSesstion() const { return hostSession_; }

  PushReceiver& pushes() { return pushes_; }
  std::optional<bool> getNetDelayStatus() const { return pushes_.getNetDelayStatus(); }

 private:
  std::string create_package(const RequestBase& request, int64_t proId) const;
  void response_from_server(int64_t proId, const Json& body);
  /// A fetch is refused with `NetCode::MISSHAPEN`; any other request is dropped as if its socket had closed.
  void dropUnreadable(RequestBase& request);
  void handleLater(double delay, RequestBase request, const Json& body);
  void sendHeartbeat();

  void webSocketOpen();
  void webSocketMsg(const std::string& text);
  void webSocketError(const std::string& reason);
  void webSocketClose(bool silent);

  std::string salt_;
  std::unique_ptr<WebSocket> webSocket_;
  bool hasOpened_ = false;
  std::function<void()> conn_callback_;
  std::optional<std::string> hostSession_;

  /// The last request number used on this connection.
  int64_t session_ = 0;
  std::map<int64_t, RequestBase> callback_;
  /// When each waiting request went out, for the timings of the debug panel.
  std::map<int64_t, double> sentAt_;
  /// The names of the requests whose reply is here but is being held back.
  std::multiset<std::string, std::less<>> heldBack_;

  PushReceiver pushes_;
  Timer delayEnableConnectHandle_;
  Timer reqHeartbeatScheduler_;
  DelayedCalls lateReplies_;
};

inline SocketClient* gSocketClient = nullptr;

/// Reads a frame of the game server: the number of the request that it answers, 0 when it names none, and the
/// reply {E, F, D}, null when that can't be read.
std::pair<int64_t, Json> readServerFrame(const std::string& text);

}  // namespace sg
