#include "engine/base/Diagnostics.h"

#include <fmt/format.h>

namespace sg {
namespace {

constexpr size_t kErrorsKept = 100;

}  // namespace

Diagnostics::Diagnostics() : global_(gDiagnostics, *this) {}

void Diagnostics::reportError(const std::string& message) {
  if (++errorCount_ <= kErrorsKept) errors_.push_back(message);
  if (errorHandler_) {
    errorHandler_(message);
  } else {
    fmt::print(stderr, "error: {}\n", message);
  }
}

void Diagnostics::reportMissing(std::string_view name) {
  if (missing_.emplace(name).second) fmt::print(stderr, "can not find : {}\n", name);
}

void Diagnostics::reportMissingView(std::string_view name, std::string_view lookedFrom) {
  fmt::print(stderr, "can not find : {}\n", name);
  missing_.emplace(fmt::format("{} (in {})", name, lookedFrom));
}

void Diagnostics::clear() {
  errors_.clear();
  errorCount_ = 0;
  missing_.clear();
}

}  // namespace sg
