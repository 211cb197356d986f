/*
 * Works out the game's time by taking the learnt offset from the device's clock. `SynTime` sets
 * that offset and, with it, the trusted lead against which later changes of the clock are
 * measured. The current time needs both the one instance and the user defaults, where the offset
 * is kept between runs, so both must exist before it is asked for.
 */
#include "app/utils/XKTime.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <utility>

#include <fmt/format.h>

#include "app/configs/BuildConfig.h"
#include "app/utils/UserDefaults.h"
#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "launch/configs/LaunchGlobals.h"

namespace sg {
namespace {

/// Anything smaller is a count, not a time.
constexpr int64_t kEarliestServerTime = 10000;
/// The server turns its day first.
constexpr int64_t kDayChangeMargin = 5;
/// The network's own corrections of the device's clock stay well below this.
constexpr double kClockChangeTolerance = 60;

/// A date, with or without its hour, minutes and seconds.
bool isDateLength(size_t length) {
  return length == 10 || length == 13 || length == 16 || length == 19;
}

double wallClockLead() {
  return gClock->wallTime() - gClock->steadyTime();
}

}  // namespace

XKTime::XKTime() : trustedLead_(wallClockLead()) {}

int64_t XKTime::GetCurrentTime() {
  return gClock->now() - GetDeltaTime() + GetTestDeltaTime();
}

int64_t XKTime::GetDeltaTime() {
  return instance_->deltaTime_ ? *instance_->deltaTime_ : getValue(kDeltaTime);
}

int64_t XKTime::GetTestDeltaTime() {
  return !kIsRelease && gLaunch->isTestServer() ? getValue(kTestDeltaTime) : 0;
}

void XKTime::SynTime(int64_t serverTime) {
  if (serverTime < kEarliestServerTime) return;
  instance_->deltaTime_ = gClock->now() - serverTime;
  // The fresh offset already contains any change of the clock, so the lead is trusted again from
  // here.
  instance_->trustedLead_ = wallClockLead();
  setValue(kDeltaTime, *instance_->deltaTime_);
}

bool XKTime::IsBeedChanged() {
  return std::abs(wallClockLead() - instance_->trustedLead_) > kClockChangeTolerance;
}

void XKTime::IgnoreClockChange() {
  if (!IsBeedChanged()) return;
  const int64_t change = std::llround(wallClockLead() - instance_->trustedLead_);
  // After the clock is set 3600 seconds ahead, this passes the server time that the old setting
  // would give, and the offset grows by 3600. The test offset is left out, or it would be stored
  // as part of the real one.
  SynTime(gClock->now() - change - GetDeltaTime());
}

void XKTime::InitCheckIsSameDay() {
  instance_->tmpCheckTime_ = GetCurrentTime();
}

bool XKTime::CheckIsSameDay() {
  const int64_t now = GetCurrentTime();
  const auto lastCheck = std::exchange(instance_->tmpCheckTime_, now);
  // The first check has no earlier one to compare with and gives false.
  return lastCheck && isSameDay(now - kDayChangeMargin, *lastCheck);
}

int64_t XKTime::GetTimestamp(std::string_view text) {
  const auto time = dateStringToTimestamp(text);
  // A text of a proper length that still can't be read gives 0 without a message.
  if (!time && !isDateLength(text.size())) {
    printConsole(stderr, "Error: dateStringToTimestamp len not 19 {}\n", text);
  }
  return time.value_or(0);
}

int64_t XKTime::GetTimeDiff() {
  return kGameUtcOffset - localUtcOffset(gClock->now());
}

int64_t XKTime::getTime(int64_t h, int64_t m, int64_t s) {
  // So 1, -5 and 30 give 3630 seconds.
  const auto counted = [](int64_t part) { return std::max<int64_t>(part, 0); };
  return counted(h) * kSecondsPerHour + counted(m) * kSecondsPerMinute + counted(s);
}

int64_t XKTime::getTimeWithTimeAndDeltaTime(int64_t time, int64_t h, int64_t m, int64_t s) {
  return time + getTime(h, m, s);
}

int64_t XKTime::getTimeWithCurrentTimeAndDeltaTime(int64_t h, int64_t m, int64_t s) {
  return GetCurrentTime() + getTime(h, m, s);
}

int64_t XKTime::getTimeWithDayTimeAndDeltaTime(int64_t time, int64_t h, int64_t m, int64_t s) {
  // The day number is counted in UTC+8 but multiplied out to midnight UTC, which is 08:00 in the
  // game's zone, so 2 hours give 10:00.
  return GetDay(time) * kSecondsPerDay + getTime(h, m, s);
}

int64_t XKTime::getTimeWithCurrentDayTimeAndDeltaTime(int64_t h, int64_t m, int64_t s) {
  return getTimeWithDayTimeAndDeltaTime(GetCurrentTime(), h, m, s);
}

int64_t XKTime::getZeroClockTimestamp(int64_t days, int64_t time) {
  // 0 days gives the midnight that began the day of `time` itself, and -1 the one before.
  return gameDayStart(time) + days * kSecondsPerDay;
}

}  // namespace sg
