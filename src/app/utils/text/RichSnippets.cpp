/*
 * Builds markup strings for a rich-text label. The number functions work in two stages: withUnits
 * shortens the number to plain characters such as "12w", then formatNumberStr turns each character
 * into an image tag. A character added to the first stage therefore needs a picture name in
 * pictureOf, or it vanishes from the result. The remaining functions put their arguments into a
 * single tag.
 */
#include "app/utils/text/RichSnippets.h"

#include <cstdlib>

#include <fmt/format.h>

namespace sg {
namespace {

constexpr int64_t kTenThousand = 10'000;
constexpr int64_t kTenMillion = 10'000'000;
constexpr int64_t kHundredMillion = 100'000'000;

std::string pictureOf(char character) {
  switch (character) {
    case 'q': return "qian";
    case 'w': return "wan";
    case 'y': return "yi";
    case '+': return "jiahao";
    case '-': return "jianhao";
    case 'x': return "x";
    case '.': return "dian";
    // An empty name makes formatNumberStr skip the character.
    default: return character >= '0' && character <= '9' ? std::string(1, character) : "";
  }
}

/// The number in the characters of `formatNumberStr`; below `plainLimit` it has no unit.
std::string withUnits(int64_t number, int64_t plainLimit) {
  // Negative numbers also end here, whatever their size, and keep the minus that to_string writes.
  if (number < plainLimit) return std::to_string(number);
  // Integer division drops the rest: 129999 reads "12w".
  if (number < kHundredMillion) return fmt::format("{}w", number / kTenThousand);

  // 250000000 gives 25 and so 5, which reads "2y5qw". From 1000 hundred millions on the second
  // part is dropped.
  const int64_t tenMillions = number < 1000 * kHundredMillion ? number / kTenMillion % 10 : 0;
  return fmt::format("{}y", number / kHundredMillion) + (tenMillions ? fmt::format("{}qw", tenMillions) : "");
}

}  // namespace

std::string formatNumberStr(std::string_view text, std::string_view prefix, double scale) {
  std::string markup;
  // This walks bytes, not characters. The bytes of a non-ASCII character match no picture, so it
  // is skipped as a whole.
  for (const char character : text) {
    const std::string picture = pictureOf(character);
    if (!picture.empty()) markup += fmt::format("<img src='{}{}.png' scale={} />", prefix, picture, scale);
  }
  return markup;
}

std::string richWithNumer(int64_t number, std::string_view prefix, bool withPlus, double scale) {
  // Zero gets no sign, and a negative number already brings its own.
  const char* sign = withPlus && number > 0 ? "+" : "";
  return formatNumberStr(sign + withUnits(number, 10 * kTenThousand), prefix, scale);
}

std::string settleWithNumer(int64_t number, std::string_view prefix, bool withSign, double scale,
                            bool forceMinus) {
  // Zero counts as a gain and gets "+", unless forceMinus is set. The sign shows only with
  // withSign; the digits come from the absolute value, so a loss without it reads like a gain.
  const char* sign = number < 0 || forceMinus ? "-" : "+";
  return formatNumberStr((withSign ? sign : "") + withUnits(std::abs(number), 100 * kTenThousand), prefix,
                         scale);
}

std::string getImageText(std::string_view src, double scale, double rotate) {
  return fmt::format("<img src={} scale={} rotate={}  />", src, scale, rotate);
}

std::string getColorText(std::string_view color, std::string_view text) {
  return fmt::format("<div fontcolor={}>{}</div>", color, text);
}

std::string getTextWithFontFromat(std::string_view text, std::string_view color, int size,
                                  std::string_view face) {
  return fmt::format("<font size='{}' face='{}' color='{}'>{}</font>", size, face, color, text);
}

}  // namespace sg
