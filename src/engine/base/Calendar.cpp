/*
 * Converts between Unix seconds and calendar fields with the C library's UTC functions. A zone is
 * only an offset here: it is added before the fields are read as UTC, and subtracted again on the
 * way back.
 */
#include "engine/base/Calendar.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace sg {
namespace {

constexpr int kFirstYear = 1900;
/// Times come from outside; beyond some thirty thousand years they are nonsense, and the fields would
/// overflow.
constexpr int64_t kFarthestTime = 1'000'000'000'000;

std::tm fieldsOf(int64_t unixTime, int64_t utcOffset) {
  // Time 0 with an offset of 3600 reads as 01:00 on 1 January 1970. The clamp comes before the
  // sum, so an extreme time can't overflow it.
  const std::time_t shifted = std::clamp(unixTime, -kFarthestTime, kFarthestTime) + utcOffset;
  std::tm fields{};
  gmtime_r(&shifted, &fields);
  return fields;
}

}  // namespace

CalendarTime toCalendarTime(int64_t unixTime, int64_t utcOffset) {
  const std::tm fields = fieldsOf(unixTime, utcOffset);
  return {.year = fields.tm_year + kFirstYear,
          .month = fields.tm_mon + 1,
          .day = fields.tm_mday,
          .hour = fields.tm_hour,
          .minute = fields.tm_min,
          .second = fields.tm_sec,
          .weekday = fields.tm_wday,
          .dayOfYear = fields.tm_yday + 1};
}

int64_t toUnixTime(const CalendarTime& time, int64_t utcOffset) {
  std::tm fields{.tm_sec = time.second,
                 .tm_min = time.minute,
                 .tm_hour = time.hour,
                 .tm_mday = time.day,
                 .tm_mon = time.month - 1,
                 .tm_year = time.year - kFirstYear};
  // `timegm` normalizes the fields: month 13 of 2024 is passed as `tm_mon` 12 and counts as
  // January 2025.
  return timegm(&fields) - utcOffset;
}

std::string formatTime(int64_t unixTime, int64_t utcOffset, const std::string& format) {
  const std::tm fields = fieldsOf(unixTime, utcOffset);
  std::array<char, 256> text{};
  // `strftime` returns 0 when the text and its terminator don't fit into 256 bytes, so too long a
  // result comes back empty.
  return {text.data(), std::strftime(text.data(), text.size(), format.c_str(), &fields)};
}

int64_t localUtcOffset(int64_t unixTime) {
  const std::time_t time = unixTime;
  std::tm fields{};
  localtime_r(&time, &fields);
  // Includes daylight saving time where it applies at that moment.
  return fields.tm_gmtoff;
}

}  // namespace sg
