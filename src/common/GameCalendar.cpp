/*
 * Converts between Unix seconds and the game's calendar through one fixed offset, so the device's
 * time zone plays no part.
 */
#include "common/GameCalendar.h"

#include "engine/base/Strings.h"

namespace sg {

int64_t gameDay(int64_t unixTime) {
  const int64_t local = unixTime + kGameUtcOffset;
  // Division truncates toward zero, so a negative remainder takes off one more day: a `local` of
  // -1 gives 0 - 1, day -1.
  return local / kSecondsPerDay - (local % kSecondsPerDay < 0 ? 1 : 0);
}

int64_t gameDayStart(int64_t unixTime) {
  return gameDay(unixTime) * kSecondsPerDay - kGameUtcOffset;
}

std::string dateString(int64_t unixTime, const std::string& format) {
  return formatTime(unixTime, kGameUtcOffset, format);
}

std::optional<int64_t> dateStringToTimestamp(std::string_view text) {
  constexpr std::string_view kMidnight = "YYYY-MM-DD 00:00:00";
  if (text.size() != 10 && text.size() != 13 && text.size() != 16 && text.size() != 19) return std::nullopt;
  // The missing tail comes from the pattern: a text of 13 characters gains ":00:00".
  const std::string whole = std::string(text).append(kMidnight.substr(text.size()));

  bool isValid = true;
  const auto field = [&](size_t start, size_t size) {
    const auto number = parseInteger(whole.substr(start, size));
    // Stays false after the first field that isn't a number.
    isValid = isValid && number;
    return static_cast<int>(number.value_or(0));
  };
  const CalendarTime time{field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2)};
  if (!isValid) return std::nullopt;
  return toUnixTime(time, kGameUtcOffset);
}

}  // namespace sg
