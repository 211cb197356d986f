/*
 * Reads the system's clocks as seconds in a double, taking steady time from `CLOCK_BOOTTIME`
 * because `CLOCK_MONOTONIC` stands still during suspend.
 */
#include "engine/base/Clock.h"

#include <ctime>

namespace sg {
namespace {

double secondsOf(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

double SystemClock::wallTime() const {
  return secondsOf(CLOCK_REALTIME);
}

double SystemClock::steadyTime() const {
  return secondsOf(CLOCK_BOOTTIME);
}

}  // namespace sg
