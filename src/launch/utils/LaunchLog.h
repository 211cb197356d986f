#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "common/log/CallSite.h"
#include "common/log/Dump.h"
#include "common/log/LogFile.h"
#include "launch/LaunchManager.h"
#include "launch/configs/BootConfig.h"

namespace sg::launch {

/// Writes the launcher's stamped lines to a file in the save folder and to the console.
class LaunchLog {
 public:
  explicit LaunchLog(const std::string& folder) : file_({.folder = folder, .prefix = "launch_"}) {}

  void print(std::string_view text);

 private:
  LogFile file_;
};

/// Like `dump_launch`, this does nothing unless `kIsDebug` is on.
template <class... Args>
void print_launch(fmt::format_string<Args...> format, Args&&... args) {
  if (kIsDebug) gLaunchMgr->getLog().print(fmt::format(format, std::forward<Args>(args)...));
}

void dump_launch(JsonView value, std::string_view description, int nesting = kDefaultDumpNesting,
                 const CallSite& from = CallSite::current());

/// A readable form of a value for the launcher's lines, whatever the debug switch says: a table is written as
/// a nested literal, one entry a line.
inline std::string launch_tostring(JsonView value) {
  return tostring(value);
}

/// A line for the console, whatever the debug switch says.
void printConsole(std::string_view line);

}  // namespace sg::launch
