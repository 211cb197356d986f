#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Counting and cutting UTF-8 text by whole characters. An ASCII character is narrow, any other is wide.
namespace sg {

/// The characters, as views into `text`.
std::vector<std::string_view> workListWithString(std::string_view text);

size_t getCharCount(std::string_view text);

/// The first `count` characters, and at least one; an emoji of several characters stays whole.
std::string SubStringWithLength(std::string_view text, size_t count);

struct NicknameLength {
  /// Of the whole text: a narrow character counts 1, a wide one 2.
  int units = 0;
  /// As much of the text as fits the limit, without a part of an emoji of several characters.
  std::string prefix;
};

NicknameLength getNicknameCharCount(std::string_view text, int maxUnits);

// What a server sends may be of any length. A label lays out only as much as these bounds let through, cut
// between whole clusters and followed by "..." where something had to go.

/// The widest name that a player may choose, in the units of `getNicknameCharCount`: seven Chinese
/// characters.
inline constexpr int kLongestNameUnits = 14;
/// The most characters of any other line of text from a server.
inline constexpr size_t kLongestLineCharacters = 2000;

/// A player's name, as wide as a rename allows.
std::string cutName(std::string_view name);
/// Any other line.
std::string cutLine(std::string_view line);

/// The text's width when a wide character is `unitWidth` across.
double getCharLen(std::string_view text, double unitWidth);

/// True when no character is narrow. `checkIsCCodeByStr` also wants at least one.
bool checkChinessWord(std::string_view text);
bool checkIsCCodeByStr(std::string_view text);

/// Prints one character a line.
void print_char(std::string_view text);

}  // namespace sg
