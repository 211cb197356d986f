/*
 * Runs the server's port on one Boost.Asio context, whose handlers execute only inside poll or
 * run, on the calling thread. Io accepts sockets and owns the Connections; each of these loops
 * from reading a request to writing its answer until it closes or is upgraded to a WebSocket with
 * a session. Asynchronous steps are chained through then, which ends the connection on an error.
 * Deadlines have no timers of their own: tidy checks them before each round of the context.
 */
#include "server/http/PortListener.h"

#include <chrono>
#include <csignal>
#include <deque>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <fmt/format.h>

#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "server/http/HttpFaults.h"
#include "server/http/Router.h"

namespace sg::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using boost::system::error_code;

constexpr size_t kMaxConnections = 900;
// 1 MiB, applied to an HTTP body and to a WebSocket message alike.
constexpr size_t kMaxRequestSize = size_t{1} << 20;
/// A client that lets this many answers pile up unread is dropped.
constexpr size_t kMaxUnsentMessages = 1024;
/// Seconds for one HTTP exchange, the wait for its request included, or for closing a WebSocket.
constexpr double kExchangeTimeout = 120;

struct Services {
  const Router& router;
  HttpFaults& faults;
  const Clock& clock;
};

// An IPv6 address needs brackets to keep its colons apart from the port's, as in [::1]:8080.
std::string hostOf(const tcp::endpoint& endpoint) {
  const std::string address = endpoint.address().to_string();
  return fmt::format("{}:{}", endpoint.address().is_v6() ? "[" + address + "]" : address, endpoint.port());
}

/// The name goes back to the client inside addresses and JSON texts.
bool isPlainHost(const std::string& host) {
  return !host.empty() &&
         toLower(host).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789.:[]-_") == host.npos;
}

std::string toHttpText(const Response& response, bool keepAlive) {
  // For a cut-short reply the header promises one byte more than follows, 11 for a body of 10, so
  // the client notices the loss when the connection closes.
  const size_t missingBytes = response.delivery == Response::Delivery::CutShort ? 1 : 0;
  return fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: {}\r\n\r\n{}", response.status,
      std::string(http::obsolete_reason(http::int_to_status(response.status))), response.contentType,
      response.body.size() + missingBytes, keepAlive ? "keep-alive" : "close", response.body);
}

/// Runs a handler so that its failure costs only its own client.
template <class Work>
bool survives(Work work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    printConsole(stderr, "server: a handler failed: {}\n", error.what());
    return false;
  }
}

/// One client: any number of HTTP exchanges, the last of which may turn it into a WebSocket.
class Connection final : public Socket, public std::enable_shared_from_this<Connection> {
 public:
  Connection(tcp::socket socket, const Services& services) : services_(services), stream_(std::move(socket)) {
    error_code ignored;
    stream_.next_layer().set_option(tcp::no_delay(true), ignored);
    stream_.next_layer().set_option(tcp::socket::keep_alive(true), ignored);
    stream_.read_message_max(kMaxRequestSize);
    // Sends each message as a single frame.
    stream_.auto_fragment(false);
  }

  void start() { readRequest(); }

  // Also true for a socket that is still open but past its deadline; tidy then ends the
  // connection.
  bool isOver() const {
    return !stream_.next_layer().is_open() || (deadline_ && services_.clock.steadyTime() > *deadline_);
  }

  // May run more than once, for instance from tidy and again from the handlers that closing the
  // socket cancels; the repeat finds nothing left to do.
  void end() {
    drop();
    session_.reset();
  }

  void send(std::string text) override {
    if (isClosing_ || isOver()) return;
    // The limit counts the message being written too.
    if (outbox_.size() >= kMaxUnsentMessages) return drop();
    outbox_.push_back(std::move(text));
    // A size of 1 means that nothing was being written. Otherwise the running write picks this
    // message up when its turn comes, since a WebSocket stream allows one write at a time.
    if (outbox_.size() == 1) writeNextMessage();
  }

