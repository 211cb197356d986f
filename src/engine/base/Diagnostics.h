#pragma once

#include <exception>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ScopedGlobal.h"

namespace sg {

/// Collects what went wrong while the game carried on: escaped exceptions, and resources or layout children
/// that were not found. Each is a bug, so a test during which one happens fails.
class Diagnostics {
 public:
  using ErrorHandler = std::function<void(const std::string& message)>;

  Diagnostics();

  /// Keeps the error and hands it to the error handler; without one it goes to standard error.
  void reportError(const std::string& message);
  /// Prints the name on standard error, the first time only.
  void reportMissing(std::string_view name);

  void setErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }
  const ErrorHandler& getErrorHandler() const { return errorHandler_; }

  /// The first errors of the run; `errorCount` counts them all.
  const std::vector<std::string>& errors() const { return errors_; }
  size_t errorCount() const { return errorCount_; }
  const std::set<std::string, std::less<>>& missing() const { return missing_; }
  /// Forgets everything reported so far.
  void clear();

 private:
  ErrorHandler errorHandler_;
  std::vector<std::string> errors_;
  size_t errorCount_ = 0;
  std::set<std::string, std::less<>> missing_;
  ScopedGlobal<Diagnostics> global_;
};

inline Diagnostics* gDiagnostics = nullptr;

/// Calls `work`. An exception that escapes from it is reported instead of ending the game.
template <class Work>
void guarded(Work&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    if (!gDiagnostics) throw;
    gDiagnostics->reportError(error.what());
  }
}

}  // namespace sg
