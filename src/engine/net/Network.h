#pragma once

#include <memory>
#include <string>

#include "engine/net/Http.h"
#include "engine/net/WebSocket.h"

namespace sg {

class Clock;
class HttpTransfers;
class WebSocketConnector;

struct NetworkOptions {
  /// A PEM file of the authorities to trust in place of the system's.
  std::string trustedCertificates;
  /// Seconds that a WebSocket may take to open.
  double connectTimeout = 20;
};

/// The HTTP(S) and WebSocket clients. Nothing blocks, certificates are verified, and callbacks run only
/// inside `poll`: never inside the call that asked for them.
class Network {
 public:
  explicit Network(const Clock& clock, const NetworkOptions& options = {});
  ~Network();

  /// `callback` runs exactly once, whatever goes wrong, unless the call is dropped first.
  HttpCall send(const HttpRequest& request, HttpCallback callback);
  HttpCall get(std::string url, HttpCallback callback);

  /// Connects to a "ws://" or "wss://" address. Never null: a bad address ends in `onError` and `onClose`.
  [[nodiscard]] std::unique_ptr<WebSocket> openSocket(const std::string& url, WebSocketHandlers handlers);

  /// Does what is ready and answers whether there was anything.
  bool poll();

 private:
  std::unique_ptr<HttpTransfers> http_;
  std::unique_ptr<WebSocketConnector> sockets_;
};

inline Network* gNetwork = nullptr;

}  // namespace sg
