/*
 * Stamps an analytics event with a sequence number, the time and its origin as it is reported,
 * then holds it in memory until a batch goes up. While no check timer is active, `addEvent`
 * uploads straight away; once it is, `checkSend` weighs the length of the queue against the time
 * since the last upload. A queue that has grown too long is boiled down to counts. Both ways empty
 * the queue before `requestEvent` runs, so a refused or failed batch is not tried again.
 */
#include "app/models/st/StEventQueue.h"

#include <map>
#include <utility>

#include <fmt/format.h>

#include "app/network/HttpClient.h"
#include "app/utils/Log.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "common/GameCalendar.h"
#include "engine/base/Clock.h"

namespace sg {
namespace {

constexpr int64_t kSequenceLength = 10000;
constexpr double kSequenceSaveDelay = 1;
constexpr double kCheckInterval = 5;

// A few events go up after the short wait, a single one after the long wait, and many at once.
constexpr int64_t kShortWait = 15;
constexpr int64_t kLongWait = 30;
constexpr size_t kFewEvents = 5;
constexpr size_t kManyEvents = 10;
// Exactly 100 waiting events still go up one by one; from 101 on they are counted instead.
constexpr size_t kMostPlainEvents = 100;

struct StEventCountRecord {
  int count = 0;
  int64_t beginTime = 0;
  int64_t endTime = 0;
};

StOrigin currentOrigin() {
  return {
      .uid = getValue(kPid), .ver = gAppMiddleMgr->getVersion(), .chn = gAppMiddleMgr->device_getChannelId()};
}

/// An event's line has no room for who reported it, so where that differs from the batch it follows the
/// label.
std::string originSuffix(const StOrigin& origin, const StOrigin& current) {
  // The batch names the origin at upload time. If uid 5 reported an event and uid 7 is current
  // when it goes up, the label gains ",uid=5"; an unchanged origin adds nothing.
  std::string suffix;
  if (origin.uid != current.uid) suffix += fmt::format(",uid={}", origin.uid);
  if (origin.ver != current.ver) suffix += fmt::format(",ver={}", origin.ver);
  if (origin.chn != current.chn) suffix += fmt::format(",chn={}", origin.chn);
  return suffix;
}

/// Nor for a count, which travels as the label.
std::string countLabel(const StEventCountRecord& record, const StOrigin& origin, const StOrigin& current) {
  return fmt::format("count={},endTime={}", record.count, record.endTime) + originSuffix(origin, current);
}

}  // namespace

void StEventQueue::addEvent(StEventId id, std::string label) {
  // With nothing stored the first number is 2. After 9999 comes 0, so numbers repeat and do not
  // identify an event by themselves.
  const int64_t seq = (getValue(kStnumber, 1) + 1) % kSequenceLength;
  gUserDefaultMgr->setValueForKey(kStnumber, seq, kSequenceSaveDelay);

  const auto number = static_cast<int64_t>(id);
  printEvent("{};{};{}", dateString(gClock->now(), "%H:%M:%S"), number, label);
  events_.push_back(
      {currentOrigin(),
       {.id = number, .time = XKTime::GetCurrentTime(), .label = std::move(label), .seq = seq}});
  if (!sendHandle_.active()) sendEvent();
}

void StEventQueue::startSendEventScheduler() {
  sendHandle_ = gScheduler->every(kCheckInterval, [this] { checkSend(); });
}

void StEventQueue::checkSend() {
  const int64_t elapsed = XKTime::GetCurrentTime() - oldSendTime_;
  // After 15 to 29 seconds five events are enough, and from 30 on a single one is. Before 15
  // seconds it takes eleven, since the comparison below is strict.
  if (elapsed >= kShortWait) {
    sendEvent(elapsed < kLongWait ? kFewEvents : 1);
  } else if (events_.size() > kManyEvents) {
    sendEvent();
  }
}

void StEventQueue::sendEvent(size_t minimum) {
  if (events_.size() < minimum) return;
  if (events_.size() > kMostPlainEvents) return sendEventCount();

  const StOrigin current = currentOrigin();
  std::vector<LogEvent> events;
  events.reserve(events_.size());
  // The exchange empties the queue first, and its result lives until the loop ends, so the events
  // can be moved out of it.
  for (auto& [origin, event] : std::exchange(events_, {})) {
    event.label += originSuffix(origin, current);
    events.push_back(std::move(event));
  }
  // Without a stored `kPid` the request is refused, so the wait is not started anew.
  if (gUserDefaultMgr->findValueForKey(kPid)) oldSendTime_ = XKTime::GetCurrentTime();
  requestEvent(std::move(events), gUserDefaultMgr->findValueForKey(kUuid));
}

void StEventQueue::sendEventCount() {
  std::map<std::pair<StOrigin, int64_t>, StEventCountRecord> groups;
  for (const auto& [origin, event] : std::exchange(events_, {})) {
    // The origin is part of the key, so the same event from two players gives two counts. Events
    // 7, 7 and 9 from one origin give 7 a count of 2 and 9 a count of 1.
    StEventCountRecord& group = groups[{origin, event.id}];
    // The queue is in the order of reporting, so the first event of a group sets its beginning and
    // the last one leaves its end.
    if (group.count++ == 0) group.beginTime = event.time;
    group.endTime = event.time;
  }

  const StOrigin current = currentOrigin();
  std::vector<LogEvent> events;
  events.reserve(groups.size());
  for (const auto& [key, group] : groups) {
    events.push_back(
        {.id = key.second, .time = group.beginTime, .label = countLabel(group, key.first, current)});
  }
  requestEvent(std::move(events));
}

SendResult StEventQueue::requestEvent(std::vector<LogEvent> events, std::optional<std::string> uuid) {
  if (!gUserDefaultMgr->findValueForKey(kPid)) return SendResult::refused("参数错误");
  const StOrigin origin = currentOrigin();
  const LogBatch batch{.uid = origin.uid,
                       .ver = origin.ver,
                       .chn = origin.chn,
                       .uuid = std::move(uuid),
                       .events = std::move(events)};
  return gHttpClient->sendLogServer(batch, {}, "send_st_data");
}

}  // namespace sg
