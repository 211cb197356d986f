#pragma once

#include <cstdint>
#include <string>

namespace sg {

inline constexpr int64_t kSecondsPerMinute = 60;
inline constexpr int64_t kSecondsPerHour = 3600;
inline constexpr int64_t kSecondsPerDay = 86400;

/// What a wall clock and a calendar show. Months, days and the day of the year count from 1.
struct CalendarTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 0;  ///< 0 is Sunday.
  int dayOfYear = 1;
};

/// A span of time in its units.
struct TimeParts {
  int64_t days;
  int64_t hours;
  int64_t minutes;
  int64_t seconds;
};

constexpr TimeParts splitSeconds(int64_t seconds) {
  return {seconds / kSecondsPerDay, seconds / kSecondsPerHour % 24, seconds / kSecondsPerMinute % 60,
          seconds % 60};
}

// `utcOffset` is the zone's lead over UTC, in seconds.

CalendarTime toCalendarTime(int64_t unixTime, int64_t utcOffset);
/// Ignores the weekday and the day of the year; a field beyond its range carries over.
int64_t toUnixTime(const CalendarTime& time, int64_t utcOffset);
/// With the directives of `strftime`.
std::string formatTime(int64_t unixTime, int64_t utcOffset, const std::string& format);
/// The offset of the device's own zone at that moment.
int64_t localUtcOffset(int64_t unixTime);

}  // namespace sg
