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

// A cluster is what a reader takes for one character: a letter with its accents, a Hangul syllable of jamo, a
// consonant with its vowel sign, an emoji with its skin tone, a family joined by zero-width joiners, a keycap
// or a flag. Unicode's rules for extended grapheme clusters tell them; a cluster is cut, erased and stepped
// over whole.

/// One past the end of the cluster that begins at `start`.
size_t clusterEnd(std::u32string_view text, size_t start);
/// Where the cluster that holds character `index` begins.
size_t clusterStart(std::u32string_view text, size_t index);
/// The first `count` characters, less the cluster that they would cut in two.
std::string_view utf8WholePrefix(std::string_view text, size_t count);
/// The bytes of a text up to `size`, less the cluster that they would cut in two.
std::string_view utf8WholeBytes(std::string_view text, size_t size);
/// The bytes of the first cluster; a cluster of more than 64 characters is cut there.
std::string_view utf8FirstCluster(std::string_view text);

}  // namespace sg
