#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace sg {
class Clock;
}

namespace sg::server {

class HttpFaults;
class Router;

/// The server's port: it speaks HTTP and WebSocket, keeps clients within its limits, and asks the router.
class PortListener {
 public:
  /// Throws `std::runtime_error` when it cannot listen there.
  PortListener(const std::string& address, uint16_t port, const Router& router, HttpFaults& faults,
               const Clock& clock);
  ~PortListener();

  uint16_t port() const;
  /// "http://HOST:PORT/"
  std::string url() const;

  bool poll();
  /// Until SIGINT or SIGTERM.
  void run();

  /// Going down breaks off every connection and ends its session before the call returns.
  void setDown(bool isDown);

 private:
  class Io;
  std::unique_ptr<Io> io_;
};

}  // namespace sg::server
