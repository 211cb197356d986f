#include "app/utils/DebugTrace.h"

#include <cstdio>
#include <utility>

#include <fmt/format.h>

#include "app/models/st/STManager.h"
#include "app/utils/Log.h"
#include "app/utils/MsgManager.h"
#include "engine/base/Console.h"

namespace sg {

void DebugTrace::debugTrace(const std::string& report, const std::string& message) {
  printInfo(report);
  printConsole(stderr, "{}\n", report);

  // An error in reporting an error is only printed; otherwise the two would never end.
  if (std::exchange(isReporting_, true)) return;
  guarded([&] {
    if (gXKSTMgr) gXKSTMgr->stLEClientError(message);
    sendMsg(kEventDebug, {report});
  });
  isReporting_ = false;
}

}  // namespace sg
