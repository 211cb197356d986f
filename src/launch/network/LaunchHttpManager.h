#pragma once

#include <functional>

#include "common/LogServerEnvelope.h"
#include "engine/net/Http.h"

namespace sg::launch {

/// The launcher's client of the log server.
class LaunchHttpManager {
 public:
  static constexpr int kSuccess = 200;
  static constexpr int kNetworkTrouble = 300;

  using Callback = std::function<void(int code)>;

  /// Posts the batch in a signed envelope. False, and no callback, while no log server has been chosen.
  bool sendLogServer(const LogBatch& batch, Callback callback = {});

 private:
  HttpCalls posts_;
};

}  // namespace sg::launch
