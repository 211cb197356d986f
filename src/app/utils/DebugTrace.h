#pragma once

#include <string>

#include "common/EventBus.h"
#include "common/log/ErrorTrace.h"

namespace sg {

struct ErrorReport {
  std::string msg;
};

inline constexpr Event<ErrorReport> kEventDebug{"on.debug"};

/// While it lives, every error that escapes to the frame loop is logged, printed, reported to analytics and
/// announced on the bus. The failed piece of work is abandoned and the game goes on.
class DebugTrace {
 public:
  DebugTrace() = default;

  DebugTrace(const DebugTrace&) = delete;
  DebugTrace& operator=(const DebugTrace&) = delete;

 private:
  void debugTrace(const std::string& report, const std::string& message);

  bool isReporting_ = false;
  ErrorTrace trace_{
      [this](const std::string& report, const std::string& message) { debugTrace(report, message); }};
};

}  // namespace sg
