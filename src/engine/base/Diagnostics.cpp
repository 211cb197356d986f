/*
 * Records errors and missing names in memory while passing them on as they occur, errors to the
 * handler if one is set and the rest to standard error.
 */
#include "engine/base/Diagnostics.h"

#include <fmt/format.h>

#include "engine/base/Console.h"

namespace sg {
namespace {

constexpr size_t kErrorsKept = 100;

}  // namespace

Diagnostics::Diagnostics() : global_(gDiagnostics, *this) {}

void Diagnostics::reportError(const std::string& message) {
  // The 100th error is still kept and the 101st only counted, which bounds the memory of an error
  // that repeats.
  if (++errorCount_ <= kErrorsKept) errors_.push_back(message);
  if (errorHandler_) {
    errorHandler_(message);
  } else {
    printConsole(stderr, "error: {}\n", message);
  }
}

void Diagnostics::reportMissing(std::string_view name) {
  if (missing_.emplace(name).second) printConsole(stderr, "can not find : {}\n", name);
}

void Diagnostics::reportMissingView(std::string_view name, std::string_view lookedFrom) {
  // Prints on each call, unlike `reportMissing`, though the set keeps one entry for each pair of
  // name and place.
  printConsole(stderr, "can not find : {}\n", name);
  missing_.emplace(fmt::format("{} (in {})", name, lookedFrom));
}

void Diagnostics::clear() {
  // The error handler stays in place.
  errors_.clear();
  errorCount_ = 0;
  missing_.clear();
}

}  // namespace sg
