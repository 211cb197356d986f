#pragma once

namespace sg {

/// A place in the sources. As a default argument, `CallSite::current()` is the place of the caller.
struct CallSite {
  const char* file;
  int line;

  static constexpr CallSite current(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return {file, line};
  }
};

}  // namespace sg
