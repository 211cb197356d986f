#pragma once

#include <string_view>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SIXTEEN_ASAN 1
#endif
#endif

namespace sg {

/// Of this process, in megabytes, from /proc: "VmRSS" now, or "VmHWM" at its peak.
double residentMegabytes(std::string_view field);
/// Makes the peak start again from what the process holds now, which it answers.
double restartPeak();

}  // namespace sg
