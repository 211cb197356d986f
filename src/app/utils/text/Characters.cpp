/*
 * Splits, measures and cuts UTF-8 text, leaving the decoding to the helpers of Utf8.h.
 * getNicknameCharCount walks the characters once and yields both the width and the part that fits;
 * cutName and getCharLen build on it. Cuts by width or by length pass through utf8WholeBytes, so
 * that they end between clusters.
 */
#include "app/utils/text/Characters.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Console.h"
#include "engine/base/Utf8.h"

namespace sg {
namespace {

bool isNarrow(std::string_view character) {
  return character.size() == 1;
}

}  // namespace

std::vector<std::string_view> workListWithString(std::string_view text) {
  return utf8Characters(text);
}

size_t getCharCount(std::string_view text) {
  return utf8Length(text);
}

std::string SubStringWithLength(std::string_view text, size_t count) {
  const std::string_view prefix = utf8WholePrefix(text, count);
  // The prefix is empty when count is 0 or the first cluster is longer than count; the first
  // cluster then stands in.
  return std::string(prefix.empty() ? utf8FirstCluster(text) : prefix);
}

NicknameLength getNicknameCharCount(std::string_view text, int maxUnits) {
  NicknameLength length;
  for (const std::string_view character : workListWithString(text)) {
    length.units += isNarrow(character) ? 1 : 2;
    // The units only grow, so after the first character that does not fit no later one is added,
    // while the count runs on: "a中b" with a limit of 2 gives 4 units and the prefix "a".
    if (length.units <= maxUnits) length.prefix += character;
  }
  length.prefix.resize(utf8WholeBytes(text, length.prefix.size()).size());
  return length;
}

std::string cutName(std::string_view name) {
  // One character past the widest name tells whether it is cut; the rest is never looked at.
  const std::string_view head = utf8Prefix(name, kLongestNameUnits + 1);
  const NicknameLength length = getNicknameCharCount(head, kLongestNameUnits);
  // Each character counts at least one unit, so a name longer than head is also wider than the
  // limit.
  if (length.units <= kLongestNameUnits && head.size() == name.size()) return std::string(name);
  return std::string(utf8WholeBytes(name, length.prefix.size())) + "...";
}

std::string cutLine(std::string_view line) {
  const std::string_view head = utf8Prefix(line, kLongestLineCharacters);
  if (head.size() == line.size()) return std::string(line);
  return std::string(utf8WholeBytes(line, head.size())) + "...";
}

double getCharLen(std::string_view text, double unitWidth) {
  return getNicknameCharCount(text, 0).units * unitWidth / 2;
}

bool checkChinessWord(std::string_view text) {
  // Empty text passes, as it holds nothing narrow.
  return std::ranges::none_of(workListWithString(text), isNarrow);
}

bool checkIsCCodeByStr(std::string_view text) {
  return !text.empty() && checkChinessWord(text);
}

void print_char(std::string_view text) {
  for (const std::string_view character : workListWithString(text)) {
    printConsole(stdout, "{}\n", character == " " ? "empty" : character);
  }
}

}  // namespace sg
