#include "engine/base/Utf8.h"

#include <algorithm>
#include <iterator>

#include <utf8cpp/utf8.h>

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
    characters.push_back(isValidUtf8(bytes) ? utf8::unchecked::peek_next(bytes.begin()) : kReplacement);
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

constexpr char32_t kZeroWidthJoiner = 0x200d;

bool isRegionalLetter(char32_t character) {
  return character >= 0x1f1e6 && character <= 0x1f1ff;
}

/// Characters that never stand alone: they change the picture before them.
bool modifiesThePrevious(char32_t character) {
  return (character >= 0xfe00 && character <= 0xfe0f)        // variation selectors
         || (character >= 0x1f3fb && character <= 0x1f3ff)   // skin tones
         || character == 0x20e3                              // the keycap
         || (character >= 0xe0020 && character <= 0xe007f);  // tags
}

}  // namespace

size_t clusterEnd(std::u32string_view text, size_t start) {
  if (start >= text.size()) return text.size();
  size_t end = start + 1;
  if (isRegionalLetter(text[start]) && end < text.size() && isRegionalLetter(text[end])) return end + 1;
  while (end < text.size()) {
    if (modifiesThePrevious(text[end])) {
      ++end;
    } else if (text[end] == kZeroWidthJoiner) {
      end = std::min(end + 2, text.size());
    } else {
      break;
    }
  }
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
  const std::u32string characters = decodeUtf8(text);
  size_t bytes = 0;
  for (size_t start = 0; start < characters.size();) {
    const size_t end = clusterEnd(characters, start);
    const size_t clusterBytes = utf8Prefix(text.substr(bytes), end - start).size();
    if (bytes + clusterBytes > size) break;
    bytes += clusterBytes;
    start = end;
  }
  return text.substr(0, bytes);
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
