#include "engine/base/Utf8.h"

#include <algorithm>
#include <iterator>

#include <utf8cpp/utf8.h>
#include <utf8proc.h>

namespace sg {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr size_t kLongestCharacter = 4;

/// The first byte of `text` with the continuation bytes that it announces, as far as they are there.
std::string_view firstCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const size_t announced = lead < 0xc0 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : kLongestCharacter;
  size_t size = 1;
  while (size < announced && size < text.size() && (text[size] & 0xc0) == 0x80) ++size;
  return text.substr(0, size);
}

/// The character of the bytes that `firstCharacter` found.
char32_t characterOf(std::string_view bytes) {
  return isValidUtf8(bytes) ? utf8::unchecked::peek_next(bytes.begin()) : kReplacement;
}

}  // namespace

std::vector<std::string_view> utf8Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    characters.push_back(firstCharacter(text));
    text.remove_prefix(characters.back().size());
  }
  return characters;
}

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const std::string_view bytes = firstCharacter(text);
    characters.push_back(characterOf(bytes));
    text.remove_prefix(bytes.size());
  }
  return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
    utf8::unchecked::append(isSurrogate || character > 0x10ffff ? kReplacement : character,
                            std::back_inserter(text));
  }
  return text;
}

bool isValidUtf8(std::string_view text) {
  return utf8::is_valid(text.begin(), text.end());
}

std::string toValidUtf8(std::string_view text) {
  return encodeUtf8(decodeUtf8(text));
}

size_t utf8Length(std::string_view text) {
  return utf8Characters(text).size();
}

std::string_view utf8Prefix(std::string_view text, size_t count) {
  size_t size = 0;
  for (; count > 0 && size < text.size(); --count) size += firstCharacter(text.substr(size)).size();
  return text.substr(0, size);
}

namespace {

/// Whether a cluster ends between the two characters. `state` carries what the rules must remember along a
/// run, such as how many regional letters came before, and starts at 0 at the start of a cluster.
bool breaksBetween(char32_t previous, char32_t next, utf8proc_int32_t& state) {
  const auto codePoint = [](char32_t character) {
    return static_cast<utf8proc_int32_t>(character > 0x10ffff ? kReplacement : character);
  };
  return utf8proc_grapheme_break_stateful(codePoint(previous), codePoint(next), &state);
}

}  // namespace

size_t clusterEnd(std::u32string_view text, size_t start) {
  if (start >= text.size()) return text.size();
  utf8proc_int32_t state = 0;
  size_t end = start + 1;
  while (end < text.size() && !breaksBetween(text[end - 1], text[end], state)) ++end;
  return end;
}

size_t clusterStart(std::u32string_view text, size_t index) {
  if (index >= text.size()) return index;
  // Flags pair their letters from the start of a run, so clusters are found from the start.
  for (size_t start = 0;;) {
    const size_t end = clusterEnd(text, start);
    if (end > index) return start;
    start = end;
  }
}

std::string_view utf8WholeBytes(std::string_view text, size_t size) {
  size = std::min(size, text.size());
  // Only as far as the cluster that holds the cut: the rest of a long text changes nothing.
  size_t kept = 0;
  utf8proc_int32_t state = 0;
  char32_t previous = 0;
  for (size_t at = 0; at < text.size();) {
    const std::string_view bytes = firstCharacter(text.substr(at));
    const char32_t character = characterOf(bytes);
    if (at > 0 && breaksBetween(previous, character, state)) {
      if (at > size) return text.substr(0, kept);
      kept = at;
    }
    previous = character;
    at += bytes.size();
  }
  return text.substr(0, size == text.size() ? size : kept);
}

std::string_view utf8FirstCluster(std::string_view text) {
  constexpr size_t kLongestCluster = 64;
  const std::string_view head = utf8Prefix(text, kLongestCluster);
  return utf8Prefix(head, clusterEnd(decodeUtf8(head), 0));
}

std::string_view utf8WholePrefix(std::string_view text, size_t count) {
  return utf8WholeBytes(text, utf8Prefix(text, count).size());
}

}  // namespace sg
