/*
 * Reads the process's memory figures from Linux's /proc, and the calling thread's processor time.
 */
#include "support/ProcessMemory.h"

#include <fstream>
#include <string>

#include <time.h>

namespace sg {

double residentMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The colon must follow at once, so a longer name with the same start does not match. The file
    // counts in kB: 2048 gives 2.
    if (line.starts_with(field) && line[field.size()] == ':')
      return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  return 0;
}

double restartPeak() {
  // The temporary stream closes with this statement, so the reset is written before the reading.
  std::ofstream("/proc/self/clear_refs") << "5";
  return residentMegabytes("VmRSS");
}

ThreadClock::time_point ThreadClock::now() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return time_point(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec));
}

}  // namespace sg
