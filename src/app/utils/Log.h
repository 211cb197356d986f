#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "common/log/CallSite.h"
#include "common/log/Dump.h"
#include "common/log/LogFile.h"
#include "engine/base/Json.h"
#include "engine/base/ScopedGlobal.h"

namespace sg {

class AppLog;

/// Null in release builds, where nothing is formatted and no file is written.
inline AppLog* gAppLog = nullptr;

/// The two log files of a debug build: the application's, and that of the analytics events.
class AppLog {
 public:
  explicit AppLog(const std::filesystem::path& folder);

  void write(std::string_view tag, std::string_view text) { appFile_.writeLine(stampedLine(tag, text)); }
  void writeEvent(std::string_view text) { eventFile_.writeLine(text); }

 private:
  LogFile appFile_;
  LogFile eventFile_;
  ScopedGlobal<AppLog> global_{gAppLog, *this};
};

/// Called like a function: `print_app("entered {}", name)`. A text without arguments is written as it is.
struct LogCategory {
  std::string_view tag;

  void operator()(std::string_view text) const {
    if (gAppLog) gAppLog->write(tag, text);
  }
  template <class First, class... Rest>
  void operator()(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) const {
    if (gAppLog) (*this)(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
  }
};

inline constexpr LogCategory print_app{"APP"};
inline constexpr LogCategory printInfo{"INFO"};
inline constexpr LogCategory print_http{"HTTP"};
inline constexpr LogCategory print_socket{"SOCKET"};
inline constexpr LogCategory print_manager{"MANAGER"};
inline constexpr LogCategory print_st{"ST"};

/// Called like a function: writes a value as a tree. Every category's dump is tagged "APP".
struct LogDump {
  void operator()(JsonView value, std::string_view description = "<var>", int nesting = kDefaultDumpNesting,
                  const CallSite& from = CallSite::current()) const;
};

inline constexpr LogDump dump, dump_app, dump_http, dump_socket, dump_manager, dump_st, dump_debug;

/// Writes a line of the analytics events' file.
template <class... Args>
void printEvent(fmt::format_string<Args...> format, Args&&... args) {
  if (gAppLog) gAppLog->writeEvent(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace sg
