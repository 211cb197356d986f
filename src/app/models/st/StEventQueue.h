#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/XKEventKeyConfig.h"
#include "app/models/ManagerBase.h"
#include "app/network/SendResult.h"
#include "common/LogServerEnvelope.h"
#include "engine/base/Scheduler.h"

namespace sg {

/// Who reported an event, in which version and channel.
struct StOrigin {
  int64_t uid = 0;
  std::string ver;
  int64_t chn = 0;

  // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on every defaulted comparison
  auto operator<=>(const StOrigin&) const = default;
};

struct StEventRecord {
  StOrigin origin;
  LogEvent event;
};

/// Numbers the analytics events, keeps them in memory and uploads them in batches. A failed upload is lost.
class StEventQueue : public ManagerBase {
 public:
  void addEvent(StEventId id, std::string label = {});
  /// Until this is called, every event is uploaded by itself.
  void startSendEventScheduler();

  /// Uploads and empties the queue if at least `minimum` events wait.
  void sendEvent(size_t minimum = 1);
  /// Uploads one count for each kind of event in place of the events, and empties the queue.
  void sendEventCount();

  const std::vector<StEventRecord>& getAllEvent() const { return events_; }
  void clearAllEvent() { events_.clear(); }

 private:
  void checkSend();
  /// A count's body has no "uuid", and an event's has it once the player has one.
  static SendResult requestEvent(std::vector<LogEvent> events, std::optional<std::string> uuid = {});

  std::vector<StEventRecord> events_;
  int64_t oldSendTime_ = 0;
  Timer sendHandle_;
};

}  // namespace sg
