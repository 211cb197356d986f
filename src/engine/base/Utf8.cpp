#include "engine/base/Utf8.h"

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

}  // namespace sg