  void close() override {
    // A second call returns here, so it cannot push the deadline back.
    if (std::exchange(isClosing_, true)) return;
    deadline_ = services_.clock.steadyTime() + kExchangeTimeout;
    // With messages still queued, the write chain sends the close itself once it has emptied the
    // outbox.
    if (outbox_.empty()) writeNextMessage();
  }

  // Leaves the session alone, because the session may be the caller. The cancelled read or the
  // next tidy calls end later.
  void drop() override {
    error_code ignored;
    stream_.next_layer().close(ignored);
  }

 private:
  /// A completion handler that keeps this connection alive and goes on with `next` unless it has ended.
  template <class Next>
  auto then(Next next) {
    // The captured self keeps the object alive while the operation is pending, even after Io has
    // let go of it, so `next` may capture a bare this.
    return [self = shared_from_this(), next](error_code error, auto...) {
      if (error || !self->stream_.next_layer().is_open()) return self->end();
      next();
    };
  }

  void readRequest() {
    deadline_ = services_.clock.steadyTime() + kExchangeTimeout;
    // A parser serves one message only, so each exchange needs a new one. The buffer is kept, as
    // it may already hold the start of the next request.
    parser_.emplace().body_limit(kMaxRequestSize);
    http::async_read(stream_.next_layer(), buffer_, *parser_, then([this] { onRequest(); }));
  }

  Request toRequest(const http::request<http::string_body>& message) const {
    const std::string target(message.target());
    // The query is cut off before decoding, so an encoded question mark stays part of the path.
    const size_t mark = target.find('?');
    // A missing or unusual Host header falls back to the local address on which the client
    // arrived.
    const std::string host(message[http::field::host]);
    error_code ignored;
    return {.method = std::string(message.method_string()),
            .path = urlDecode(target.substr(0, mark)),
            .query = mark == target.npos ? "" : target.substr(mark + 1),
            .body = message.body(),
            .host = isPlainHost(host) ? host : hostOf(stream_.next_layer().local_endpoint(ignored))};
  }

  void onRequest() {
    const Request request = toRequest(parser_->get());
    // Comes before the socket lookup, so that a fault can hit a WebSocket upgrade too.
    if (const auto fault = services_.faults.intercept(request)) return respond(*fault);

    const auto* socketHandler = services_.router.findSocket(request.path);
    if (socketHandler && beast::websocket::is_upgrade(parser_->get())) {
      return stream_.async_accept(parser_->get(),
                                  then([this, socketHandler] { startSession(*socketHandler); }));
    }
    // Stays in place when the handler throws, and so becomes the client's answer.
    Response response = Response::error(kStatusInternalError);
    survives([&] { response = services_.router.answer(request); });
    respond(response);
  }

  void respond(const Response& response) {
    // Nothing is pending after this, so the client waits until tidy finds the deadline passed.
    if (response.delivery == Response::Delivery::Never) return;
    const bool keepAlive = parser_->keep_alive() && response.delivery == Response::Delivery::Whole;
    // The text must outlive the asynchronous write, hence the outbox. It is cleared afterwards,
    // since a WebSocket session relies on starting with an empty one.
    outbox_.push_back(toHttpText(response, keepAlive));
    asio::async_write(stream_.next_layer(), asio::buffer(outbox_.front()), then([this, keepAlive] {
                        outbox_.clear();
                        keepAlive ? readRequest() : end();
                      }));
  }

  void startSession(const Router::SocketHandler& handler) {
    // An open WebSocket may stay idle without limit; close sets a deadline again.
    deadline_.reset();
    survives([&] { session_ = handler(*this); });
    // The session is null when the handler returned null or threw.
    session_ ? readMessage() : close();
  }

  void readMessage() {
    buffer_.clear();
    stream_.async_read(buffer_, then([this] {
                         const std::string text = beast::buffers_to_string(buffer_.data());
                         // Reading goes on while the socket closes, but messages that arrive then
                         // are discarded. A session that throws is closed in good order.
                         if (!isClosing_ && !survives([&] { session_->onMessage(text); })) close();
                         readMessage();
                       }));
  }

