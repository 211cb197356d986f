#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/GameCalendar.h"
#include "common/store/StoreKey.h"
#include "engine/base/ScopedGlobal.h"

namespace sg {

/// The device's clock minus the server's, as last learnt.
inline constexpr StoreKey<int64_t> kDeltaTime{"jtdeltatime"};
/// Shifts the clock of a debug build on the test server.
inline constexpr StoreKey<int64_t> kTestDeltaTime{"testDeltaTime"};

/// The clock of every rule in the game: the device's, corrected by its offset to the server's. Times are
/// whole Unix seconds and days turn at midnight UTC+8. The application owns the one instance.
class XKTime {
 public:
  XKTime();

  static int64_t GetCurrentTime();
  /// The part of `GetCurrentTime` that the debug panel's clock page adds: the stored offset in a debug
  /// build on the test server, and 0 otherwise.
  static int64_t GetTestDeltaTime();
  /// Learns the offset from a reply's time stamp, and keeps it for the next start.
  static void SynTime(int64_t serverTime);
  /// True from the moment the device's clock is set until the next reply: meanwhile `GetCurrentTime` is off
  /// by that much. Sleep and a paused process don't count.
  static bool IsBeedChanged();
  /// Takes such a change into the offset, so that the game's time runs on from where it was.
  static void IgnoreClockChange();

  /// Starts the day checks from now.
  static void InitCheckIsSameDay();
  /// Whether the time a few seconds ago, when the server has turned its day first, still lies on the day of
  /// the last check. Each check then becomes the last, so one in the first seconds of a day counts that day.
  static bool CheckIsSameDay();

  static int64_t GetDay(int64_t time) { return gameDay(time); }
  static int64_t GetToday() { return GetDay(GetCurrentTime()); }
  static bool IsToday(int64_t time) { return GetDay(time) == GetToday(); }
  static bool isSameDay(int64_t a, int64_t b) { return GetDay(a) == GetDay(b); }
  static int64_t getDeltaDay(int64_t a, int64_t b) { return GetDay(a) - GetDay(b); }

  static std::string GetTimeString(const std::string& format, int64_t time) {
    return dateString(time, format);
  }
  /// The time of a date text such as "2020-05-17 14:03"; 0 for anything else.
  static int64_t GetTimestamp(std::string_view text);
  /// How far UTC+8 is ahead of the device's zone.
  static int64_t GetTimeDiff();

  /// Hours, minutes and seconds as seconds. A negative one counts as 0.
  static int64_t getTime(int64_t h, int64_t m = 0, int64_t s = 0);
  static int64_t getTimeWithTimeAndDeltaTime(int64_t time, int64_t h, int64_t m = 0, int64_t s = 0);
  static int64_t getTimeWithCurrentTimeAndDeltaTime(int64_t h, int64_t m = 0, int64_t s = 0);
  /// These two count from 08:00 of the day.
  static int64_t getTimeWithDayTimeAndDeltaTime(int64_t time, int64_t h, int64_t m = 0, int64_t s = 0);
  static int64_t getTimeWithCurrentDayTimeAndDeltaTime(int64_t h, int64_t m = 0, int64_t s = 0);
  /// The day number and the time of day.
  static TimeParts convertTimeForm(int64_t time) { return splitSeconds(time + kGameUtcOffset); }

  static int64_t getOneDayPastTime(int64_t time) { return time - gameDayStart(time); }
  static int64_t getOneDayRemainTime(int64_t time) { return kSecondsPerDay - getOneDayPastTime(time); }
  static int64_t getTodayPastTime() { return getOneDayPastTime(GetCurrentTime()); }
  static int64_t getTodayRemainTime() { return getOneDayRemainTime(GetCurrentTime()); }
  /// The midnight at which the day `days` after that of `time` begins.
  static int64_t getZeroClockTimestamp(int64_t days, int64_t time = GetCurrentTime());

 private:
  /// The offset learnt in this run, or else the one kept from an earlier run.
  static int64_t GetDeltaTime();

  static inline XKTime* instance_ = nullptr;

  std::optional<int64_t> deltaTime_;
  /// The wall clock's lead over the steady clock when it was last trusted. Only setting the clock changes it.
  double trustedLead_;
  std::optional<int64_t> tmpCheckTime_;
  ScopedGlobal<XKTime> global_{instance_, *this};
};

}  // namespace sg
