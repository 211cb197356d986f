/*
 * Carries WebSocket connections over plain TCP or TLS with Asio and Beast. Each wire goes through
 * lookup, connection, TLS if wanted and the WebSocket handshake, one step starting the next from
 * its completion handler; after that, one read follows another and queued texts are written in
 * turn. Completion handlers run only inside `WebSocketWires::poll`, and they report by adding to
 * `events`. Failures and orderly closes both finish in `end`, which queues `Closed` once.
 */
#include "engine/net/WebSocketWire.h"

#include <optional>
#include <type_traits>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "engine/net/Url.h"

namespace sg {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;
using TlsSocket = asio::ssl::stream<tcp::socket>;

constexpr size_t kMaxMessageSize = size_t{16} << 20;

bool isIpAddress(const std::string& host) {
  error_code error;
  asio::ip::make_address(host, error);
  return !error;
}

template <class Transport>
class Wire final : public WebSocketWire, public std::enable_shared_from_this<Wire<Transport>> {
 public:
  template <class... Tls>
  Wire(asio::io_context& io, Url url, Tls&... tls)
      : url_(std::move(url)), resolver_(io), stream_(io, tls...) {
    // A longer message makes the read fail, which breaks the connection off.
    stream_.read_message_max(kMaxMessageSize);
    stream_.auto_fragment(false);
  }

  // Not part of the constructor, because `shared_from_this` needs a shared pointer to own the wire
  // already.
  void start() {
    const std::string port = url_.port.value_or(kIsSecure ? "443" : "80");
    if (isIpAddress(url_.host)) {
      // Nothing to look up, so no thread: a connection to the local server takes the same polls every time.
      error_code ignored;
      // A failed lookup leaves the list empty, and connecting to an empty list reports an error.
      connect(resolver_.resolve(url_.host, port, tcp::resolver::numeric_host, ignored));
    } else {
      resolver_.async_resolve(url_.host, port, then([this](const auto& endpoints) { connect(endpoints); }));
    }
  }

  // Beast allows one write at a time. Size 1 means that none was under way; with "a" still being
  // written, "b" only queues and `writeNext` takes it up later.
  void send(std::string text) override {
    outbox_.push_back(std::move(text));
    if (outbox_.size() == 1) writeNext();
  }

  void close() override {
    if (!stream_.is_open()) return end();
    // With texts still queued, `writeNext` begins the closing handshake after the last of them; a
    // repeated call starts nothing.
    if (!std::exchange(isClosing_, true) && outbox_.empty()) writeNext();
  }

  void fail(const std::string& reason) override {
    if (!hasEnded_) events.push_back({Event::Kind::Failed, reason});
    end();
  }

  bool hasEnded() const override { return hasEnded_; }

 private:
  static constexpr bool kIsSecure = std::is_same_v<Transport, TlsSocket>;

  tcp::socket& socket() { return beast::get_lowest_layer(stream_); }

  /// A completion handler that keeps this wire alive, deals with errors and otherwise goes on with `next`.
  template <class Next>
  auto then(Next next) {
    return [self = this->shared_from_this(), next](error_code error, const auto&... result) -> void {
      // Closing the socket makes the pending operations complete with an error, which must not be
      // reported after the end.
      if (self->hasEnded_) return;
      if (error == websocket::error::closed) return self->end();
      if (error) return self->fail(error.message());
      next(result...);
    };
  }

  void connect(const tcp::resolver::results_type& endpoints) {
    asio::async_connect(socket(), endpoints, then([this](const tcp::endpoint&) {
                          error_code ignored;
                          socket().set_option(tcp::no_delay(true), ignored);
                          if constexpr (kIsSecure) {
                            secure();
                          } else {
                            upgrade();
                          }
                        }));
  }

  void secure() {
    TlsSocket& tls = stream_.next_layer();
    if (!isIpAddress(url_.host)) {
      SSL_ctrl(tls.native_handle(), SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
               url_.host.data());
    }
    tls.set_verify_mode(asio::ssl::verify_peer);
    // Together with `verify_peer` this ties the certificate to the requested host; both must be
    // set before the handshake.
    tls.set_verify_callback(asio::ssl::host_name_verification(url_.host));
    tls.async_handshake(TlsSocket::client, then([this] { upgrade(); }));
  }

  void upgrade() {
    stream_.async_handshake(url_.authority(), url_.target, then([this] {
                              events.push_back({Event::Kind::Opened});
                              read();
                            }));
  }

  void read() {
    // Beast also handles pings and the peer's close inside a read, so one must stay pending even
    // when no message is expected.
    stream_.async_read(buffer_, then([this](size_t) {
                         events.push_back({Event::Kind::Message, beast::buffers_to_string(buffer_.data())});
                         buffer_.clear();
                         read();
                       }));
  }

  void writeNext() {
    if (!outbox_.empty()) {
      stream_.async_write(asio::buffer(outbox_.front()), then([this](size_t) {
                            // The write buffer refers to the front string, so that string stays in
                            // the queue until it is written.
                            outbox_.pop_front();
                            writeNext();
                          }));
    } else if (isClosing_) {
      stream_.async_close(websocket::close_code::normal, then([this] { end(); }));
    }
  }

  void end() {
    if (std::exchange(hasEnded_, true)) return;
    error_code ignored;
    resolver_.cancel();
    socket().close(ignored);
    events.push_back({Event::Kind::Closed});
  }

  Url url_;
  tcp::resolver resolver_;
  // `false` leaves out support for compressed messages.
  websocket::stream<Transport, false> stream_;
  beast::flat_buffer buffer_;
  /// The front one is being written.
  std::deque<std::string> outbox_;
  bool isClosing_ = false;
  bool hasEnded_ = false;
};

}  // namespace

struct WebSocketWires::Io {
  /// Made on first use: reading the system's certificates takes a while.
  asio::ssl::context& tls() {
    if (tlsContext) return *tlsContext;
    tlsContext.emplace(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(tlsContext->native_handle(), TLS1_2_VERSION);
    // With no authority loaded, every peer is refused.
    error_code ignored;
    if (trustedCertificates.empty()) {
      tlsContext->set_default_verify_paths(ignored);
    } else {
      tlsContext->load_verify_file(trustedCertificates, ignored);
    }
    return *tlsContext;
  }

  std::string trustedCertificates;
  std::optional<asio::ssl::context> tlsContext;
  // Declared last, so it goes first: its pending handlers hold wires, which are released while the
  // TLS context still exists.
  asio::io_context context{1};
};

WebSocketWires::WebSocketWires(std::string trustedCertificates) : io_(std::make_unique<Io>()) {
  io_->trustedCertificates = std::move(trustedCertificates);
}

WebSocketWires::~WebSocketWires() = default;

std::shared_ptr<WebSocketWire> WebSocketWires::connect(const std::string& address) {
  const Url url = Url::parse(address).value_or(Url{});
  if (url.scheme == "wss") {
    const auto wire = std::make_shared<Wire<TlsSocket>>(io_->context, url, io_->tls());
    wire->start();
    return wire;
  }
  const auto wire = std::make_shared<Wire<tcp::socket>>(io_->context, url);
  // An address that cannot be parsed has neither scheme and ends here too; the failure waits in
  // `events` for the next delivery.
  url.scheme == "ws" ? wire->start() : wire->fail("not a WebSocket address");
  return wire;
}

bool WebSocketWires::poll() {
  // The context stops when it runs out of work, and without this a later poll would do nothing.
  io_->context.restart();
  return io_->context.poll() > 0;
}

}  // namespace sg
