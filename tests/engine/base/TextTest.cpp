/*
 * Checks cutting, decoding and encoding of UTF-8 text, and the splitting, number parsing and URL
 * encoding of strings. Lengths are counted in code points or bytes, but some cuts must fall
 * between whole visible characters, which can be several code points long. Broken input is
 * expected to give a replacement character, an empty result or the unchanged text, depending on
 * the function.
 */
#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"

namespace sg {
namespace {

using testing::ElementsAre;

TEST(Utf8, CutsBetweenWholeCharacters) {
  EXPECT_THAT(utf8Characters("aé枪😀"), ElementsAre("a", "é", "枪", "😀"));
  EXPECT_EQ(utf8Prefix("aé枪😀", 3), "aé枪");
  EXPECT_EQ(utf8Prefix("枪", 9), "枪");
  EXPECT_EQ(encodeUtf8(decodeUtf8("aé枪😀")), "aé枪😀");
}

TEST(Utf8, ACharacterOfSeveralCodePointsIsCutWhole) {
  struct Case {
    std::string_view text;
    size_t characters;
    std::string_view kept;
  };
  // The limit counts code points, and a character that doesn't fit whole is left out. A flag is
  // two of them, so "ab" and a flag need 4, and a limit of 3 keeps just "ab".
  for (const Case& c : std::initializer_list<Case>{
           {"ab🇨🇳", 3, "ab"},
           {"ab🇨🇳", 4, "ab🇨🇳"},
           {"🇨🇳🇯🇵🇰", 3, "🇨🇳"},  // the letters pair from the start of their run
           {"🇨🇳🇯🇵🇰", 5, "🇨🇳🇯🇵🇰"},
           {"1️⃣2", 2, ""},
           {"1️⃣2", 3, "1️⃣"},
           {"👍🏽!", 1, ""},
           {"👨‍👩‍👧x", 4, ""},
           {"👨‍👩‍👧x", 5, "👨‍👩‍👧"},
           {"🏴󠁧󠁢󠁳󠁣󠁴󠁿", 6, ""},
           {"a枪😀", 2, "a枪"},
           {"e\u0301x", 1, ""},  // an accent written after its letter
           {"e\u0301x", 2, "e\u0301"},
           {"\u1100\u1161\u11a8!", 2, ""},  // a Hangul syllable of three jamo
           {"\u1100\u1161\u11a8!", 3, "\u1100\u1161\u11a8"},
           // The consonant keeps its virama and the next its vowel sign, the two clusters of this syllable.
           {"\u0915\u094d\u0937\u093f", 1, ""},
           {"\u0915\u094d\u0937\u093f", 3, "\u0915\u094d"},
           {"\u0915\u094d\u0937\u093f", 4, "\u0915\u094d\u0937\u093f"},
       }) {
    EXPECT_EQ(utf8WholePrefix(c.text, c.characters), c.kept) << c.text << " at " << c.characters;
  }
  EXPECT_EQ(utf8FirstCluster("👨‍👩‍👧x"), "👨‍👩‍👧");
  // The thumb and its skin tone take four bytes each. Six bytes would hold the letter and the
  // thumb, but that would part it from its tone.
  EXPECT_EQ(utf8WholeBytes("a👍🏽", 6), "a");
  const std::u32string family = U"x\U0001F468\u200D\U0001F469\u200D\U0001F467";
  // The family fills indexes 1 to 5, so index 3 leads back to 1, and the end is one past the last.
  EXPECT_EQ(clusterStart(family, 3), 1);
  EXPECT_EQ(clusterEnd(family, 1), 6);
}

TEST(Utf8, ABrokenSequenceIsOneReplacementAndSparesItsNeighbours) {
  // In turn: a character cut short, a stray continuation byte, a byte UTF-8 doesn't use, an
  // overlong zero and a surrogate.
  for (const std::string broken : {"\xe6\x9e", "\x80", "\xff", "\xc0\x80", "\xed\xa0\x80"}) {
    EXPECT_FALSE(isValidUtf8(broken));
    EXPECT_EQ(decodeUtf8("<" + broken + ">" + broken), U"<\uFFFD>\uFFFD");
  }
}

TEST(Strings, SplittingKeepsEmptyFields) {
  EXPECT_THAT(split("a||b|", "|"), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(split("", "|"), ElementsAre(""));
  // Text that was put in isn't searched again, or this would not end.
  EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
}

TEST(Strings, ANumberMustFillItsText) {
  EXPECT_EQ(parseInteger(" -12\n"), -12);
  EXPECT_EQ(parseNumber("1.5e3"), 1500);
  // The last one is too large for 64 bits, and must be refused and not clamped.
  for (const char* text : {"", "12a", "1.5", "99999999999999999999"})
    EXPECT_FALSE(parseInteger(text)) << text;
  for (const char* text : {"", "1.2.1", "nan", "inf", "1e999"}) EXPECT_FALSE(parseNumber(text)) << text;
}

TEST(Strings, EncodesForForms) {
  EXPECT_EQ(urlEncode("a b&枪._-*~"), "a+b%26%E6%9E%AA._-*%7E");
  // Hex digits may be of either case, and a percent sign without two of them stays as it is.
  EXPECT_EQ(urlDecode("%e6%9E%AA+%zz%4"), "枪+%zz%4");
}

TEST(Strings, EncodesPathsForAddresses) {
  const std::string path = "res/a b/100%?#+&=;,:@!*'()[]\\\"枪-._~Z9.png";
  // Unlike in forms, a space becomes %20 and the slash stays. The plus is encoded, since decoding
  // would turn it into a space.
  EXPECT_EQ(urlEncodePath(path),
            "res/a%20b/100%25%3F%23%2B%26%3D%3B%2C%3A%40%21%2A%27%28%29%5B%5D%5C%22%E6%9E%AA-._~Z9.png");
  EXPECT_EQ(urlDecode(urlEncodePath(path)), path);
}

}  // namespace
}  // namespace sg
