/*
 * Checks how colour texts are read, with alpha as an option and bad digits or short texts giving
 * no colour.
 */
#include <optional>

#include <gtest/gtest.h>

#include "app/views/test/TestTextStyle.h"

namespace sg {
namespace {

TEST(TestTextStyle, ColourTextsAreReadFromTheirEndWithOrWithoutAlpha) {
  struct Case {
    const char* text;
    bool withAlpha;
    std::optional<Color> expected;
  };
  // With alpha, "#0000004D" is black at 0x4D = 77; without it, the last six digits 00004D are the
  // colour, a dark blue.
  const Case cases[] = {
      {"#0000004D", true, Color::rgb(0x000000, 77)},
      {"#0000004D", false, Color::rgb(0x00004d)},
      {"#FFFFFF", true, kWhite},
      {"#531311FF", true, Color::rgb(0x531311)},
      {"#fdee87", false, Color::rgb(0xfdee87)},
      // Eight characters are not more than eight: the last six, opaque.
      {"#1234567", true, Color::rgb(0x234567)},
      {"#12zz56", false, std::nullopt},
      {"#123456zz", true, std::nullopt},
      {"#12", true, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(readStyleColor(c.text, c.withAlpha), c.expected) << c.text;
}

}  // namespace
}  // namespace sg
