/*
 * Formats countdowns, durations and dates, with splitSeconds and dateString from GameCalendar.h
 * doing the calendar work. Callers pass plain second counts, and each function picks its format by
 * the largest part that is not zero or by the style asked for.
 */
#include "app/utils/text/TimeText.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/GameCalendar.h"

namespace sg {

std::string getRemainTime(int64_t endTime, int64_t now) {
  // An end time already past counts as zero, which holds the text at "00:00".
  const auto [days, hours, minutes, seconds] = splitSeconds(std::max<int64_t>(endTime - now, 0));
  if (days > 0) return fmt::format("{}天{}时", days, hours);
  if (hours > 0) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
  return fmt::format("{:02}:{:02}", minutes, seconds);
}

std::string getTimeStr(int64_t seconds) {
  const TimeParts time = splitSeconds(seconds);
  if (time.days != 0) return fmt::format("{}天{}小时", time.days, time.hours);
  if (time.hours != 0) return fmt::format("{}小时{:02}分", time.hours, time.minutes);
  if (time.minutes != 0) return fmt::format("{}分{:02}秒", time.minutes, time.seconds);
  return fmt::format("{}秒", time.seconds);
}

std::string timestampToDateString(int64_t time, DateStyle style) {
  switch (style) {
    case DateStyle::kSecond: return dateString(time);
    case DateStyle::kHour: return dateString(time, "%Y-%m-%d %H");
    case DateStyle::kDay: return dateString(time, "%Y-%m-%d");
    // kMinute lands here, as does a number cast to DateStyle that names none of the styles.
    default: return dateString(time, "%Y-%m-%d %H:%M");
  }
}

}  // namespace sg
