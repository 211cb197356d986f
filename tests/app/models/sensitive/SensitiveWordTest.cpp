/*
 * Checks the word filter in three steps: splitting a comma-separated list, matching a text against
 * a given list, and matching against the list the game ships with. Matching is a plain search for
 * the bytes of a word anywhere in the text, and empty entries in the list match nothing.
 */
#include <string>
#include <vector>

#include "app/models/ManagerRegistry.h"
#include "app/models/sensitive/SensitiveWordManager.h"
#include "support/BlankStage.h"

namespace sg {
namespace {

using namespace testing;

// Two commas in a row or one at the end yield an empty entry, and an empty text yields one empty
// entry, not an empty list.
TEST(SensitiveWord, EveryCommaEndsAnEntryAndEmptyOnesStay) {
  EXPECT_THAT(SensitiveWordManager::splitWords("甲,乙"), ElementsAre("甲", "乙"));
  EXPECT_THAT(SensitiveWordManager::splitWords("甲,,乙,"), ElementsAre("甲", "", "乙", ""));
  EXPECT_THAT(SensitiveWordManager::splitWords(""), ElementsAre(""));
}

/// A filter of its own is a manager too, so it needs the game's bus.
class SensitiveWordInGame : public BlankStage {};

TEST_F(SensitiveWordInGame, AWordIsFoundOnlyAsItsExactBytes) {
  SensitiveWordManager filter;
  // The empty entry must be skipped, since an empty string is found in every text and would ban
  // them all. The entries with punctuation would match differently if they were read as patterns:
  // "axb" must not match "a.b".
  filter.setWordList({"", "坏蛋", "a.b", "x*y", "bad", "(^$+?|-\\[%)"});
  const struct {
    const char* text;
    bool isBanned;
  } cases[] = {
      {"坏蛋枪王", true}, {"枪王坏蛋小明", true}, {"小明坏蛋", true},     {"坏 蛋", false},
      {"坏-蛋", false},   {"a.b", true},          {"xa.bx", true},        {"axb", false},
      {"x*y", true},      {"xxy", false},         {"bad", true},          {"BAD", false},
      {"Ｂａｄ", false},  {"ｂａｄ", false},      {"(^$+?|-\\[%)", true}, {"(^$+?|-[%)", false},
      {"", false},        {"枪王", false},
  };
  for (const auto& [text, isBanned] : cases) EXPECT_EQ(filter.checkWord(text), isBanned) << text;
}

TEST_F(SensitiveWordInGame, WithAnEmptyListEveryTextPasses) {
  SensitiveWordManager filter;
  filter.setWordList({});
  EXPECT_THAT(filter.getWordList(), IsEmpty());
  EXPECT_FALSE(filter.checkWord("法轮功"));
  filter.setWordList({"", ""});
  EXPECT_FALSE(filter.checkWord("法轮功"));
}

TEST_F(SensitiveWordInGame, TheBuiltInListRefusesItsWordsAndPassesPlainNames) {
  SensitiveWordManager& filter = gMgr->getSensitiveWordManager();
  EXPECT_EQ(&filter, &gMgr->getSensitiveWordManager());
  const std::vector<std::string>& words = filter.getWordList();
  // Stops the test if the list is nearly empty, as the loop below would otherwise pass without
  // checking much.
  ASSERT_GT(words.size(), 50U);
  for (const std::string& word : words) {
    if (!word.empty()) {
      // The word is put in the middle of a name, so a filter that compares whole names would fail.
      EXPECT_TRUE(filter.checkWord("枪王" + word + "7号")) << word;
    }
  }
  for (const char* name : {"枪王小明", "Player2026", "十六把枪", "merge king"})
    EXPECT_FALSE(filter.checkWord(name)) << name;
}

}  // namespace
}  // namespace sg
