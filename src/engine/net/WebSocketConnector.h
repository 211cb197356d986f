#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/net/Network.h"
#include "engine/net/WebSocket.h"

namespace sg {

class Clock;
class WebSocketWires;

/// The WebSocket half of `Network`: it keeps each socket's state and time limit, and calls its handlers.
class WebSocketConnector {
 public:
  WebSocketConnector(const Clock& clock, NetworkOptions options);
  ~WebSocketConnector();

  std::unique_ptr<WebSocket> open(const std::string& url, WebSocketHandlers handlers);
  bool poll();

 private:
  class Connection;
  class Handle;

  const Clock& clock_;
  NetworkOptions options_;
  std::unique_ptr<WebSocketWires> wires_;
  std::vector<std::shared_ptr<Connection>> connections_;
};

}  // namespace sg
