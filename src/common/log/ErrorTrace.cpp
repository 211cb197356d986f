/*
 * Swaps the global error handler for one that masks secrets, and swaps the old one back at the
 * end, so nested traces must end in reverse order.
 */
#include "common/log/ErrorTrace.h"

#include <utility>

#include "common/SecretMasking.h"

namespace sg {

ErrorTrace::ErrorTrace(Reporter reporter) : previous_(gDiagnostics->getErrorHandler()) {
  gDiagnostics->setErrorHandler([reporter = std::move(reporter)](const std::string& message) {
    const std::string masked = maskSecrets(message);
    reporter("GAME ERROR: " + masked, masked);
  });
}

ErrorTrace::~ErrorTrace() {
  gDiagnostics->setErrorHandler(std::move(previous_));
}

}  // namespace sg
