#pragma once

#include <cstdio>
#include <string>
#include <utility>

#include <fmt/format.h>

namespace sg {

/// Writes to the console. Where the console can't be written, on a full disk or a closed terminal, the text
/// is lost and nothing else is stopped.
template <class... Args>
void printConsole(std::FILE* stream, fmt::format_string<Args...> format, Args&&... args) {
  const std::string text = fmt::format(format, std::forward<Args>(args)...);
  std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace sg
