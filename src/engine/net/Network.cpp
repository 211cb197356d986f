/*
 * Puts the HTTP and the WebSocket client behind one object, passes each request to the half it
 * concerns and drives both from one `poll`.
 */
#include "engine/net/Network.h"

#include <utility>

#include "engine/net/HttpTransfers.h"
#include "engine/net/WebSocketConnector.h"

namespace sg {

Network::Network(const Clock& clock, const NetworkOptions& options)
    : http_(std::make_unique<HttpTransfers>(clock, options.trustedCertificates)),
      sockets_(std::make_unique<WebSocketConnector>(clock, options)) {}

Network::~Network() = default;

HttpCall Network::send(const HttpRequest& request, HttpCallback callback) {
  return http_->send(request, std::move(callback));
}

HttpCall Network::get(std::string url, HttpCallback callback) {
  return send({.url = std::move(url)}, std::move(callback));
}

std::unique_ptr<WebSocket> Network::openSocket(const std::string& url, WebSocketHandlers handlers) {
  return sockets_->open(url, std::move(handlers));
}

bool Network::poll() {
  // Stored first, because `||` skips its right side: with this call on the left, busy HTTP would
  // starve the sockets.
  const bool httpWasBusy = http_->poll();
  return sockets_->poll() || httpWasBusy;
}

}  // namespace sg
