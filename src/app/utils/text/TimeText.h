#pragma once

#include <cstdint>
#include <string>

#include "app/utils/XKTime.h"

namespace sg {

/// A countdown: "1天2时", "01:00:00" or "00:59". It stops at "00:00".
std::string getRemainTime(int64_t endTime, int64_t now = XKTime::GetCurrentTime());

/// A duration in its two largest units: "1天1小时", "1小时01分", "1分01秒" or "45秒".
std::string getTimeStr(int64_t seconds);

/// The last unit that a date text shows.
enum class DateStyle { kSecond = 1, kMinute, kHour, kDay };

std::string timestampToDateString(int64_t time, DateStyle style = DateStyle::kMinute);

}  // namespace sg
