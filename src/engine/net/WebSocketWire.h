#pragma once

#include <deque>
#include <memory>
#include <string>

namespace sg {

/// The protocol side of one WebSocket: it moves bytes and queues what happened, and calls nobody.
class WebSocketWire {
 public:
  struct Event {
    enum class Kind { Opened, Message, Failed, Closed };

    Kind kind;
    std::string text;
  };

  virtual ~WebSocketWire() = default;

  virtual void send(std::string text) = 0;
  /// Sends what is queued, then takes leave of the peer.
  virtual void close() = 0;
  /// Breaks the connection off and queues `Failed` and `Closed`.
  virtual void fail(const std::string& reason) = 0;
  virtual bool hasEnded() const = 0;

  std::deque<Event> events;
};

/// Makes wires and runs their input and output. It must outlive them.
class WebSocketWires {
 public:
  explicit WebSocketWires(std::string trustedCertificates);
  ~WebSocketWires();

  std::shared_ptr<WebSocketWire> connect(const std::string& address);
  bool poll();

 private:
  struct Io;
  std::unique_ptr<Io> io_;
};

}  // namespace sg
