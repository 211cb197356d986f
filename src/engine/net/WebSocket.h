#pragma once

#include <functional>
#include <string>

namespace sg {

/// Any of these may be left empty, and any may drop the socket.
struct WebSocketHandlers {
  std::function<void()> onOpen;
  std::function<void(const std::string& text)> onMessage;
  /// The connection could not be made or broke off. `onClose` always follows.
  std::function<void(const std::string& reason)> onError;
  /// Comes exactly once, and last.
  std::function<void()> onClose;
};

/// A WebSocket connection. Dropping it closes the connection, and no handler runs any more.
class WebSocket {
 public:
  enum class State { Connecting, Open, Closing, Closed };

  virtual ~WebSocket() = default;

  virtual State getState() const = 0;
  bool isOpen() const { return getState() == State::Open; }

  /// Sends one text frame. False, and nothing is sent, unless the socket is open.
  virtual bool send(std::string text) = 0;
  /// What was sent still goes out, nothing more comes in, and `onClose` runs at the next poll.
  virtual void close() = 0;
};

}  // namespace sg
