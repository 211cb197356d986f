/*
 * Pins the exact results of the free helper functions for number, time and character text,
 * validation, picture snippets, weighted draws, colours and grids. Tests that compare many texts
 * build a list of made and expected pairs and hand it to one comparing function. The draw tests
 * first publish a seeded generator as the global one, which the draws take no parameter for. The
 * cases sit mostly at the edges where a result changes its form.
 */
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "app/utils/RandomDraws.h"
#include "app/utils/Utils.h"
#include "app/utils/XKTime.h"
#include "app/utils/text/Characters.h"
#include "app/utils/text/NumberText.h"
#include "app/utils/text/RichSnippets.h"
#include "app/utils/text/TimeText.h"
#include "app/utils/text/Validation.h"
#include "engine/base/Random.h"
#include "engine/base/ScopedGlobal.h"

namespace sg {
namespace {

using Texts = std::initializer_list<std::pair<std::string, std::string>>;

// Each made text is computed while the list is built, before the loop runs. A failure is reported
// at this line with both texts, so the expected text is what leads back to the case.
void expectTexts(Texts cases) {
  for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

TEST(NumberText, LargeNumbersAreCutNeverRoundedUp) {
  // From 10000 up the value is cut to two decimals: 12399 is 1.2399 万 and reads 1.23. With the
  // flag it is rounded to a whole number instead: 1234.5678 gives 1235, and the tie 2.5 goes to
  // the even 2. Negative numbers stay in full, and 9999.2 goes up to 10000 without taking a unit.
  expectTexts({{getNumberStr(0), "0"},
               {getNumberStr(-0.5), "0"},
               {getNumberStr(9999.2), "10000"},
               {getNumberStr(-20000), "-20000"},
               {getNumberStr(10000), "1.00 万"},
               {getNumberStr(11300), "1.13 万"},
               {getNumberStr(12399), "1.23 万"},
               {getNumberStr(99999999), "9999.99 万"},
               {getNumberStr(123456789012), "1234.56 亿"},
               {getNumberStr(1e76), "10000.00 数"},
               {getNumberStr(12345678, true), "1235 万"},
               {getNumberStr(25000, true), "2 万"},
               {stringWithNumer(99999999), "99999999"},
               {stringWithNumer(150000000), "1亿5千万"},
               {stringWithNumer(123456789012), "1234亿"}});
}

TEST(NumberText, MoneyReadsInYuanHoweverLarge) {
  // Currency amounts count hundredths, so 5 is 0.05元. The other function takes yuan and cuts to
  // three digits in these cases: 3.456 to 3.45, 12.36 to 12.3, 123.9 to 123.
  expectTexts({{getCurrencyStr(5), "0.05元"},
               {getCurrencyStr(-50), "-0.50元"},
               {getCurrencyStr(999999), "9999.99元"},
               {getCurrencyStr(1000000), "10000.00元"},
               {getRmbStr(3.456), "3.45"},
               {getRmbStr(12.36), "12.3"},
               {getRmbStr(123.9), "123"}});
}

TEST(TimeText, CountdownsAndDurationsShowTheirLargestUnits) {
  // The end comes first and the present second, so an end already passed reads 00:00. 90061
  // seconds are 1 day, 1 hour, 1 minute and 1 second, of which the two largest units are shown.
  // The date text for 0 stands eight hours ahead of UTC.
  expectTexts({{getRemainTime(50, 100), "00:00"},
               {getRemainTime(3599, 0), "59:59"},
               {getRemainTime(3600, 0), "01:00:00"},
               {getRemainTime(90061, 0), "1天1时"},
               {getTimeStr(0), "0秒"},
               {getTimeStr(61), "1分01秒"},
               {getTimeStr(3661), "1小时01分"},
               {getTimeStr(90061), "1天1小时"},
               {timestampToDateString(0), "1970-01-01 08:00"}});
}

TEST(TimeText, ADateTextOfAnotherLengthIsZeroAndSaysSo) {
  // Ten characters give a day and thirteen add the hour, 3600 seconds later. The twelve of
  // "2024-02-29 0" fit neither form.
  const int64_t midnight = XKTime::GetTimestamp("2024-02-29");
  EXPECT_EQ(XKTime::GetTimestamp("2024-02-29 01"), midnight + 3600);
  testing::internal::CaptureStderr();
  EXPECT_EQ(XKTime::GetTimestamp("2024-02-29 0"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: dateStringToTimestamp len not 19 2024-02-29 0\n");
  EXPECT_EQ(XKTime::GetTimeString("%Y-%m-%d %H:%M:%S", midnight), "2024-02-29 00:00:00");
}

TEST(Characters, TextIsCutBetweenWholeCharactersOfAnyLength) {
  EXPECT_THAT(workListWithString("aé中😀"), testing::ElementsAre("a", "é", "中", "😀"));
  // The limit of 3 cuts the prefix but not the count: a and b make 2, 中 makes 2, and é with 😀 make
  // 4, together 8.
  EXPECT_EQ(getNicknameCharCount("ab中é😀", 3).units, 8);
  // The prefix ends at the first character that does not fit. In "ab中c" with 3 units, 中 would
  // reach 4, and the narrower c behind it is not taken either. SubStringWithLength counts
  // characters instead, and a length of 0 still leaves the first one.
  expectTexts({{getNicknameCharCount("中文名字", 6).prefix, "中文名"},
               {getNicknameCharCount("ab中c", 3).prefix, "ab"},
               {getNicknameCharCount("é😀é", 4).prefix, "é😀"},
               {getNicknameCharCount("abc", 0).prefix, ""},
               {SubStringWithLength("😀éab", 2), "😀é"},
               {SubStringWithLength("中文", 0), "中"}});
  EXPECT_TRUE(checkChinessWord("中文"));
  EXPECT_FALSE(checkChinessWord("中3"));
}

TEST(Characters, TextFromAServerIsCutToItsBoundBetweenWholeClusters) {
  const std::string longest(kLongestLineCharacters, 'a');
  // Names are measured in width, where a Chinese character or 😀 takes 2 and a letter 1. Seven
  // Chinese characters or fourteen letters just fit; thirteen letters and 😀 would reach 15, so 😀
  // is dropped whole. An accent written as a character of its own stays with its letter, and both
  // go together. Lines are bounded by characters instead.
  expectTexts({{cutName("七个汉字的名字"), "七个汉字的名字"},
               {cutName("八个汉字的长名字"), "八个汉字的长名..."},
               {cutName("fourteen_lettr"), "fourteen_lettr"},
               {cutName("fifteen_letters"), "fifteen_letter..."},
               // A cluster that would reach past the widest name goes whole.
               {cutName("abcdefghijkl😀"), "abcdefghijkl😀"},
               {cutName("abcdefghijklm😀"), "abcdefghijklm..."},
               {cutName("abcdefghijklme\u0301"), "abcdefghijklm..."},
               {cutName(""), ""},
               {cutLine(longest), longest},
               {cutLine(longest + "b"), longest + "..."},
               {cutLine(longest.substr(1) + "e\u0301"), longest.substr(1) + "..."}});
  // However long the name, only its head is read.
  EXPECT_EQ(cutName(std::string(10'000'000, 'x')), std::string(kLongestNameUnits, 'x') + "...");
}

TEST(Validation, IdentityNumbersNeedARegionADateAndTheirCheckCharacter) {
  // The first six digits must be in the table handed in, so an empty table accepts no number. The
  // check character counts only as a capital X.
  const std::array regions{110105};
  EXPECT_TRUE(checkIDCard("11010519491231002X", regions));
  for (const char* id :
       {"11010519491231002x", "110105194912310021", "11010519491231002", "1101051949123100+X"}) {
    EXPECT_FALSE(checkIDCard(id, regions)) << id;
  }
  EXPECT_FALSE(checkIDCard("11010519491231002X", {}));
  EXPECT_TRUE(checkYMD(2000, 2, 29));
  EXPECT_FALSE(checkYMD(1900, 2, 29));
  // Month 257 would pass as 1 if it were narrowed to a byte.
  EXPECT_FALSE(checkYMD(2000, 257, 1));
  EXPECT_TRUE(checkYMD(40000, 2, 29)) << "a date has no last year";
  EXPECT_TRUE(CheckIsMobile("13000000000"));
  EXPECT_FALSE(CheckIsMobile("12000000000"));
}

TEST(Validation, TheFirstFaultOfAnIdentityNumberIsNamed) {
  using enum IdFault;
  // An empty optional means no fault. Where several apply, the earlier check wins: changing 11 to
  // 10 at the front also spoils the check character, yet the province is named. The year 2100
  // still passes as a birth year and fails only at the check character, while 2101 is already a
  // wrong date.
  const std::pair<const char*, std::optional<IdFault>> cases[] = {
      {"11010519491231002X", {}},
      {"11010519491231002", kLength},
      {"1101051949123100X2", kCharacters},
      {"11010519491231002Y", kCharacters},
      {"10010519491231002X", kProvince},
      {"66010519491231002X", kProvince},
      {"110105190002290020", kBirthDate},
      {"110105210101010020", kBirthDate},
      {"650105200002290020", kCheckCharacter},
      {"110105210001010020", kCheckCharacter},
  };
  for (const auto& [id, fault] : cases) EXPECT_EQ(findIdFault(id), fault) << id;
}

TEST(RichSnippets, NumbersBecomePicturesWithUnitsAndSigns) {
  // Expected values for the later cases come from formatNumberStr itself, so they test only which
  // characters are chosen. The first case is the one that spells out the markup, and shows that
  // the unknown "?" is dropped. A zero gets no sign from richWithNumer but a plus from
  // settleWithNumer.
  const auto pictures = [](const char* text) { return formatNumberStr(text, "p_"); };
  expectTexts({{formatNumberStr("1?w", "p_", 0.5),
                "<img src='p_1.png' scale=0.5 /><img src='p_wan.png' scale=0.5 />"},
               {richWithNumer(123456, "p_", true), pictures("+12w")},
               {richWithNumer(0, "p_", true), pictures("0")},
               {richWithNumer(150000000, "p_"), pictures("1y5qw")},
               {settleWithNumer(-500000, "p_", true), pictures("-500000")},
               {settleWithNumer(0, "p_", true), pictures("+0")}});
}

TEST(RandomDraws, AWeightOfNothingIsNeverDrawn) {
  Random random(1);
  const ScopedGlobal published(gRandom, random);
  for (int i = 0; i < 100; ++i) {
    // Indices count from 1, so the middle weight is 2. That leaves 0 free to mean an empty list,
    // while a list of nothing but zeros answers 1. The map versions answer with no key instead.
    EXPECT_EQ(RandomWithWeight(std::array{0.0, 5.0, 0.0}).index, 2);
    EXPECT_EQ(getRandomWithWeightMap(std::map<int, int>{{3, 0}, {7, 1}}), 7);
    EXPECT_EQ(RandomWithWeightMap(std::map<std::string, int>{{"a", 0}, {"b", 2}}).key, "b");
    EXPECT_FALSE(RandomWithPro(0));
  }
  EXPECT_EQ(RandomWithWeight(std::array{0.0, 0.0}).index, 1);
  EXPECT_EQ(getRandomWithWeightMap(std::map<int, int>{{3, 0}}), std::nullopt);
  EXPECT_EQ(RandomWithWeight(std::span<const double>()).index, 0);
  EXPECT_FALSE(RandomWithWeightMap(std::map<int, int>{{3, 0}}).key);
}

TEST(RandomDraws, ADrawAnswersWhatItWasOutOf) {
  Random random(2);
  const ScopedGlobal published(gRandom, random);
  EXPECT_EQ(RandomWithWeight(std::array{1.0, 3.0}).total, 4);
  EXPECT_EQ(RandomWithWeightMap(std::map<int, double>{{1, 2}, {5, 6}}).total, 8);
  // Beyond the weights' sum every draw stays with the first.
  std::map<size_t, int> seen;
  for (int i = 0; i < 200; ++i) {
    // The weights add up to 1 but the draw is out of 100, so about 99 draws in 100 land beyond
    // them and go to index 1, even though its weight is 0. Index 2 comes up about twice in 200
    // draws, and some seeds would miss it altogether, so the fixed seed matters here.
    const WeightedDraw draw = RandomWithWeight(std::array{0.0, 1.0}, 100);
    EXPECT_EQ(draw.total, 100);
    ++seen[draw.index];
  }
  EXPECT_GT(seen[1], 150);
  EXPECT_GT(seen[2], 0);
}

TEST(Utils, IntegerPartsAndTableEquality) {
  EXPECT_EQ(getIntPart(2.7), 2);
  EXPECT_EQ(getIntPart(-2.7), -2);
  EXPECT_EQ(getIntPart(0), 0);

  // The order of the arguments matters: swapping these two lists turns the answer round.
  EXPECT_TRUE(table::equal(std::vector{1, 2}, std::vector{1, 1}));
  EXPECT_FALSE(table::equal(std::vector{1, 1}, std::vector{1, 2}));
  EXPECT_FALSE(table::equal(std::vector{1}, std::vector{1, 1}));
  EXPECT_TRUE(table::equal(std::vector<int>(), std::vector<int>()));
}

TEST(Utils, ColoursAreTheLastSixDigitsAndGridsAreEven) {
  EXPECT_TRUE(convertColor("#40ff8800") == Color::rgb(0xff8800));
  EXPECT_FALSE(convertColor("#zz8800"));
  EXPECT_FALSE(convertColor("f80"));
  // The first argument is the most a row may hold, the second the number of items. Five items at
  // four a row need 2 rows, and are then shared out as 3 and 2 rather than 4 and 1.
  EXPECT_EQ(BestRowAndColumn(4, 5), (GridShape{2, 3}));
  EXPECT_EQ(BestRowAndColumn(3, 10), (GridShape{4, 3}));
  // A grid holds every item, and no row more than it may.
  EXPECT_EQ(BestRowAndColumn(40, 41), (GridShape{2, 21}));
  // 111 items at 10 a row need 12 rows, and 111 over 12 rounds up to 10 columns.
  EXPECT_EQ(BestRowAndColumn(10, 111), (GridShape{12, 10}));
}

}  // namespace
}  // namespace sg
