/*
 * Cuts text into words and converts numbers from and to text, with an empty result where nothing
 * fits.
 */
#include "content/markup/Words.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace sg::tools {

std::vector<std::string> splitWords(std::string_view text, std::string_view separators) {
  std::vector<std::string> words;
  for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
    const size_t end = text.find_first_of(separators, start);
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

std::optional<double> toNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // An empty text or one with a rest, such as "12px", gives no value.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::string toText(double number) {
  const double rounded = std::round(number * 1e4) / 1e4;
  // A tiny negative such as -0.00001 rounds to -0, which equals 0 and so prints without its sign.
  return rounded == 0 ? "0" : fmt::to_string(rounded);
}

}  // namespace sg::tools
