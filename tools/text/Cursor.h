#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sg::tools {

/// Reads a line of a small language from left to right, for the parsers of the tools. Spaces between tokens
/// don't count; what a token is, and how a missing one is told, is the parser's.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : rest_(text) {}

  /// What is left to read.
  std::string_view rest() const { return rest_; }
  bool atEnd() {
    skipSpaces();
    return rest_.empty();
  }

  void skipSpaces() {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
  }

  /// Takes `token` when the text goes on with it.
  bool accept(std::string_view token) {
    skipSpaces();
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  /// The first of `tokens` that the text goes on with, taken; empty when none does.
  std::string_view acceptAny(std::span<const std::string_view> tokens) {
    for (const std::string_view token : tokens) {
      if (accept(token)) return token;
    }
    return {};
  }

  /// The longest run of characters, spaces first skipped, of which `fits` is true; empty when there is none.
  template <class Fits>
  std::string takeWhile(Fits fits) {
    skipSpaces();
    size_t length = 0;
    while (length < rest_.size() && fits(static_cast<unsigned char>(rest_[length]))) ++length;
    return take(length);
  }

  /// The next `length` characters, spaces included, or all that is left.
  std::string take(size_t length) {
    std::string taken(rest_.substr(0, length));
    rest_.remove_prefix(taken.size());
    return taken;
  }

 private:
  std::string_view rest_;
};

}  // namespace sg::tools
