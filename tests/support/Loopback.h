#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "engine/base/Clock.h"
#include "engine/net/Network.h"

namespace sg {

/// A client on a virtual clock, polled in turn with a peer in the same process.
class Loopback {
 public:
  explicit Loopback(const NetworkOptions& options = {}) : network(clock, options) {}

  /// Until both sides are quiet.
  void settle() {
    while (pollBoth()) {
    }
  }

  /// For what takes real time, such as looking up a name. False after ten seconds.
  bool waitUntil(const std::function<bool()>& isDone) {
    for (int waited = 0; waited < 10'000; ++waited) {
      settle();
      if (isDone()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  HttpResponse fetch(const HttpRequest& request) {
    std::optional<HttpResponse> response;
    const HttpCall call = network.send(request, [&](const HttpResponse& given) { response = given; });
    waitUntil([&] { return response.has_value(); });
    return response.value();
  }

  VirtualClock clock{1'800'000'000};
  Network network;
  std::function<bool()> pollPeer;

 private:
  bool pollBoth() {
    const bool wasBusy = network.poll();
    return pollPeer() || wasBusy;
  }
};

}  // namespace sg