  void writeNextMessage() {
    if (!outbox_.empty()) {
      // The buffer points into the front string, which stays put while others are appended to the
      // deque, so it may be popped only after the write has completed.
      stream_.async_write(asio::buffer(outbox_.front()), then([this] {
                            outbox_.pop_front();
                            writeNextMessage();
                          }));
    } else if (isClosing_) {
      stream_.async_close(beast::websocket::close_code::normal, then([this] { end(); }));
    }
  }

  Services services_;
  // Plain HTTP uses the TCP socket below it directly, through next_layer, until an upgrade is
  // accepted.
  beast::websocket::stream<tcp::socket, false> stream_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  /// The front one is being written.
  std::deque<std::string> outbox_;
  std::optional<double> deadline_;
  bool isClosing_ = false;
  std::unique_ptr<SocketSession> session_;
};

}  // namespace

class PortListener::Io {
 public:
  Io(const tcp::endpoint& endpoint, const Services& services)
      : services_(services), acceptor_(context_, endpoint) {}
  // Ends the sessions before any member is destroyed; pending handlers may hold connections for as
  // long as the context exists.
  ~Io() { setDown(true); }

  tcp::endpoint endpoint() const { return acceptor_.local_endpoint(); }

  bool poll() {
    tidy();
    // A context that has run out of work stays stopped until it is restarted.
    context_.restart();
    return context_.poll() > 0;
  }

  void run() {
    bool isStopping = false;
    asio::signal_set signals(context_, SIGINT, SIGTERM);
    signals.async_wait([&](error_code, int) { isStopping = true; });
    context_.restart();
    while (!isStopping) {
      tidy();
      // Wakes at least once a second, so that deadlines are checked even when no client stirs.
      context_.run_one_for(std::chrono::seconds(1));
    }
  }

  void setDown(bool isDown) {
    isDown_ = isDown;
    if (!isDown) return;
    // The list is emptied first, so sessions end while no one else can reach it through
    // connections_.
    for (const auto& connection : std::exchange(connections_, {})) connection->end();
  }

 private:
  void tidy() {
    std::erase_if(connections_, [](const auto& connection) {
      if (!connection->isOver()) return false;
      connection->end();
      return true;
    });
    // Starts accepting on the first round, and again after an error; the flag keeps a second
    // accept from running beside the first.
    if (!std::exchange(isAccepting_, true)) accept();
  }

  void accept() {
    acceptor_.async_accept([this](error_code error, tcp::socket socket) {
      // After an error, such as running out of descriptors, trying again at once would never leave the poll.
      isAccepting_ = !error;
      if (error) return;
      // While down or full, the port still accepts, but the socket goes out of scope here and is
      // closed at once.
      if (!isDown_ && connections_.size() < kMaxConnections) {
        connections_.push_back(std::make_shared<Connection>(std::move(socket), services_));
        connections_.back()->start();
      }
      accept();
    });
  }

  Services services_;
  // Declared before the acceptor and the connections, whose sockets depend on it, so that it is
  // destroyed after them.
  asio::io_context context_{1};
  tcp::acceptor acceptor_;
  std::vector<std::shared_ptr<Connection>> connections_;
  bool isAccepting_ = false;
  bool isDown_ = false;
};

PortListener::PortListener(const std::string& address, uint16_t port, const Router& router,
                           HttpFaults& faults, const Clock& clock) {
  try {
    // A malformed address throws the same exception type as a port in use, so both reach the
    // caller as a runtime_error.
    io_ = std::make_unique<Io>(tcp::endpoint(asio::ip::make_address(address), port),
                               Services{router, faults, clock});
  } catch (const boost::system::system_error& error) {
    throw std::runtime_error(
        fmt::format("cannot listen on {}:{}: {}", address, port, error.code().message()));
  }
}

PortListener::~PortListener() = default;

uint16_t PortListener::port() const {
  // Asks the acceptor, so that after listening on port 0 it gives the port which the system chose.
  return io_->endpoint().port();
}

std::string PortListener::url() const {
  return "http://" + hostOf(io_->endpoint()) + "/";
}

bool PortListener::poll() {
  return io_->poll();
}

void PortListener::run() {
  io_->run();
}

void PortListener::setDown(bool isDown) {
  io_->setDown(isDown);
}

}  // namespace sg::server
