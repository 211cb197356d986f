/*
 * Turns the event queue of each wire into handler calls and keeps the state that the owner sees.
 * `open` stores a connection and returns a handle with a weak reference to it; `poll` first runs
 * the input and output of the wires, then delivers what they queued, then drops the connections
 * that are over. A socket can be closed for its owner while its wire is still taking leave of the
 * peer, so a connection may outlast its handle.
 */
#include "engine/net/WebSocketConnector.h"

#include <optional>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/Diagnostics.h"
#include "engine/net/WebSocketWire.h"

namespace sg {
namespace {

using State = WebSocket::State;
using Event = WebSocketWire::Event;

/// How long a socket that was closed here waits, unseen, for the peer's answer.
constexpr double kCloseTimeout = 2;

}  // namespace

class WebSocketConnector::Connection {
 public:
  Connection(const Clock& clock, std::shared_ptr<WebSocketWire> wire, WebSocketHandlers handlers,
             double timeout)
      : clock_(clock),
        wire_(std::move(wire)),
        handlers_(std::move(handlers)),
        deadline_(clock.steadyTime() + timeout) {}

  State state() const { return state_; }
  bool isOver() const { return state_ == State::Closed && wire_->hasEnded(); }

  bool send(std::string text) {
    if (state_ != State::Open) return false;
    // The wire may have ended while the event that says so is still queued; the text is then
    // dropped.
    if (!wire_->hasEnded()) wire_->send(std::move(text));
    return true;
  }

  void close() {
    if (state_ == State::Closing || state_ == State::Closed) return;
    state_ = State::Closing;
    deadline_ = clock_.steadyTime() + kCloseTimeout;
    wire_->close();
    // Replaces whatever was queued, including a `Closed` that the wire has just added, so
    // undelivered messages are dropped and `onClose` runs once.
    wire_->events = {{Event::Kind::Closed}};
  }

  /// The owner has let go, perhaps from inside a handler, so the handlers stay but are never called again.
  void abandon() {
    close();
    state_ = State::Closed;
  }

  /// Answers whether there was anything to tell.
  bool deliverEvents() {
    // Queued events win over the time limit. With a limit of 20 set at 100, an empty queue at 120
    // fails the wire, and the events from that are delivered below at once.
    if (wire_->events.empty() && deadline_ && clock_.steadyTime() >= *deadline_) wire_->fail("timed out");
    const bool hadEvents = !wire_->events.empty();
    while (!wire_->events.empty()) {
      const Event event = std::move(wire_->events.front());
      wire_->events.pop_front();
      // Checked for each event, since the handler before may have dropped the socket.
      if (state_ != State::Closed) guarded([&] { deliver(event); });
    }
    return hadEvents;
  }

 private:
  void deliver(const Event& event) {
    switch (event.kind) {
      case Event::Kind::Opened:
        state_ = State::Open;
        deadline_.reset();
        if (handlers_.onOpen) handlers_.onOpen();
        break;
      case Event::Kind::Message:
        if (handlers_.onMessage) handlers_.onMessage(event.text);
        break;
      case Event::Kind::Failed:
        // Set before the handler runs, so that a `close` from `onError` does nothing and the
        // queued `Closed` still follows.
        state_ = State::Closing;
        if (handlers_.onError) handlers_.onError(event.text);
        break;
      case Event::Kind::Closed:
        state_ = State::Closed;
        if (handlers_.onClose) handlers_.onClose();
        break;
    }
  }

  const Clock& clock_;
  std::shared_ptr<WebSocketWire> wire_;
  WebSocketHandlers handlers_;
  State state_ = State::Connecting;
  std::optional<double> deadline_;
};

/// The owner's view of a connection, which it may outlive.
class WebSocketConnector::Handle final : public WebSocket {
 public:
  explicit Handle(std::weak_ptr<Connection> connection) : connection_(std::move(connection)) {}

  ~Handle() override {
    if (const auto connection = connection_.lock()) connection->abandon();
  }

  State getState() const override {
    const auto connection = connection_.lock();
    return connection ? connection->state() : State::Closed;
  }

  bool send(std::string text) override {
    const auto connection = connection_.lock();
    return connection && connection->send(std::move(text));
  }

  void close() override {
    if (const auto connection = connection_.lock()) connection->close();
  }

 private:
  std::weak_ptr<Connection> connection_;
};

WebSocketConnector::WebSocketConnector(const Clock& clock, NetworkOptions options)
    : clock_(clock), options_(std::move(options)) {}

// The connections are destroyed before `wires_`, which is declared ahead of them and must outlive
// their wires.
WebSocketConnector::~WebSocketConnector() {
  // The last words of a game that is quitting still go out.
  if (wires_) wires_->poll();
}

std::unique_ptr<WebSocket> WebSocketConnector::open(const std::string& url, WebSocketHandlers handlers) {
  if (!wires_) wires_ = std::make_unique<WebSocketWires>(options_.trustedCertificates);
  connections_.push_back(std::make_shared<Connection>(clock_, wires_->connect(url), std::move(handlers),
                                                      options_.connectTimeout));
  return std::make_unique<Handle>(connections_.back());
}

bool WebSocketConnector::poll() {
  if (connections_.empty()) return false;
  bool wasBusy = wires_->poll();
  // By index, because a handler may open a socket; that one waits for the next poll.
  for (size_t i = 0, count = connections_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
    // A new socket may move the vector's storage, but not the connection whose handler is running,
    // because the vector holds only pointers.
    wasBusy |= connections_[i]->deliverEvents();
  }
  std::erase_if(connections_, [](const auto& connection) { return connection->isOver(); });
  return wasBusy;
}

}  // namespace sg
