/*
 * Byte-wise text helpers that ignore the locale. Numbers, including the hex digits of an escape,
 * go through parseWhole, which accepts a text only if it is used up to its end. Splitting is the
 * base for replacing and for the address check, and the two URL encoders share one escape routine
 * but keep different characters.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace sg {
namespace {

// `base` is passed for hex and left out otherwise, because the floating-point from_chars takes no
// number base. Overflow, an empty text and a leading "+" all give nothing.
template <class Number, class... Base>
std::optional<Number> parseWhole(std::string_view text, Base... base) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

/// Moves the 26 letters from `from` on to those from `to`, whatever the locale.
std::string shiftLetters(std::string_view text, char from, char to) {
  std::string shifted(text);
  for (char& c : shifted) {
    // 'C' lies 2 past 'A' and becomes 'c'. Bytes outside the 26 letters are kept, so UTF-8
    // sequences survive.
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return shifted;
}

bool staysInForm(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("._-*").find(c) != std::string_view::npos;
}

// Differs from the form set in one character each way: "~" stays and "*" is escaped.
bool isUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

std::string escapeByte(char c) {
  // Where char is signed, byte 0xC3 would be formatted as "-3D" without the cast.
  return fmt::format("%{:02X}", static_cast<unsigned char>(c));
}

}  // namespace

// "a,,b" gives "a", "" and "b". There is always at least one field, even for an empty text, and
// isWebAddress relies on that.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> fields;
  // An empty separator would match at 0 forever, so it yields the whole text as one field.
  for (size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
    fields.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  fields.emplace_back(text);
  return fields;
}

std::string join(const std::vector<std::string>& fields, std::string_view separator) {
  return fmt::format("{}", fmt::join(fields, separator));
}

// The result is a view into the argument and must not outlive its characters.
std::string_view trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\r\f\v";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Inserted text isn't searched again: replacing "a" by "ab" in "aa" gives "abab". An empty `from`
// changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return join(split(text, from), to);
}

std::string toLower(std::string_view text) {
  return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
  return shiftLetters(text, 'a', 'A');
}

std::optional<int64_t> parseInteger(std::string_view text) {
  return parseWhole<int64_t>(trim(text));
}

std::optional<double> parseNumber(std::string_view text) {
  const auto number = parseWhole<double>(trim(text));
  // "inf" and "nan" parse as doubles and are refused here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

bool isWebAddress(std::string_view text) {
  const std::vector<std::string> parts = split(text, "://");
  const std::string scheme = toLower(parts.front());
  const bool hasHost = parts.size() > 1 && !parts[1].empty() && !parts[1].starts_with('/');
  // Taken as unsigned, since the bytes of non-ASCII letters could otherwise be negative and count
  // as control characters.
  return (scheme == "http" || scheme == "https") && hasHost &&
         std::ranges::none_of(text, [](unsigned char c) { return c <= ' '; });
}

std::string urlEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (staysInForm(c)) {
      encoded += c;
    } else {
      encoded += c == ' ' ? "+" : escapeByte(c);
    }
  }
  return encoded;
}

// A space becomes "%20" here, not "+": "a b/c" gives "a%20b/c".
std::string urlEncodePath(std::string_view path) {
  std::string encoded;
  for (const char c : path) {
    if (isUnreserved(c) || c == '/') {
      encoded += c;
    } else {
      encoded += escapeByte(c);
    }
  }
  return encoded;
}

// Decodes in one pass, so "%2541" gives "%41" and not "A". A "+" stays, so spaces written by
// urlEncode don't come back.
std::string urlDecode(std::string_view text) {
  constexpr size_t kEscapeSize = 3;
  std::string decoded;
  while (!text.empty()) {
    const bool mayBeEscape = text.front() == '%' && text.size() >= kEscapeSize;
    // Both digits must be hex. For "%4g" or a "%" near the end, the "%" is copied and reading goes
    // on one byte later.
    const auto byte = mayBeEscape ? parseWhole<uint8_t>(text.substr(1, 2), 16) : std::nullopt;
    decoded += byte ? static_cast<char>(*byte) : text.front();
    text.remove_prefix(byte ? kEscapeSize : 1);
  }
  return decoded;
}

}  // namespace sg
