#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Json.h"
#include "engine/base/Scheduler.h"

namespace sg {

/// Takes what a server says unasked. "heartbeat" feeds a watchdog; any other message becomes an
/// `Event<JsonView>` of its name. Today's server only ever answers.
class PushReceiver {
 public:
  /// `onSilence` is called when heartbeats that had begun stay away.
  explicit PushReceiver(std::function<void()> onSilence) : onSilence_(std::move(onSilence)) {}

  void request_from_server(const std::string& name, const Json& data);
  void stopWatchdog() { heartbeatTickScheduler_.cancel(); }

  /// Whether the latest heartbeat came in time; absent before the first.
  std::optional<bool> getNetDelayStatus() const { return netDelayStatus_; }

 private:
  void missHeartbeat();

  std::function<void()> onSilence_;
  std::optional<bool> netDelayStatus_;
  int timeOutCount_ = 0;
  Timer heartbeatTickScheduler_;
  DelayedCalls latePushes_;
};

}  // namespace sg
