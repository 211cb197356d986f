#pragma once

#include <chrono>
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

/// The processor time that the calling thread has taken: a frame timed by it leaves out what other programs
/// took on a busy machine.
struct ThreadClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<ThreadClock>;
  static constexpr bool is_steady = true;

  static time_point now();
};

}  // namespace sg
