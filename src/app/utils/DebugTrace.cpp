#include "app/utils/DebugTrace.h"

#include <cstdio>
#include <utility>

#include <fmt/format.h>

#include "app/models/st/STManager.h"
#include "app/utils/Log.h"
#include "app/utils/MsgManager.h"
#include "common/SecretMasking.h"
#include "engine/base/Diagnostics.h"

namespace sg {

DebugTrace::DebugTrace() {
  gDiagnostics->setErrorHandler([this](const std::string& message) { debugTrace(maskSecrets(message)); });
}

DebugTrace::~DebugTrace() {
  gDiagnostics->setErrorHandler(nullptr);
}

void DebugTrace::debugTrace(const std::string& message) {
  const std::string report = "GAME ERROR: " + message;
  printInfo(report);
  fmt::print(stderr, "{}\n", report);

  // An error in reporting an error is only printed; otherwise the two would never end.
  if (std::exchange(isReporting_, true)) return;
  guarded([&] {
    if (gXKSTMgr) gXKSTMgr->stLEClientError(message);
    sendMsg(kEventDebug, {report});
  });
  isReporting_ = false;
}

}  // namespace sg
