#pragma once

#include <functional>
#include <string>

#include "engine/base/Diagnostics.h"

namespace sg {

/// While it lives, every error that escapes to the frame loop is handed to its reporter as one report text: a
/// tag, "ERROR: " and the error's message, with secrets masked. The launcher and the application each keep
/// one; when one ends, the errors go back to the one before it.
class ErrorTrace {
 public:
  /// Given the report text, and the masked message without its tag.
  using Reporter = std::function<void(const std::string& report, const std::string& message)>;

  explicit ErrorTrace(Reporter reporter);
  ~ErrorTrace();

  ErrorTrace(const ErrorTrace&) = delete;
  ErrorTrace& operator=(const ErrorTrace&) = delete;

 private:
  Diagnostics::ErrorHandler previous_;
};

}  // namespace sg
