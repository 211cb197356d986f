#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// None of these fails on invalid UTF-8: a broken sequence counts as one character, U+FFFD.
namespace sg {

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

bool isValidUtf8(std::string_view text);
std::string toValidUtf8(std::string_view text);

/// The number of characters.
size_t utf8Length(std::string_view text);
/// The first `count` characters.
std::string_view utf8Prefix(std::string_view text, size_t count);
/// The bytes of each character, as views into `text`.
std::vector<std::string_view> utf8Characters(std::string_view text);

}  // namespace sg
