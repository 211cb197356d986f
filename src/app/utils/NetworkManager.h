#pragma once

#include <optional>

#include "engine/base/Scheduler.h"
#include "launch/bridge/NetworkStatus.h"

namespace sg {

/// Polls the device's network type and announces a change with `EVENT_NETWORK_STATUS_CHANGE`.
class NetworkManager {
 public:
  NetworkStatus getNetStatus();
  void setNetStatus(NetworkStatus status) { netStatus_ = status; }

  void startLinstener();
  void stopLinstener() { schedulerHandle_.cancel(); }

 private:
  void tick();

  std::optional<NetworkStatus> netStatus_;
  Timer schedulerHandle_;
};

inline NetworkManager* gNetworkManager = nullptr;

}  // namespace sg
