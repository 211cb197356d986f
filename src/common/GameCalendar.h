#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Calendar.h"

namespace sg {

/// The game and its server live at UTC+8, wherever the device is.
inline constexpr int64_t kGameUtcOffset = 8 * kSecondsPerHour;

/// The number of the game's day since 1970; it turns at midnight UTC+8.
int64_t gameDay(int64_t unixTime);
/// The midnight with which the game's day of `unixTime` began.
int64_t gameDayStart(int64_t unixTime);

std::string dateString(int64_t unixTime, const std::string& format = "%Y-%m-%d %H:%M:%S");
/// The inverse of `dateString`. The seconds, the minutes too, or the whole time of day may be left out.
std::optional<int64_t> dateStringToTimestamp(std::string_view text);

}  // namespace sg
