/*
 * Sorts pushed messages by name: a heartbeat restarts the watchdog, and others are announced to
 * listeners, late if a test delay is set.
 */
#include "app/network/PushReceiver.h"

#include <nlohmann/json.hpp>

#include "app/network/RequestBase.h"
#include "app/utils/MsgManager.h"

namespace sg {
namespace {

constexpr double kHeartbeatTimeout = 12;
constexpr int kMostMissedHeartbeats = 2;

}  // namespace

void PushReceiver::request_from_server(const std::string& name, const Json& data) {
  if (name.empty()) return;
  if (name == "heartbeat") {
    netDelayStatus_ = true;
    timeOutCount_ = 0;
    // Each heartbeat starts the count afresh. Without another, the first miss at 12 seconds marks
    // the connection late, and the second at 24 calls onSilence_.
    heartbeatTickScheduler_ = gScheduler->every(kHeartbeatTimeout, [this] { missHeartbeat(); });
    return;
  }

  // Listeners find the push's data under "data" of the message.
  const auto announce = [name, msg = Json{{"data", data}}] { sendMsg(Event<JsonView>{name}, msg); };
  if (const double delay = testNetDelay(); delay > 0) {
    latePushes_.after(delay, announce);
  } else {
    announce();
  }
}

void PushReceiver::missHeartbeat() {
  netDelayStatus_ = false;
  if (++timeOutCount_ < kMostMissedHeartbeats) return;
  // Stopped first, so one silence is reported once; the next heartbeat starts the watchdog again.
  stopWatchdog();
  onSilence_();
}

}  // namespace sg
