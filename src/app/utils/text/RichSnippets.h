#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Pieces of markup for the rich-text label.
namespace sg {

/// One picture for each character, named `prefix` and the character's own name. Besides the digits there are
/// "+", "-", "x", ".", and "q", "w" and "y" for 千, 万 and 亿; any other character is skipped.
std::string formatNumberStr(std::string_view text, std::string_view prefix, double scale = 1);

/// A number in picture digits, with 万 from 100000 on.
std::string richWithNumer(int64_t number, std::string_view prefix, bool withPlus = false, double scale = 1);
/// An amount won or lost in picture digits, with 万 from 1000000 on.
std::string settleWithNumer(int64_t number, std::string_view prefix, bool withSign = false, double scale = 1,
                            bool forceMinus = false);

std::string getImageText(std::string_view src, double scale = 1, double rotate = 0);
std::string getColorText(std::string_view color = "#ff0000", std::string_view text = {});
std::string getTextWithFontFromat(std::string_view text = {}, std::string_view color = "#111111",
                                  int size = 24, std::string_view face = {});

}  // namespace sg
