/*
 * Tests the team parser and the fight simulator on a catalog of eight made-up guns, with no
 * running game. A fight goes from text to `SimTeam` through the parser and then into the
 * simulator, which returns the number of the winning team. Speed decides who strikes first, and a
 * fallen fighter is replaced by the next in its team. The simulator writes blood back into the
 * teams it is given, so some tests keep the teams and inspect them afterwards.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/models/game/FightSimulator.h"
#include "app/models/game/GunCatalog.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"

namespace sg {
namespace {

// Filled by position in the constructor, so the order of the fields matters; guns that leave out
// the last value have no critical chance.
struct Gun {
  int level;
  int speed;
  double blood;
  double attack;
  int crit = 0;
};

class FightSimulatorTest : public testing::Test {
 protected:
  // 1 and 2 kill each other in one blow and differ in speed, 3 and 4 tie in speed, 5 and 6 do no damage,
  // 7 always lands a critical blow, and 8 takes three blows of 1 to fall.
  FightSimulatorTest()
      : catalog_(makeCatalog({{1, 500, 10, 10},
                              {2, 800, 10, 10},
                              {3, 600, 10, 10},
                              {4, 600, 10, 10},
                              {5, 600, 10, 0},
                              {6, 700, 10, 0},
                              {7, 100, 50, 1, 1001},
                              {8, 700, 30, 10}})),
        simulator_(catalog_, random_) {}

  // The catalog takes three separate tables, so each gun becomes one row in each of them, tied
  // together by its level.
  static GunCatalog makeCatalog(const std::vector<Gun>& guns) {
    Json introductions = Json::array();
    Json base = Json::array();
    Json fight = Json::array();
    for (const Gun& gun : guns) {
      introductions.push_back({{"level", gun.level}, {"name", "枪" + std::to_string(gun.level)}});
      base.push_back({{"level", gun.level}});
      fight.push_back({{"level", gun.level},
                       {"speed", gun.speed},
                       {"blood", gun.blood},
                       {"attack", gun.attack},
                       {"crit", gun.crit}});
    }
    return GunCatalog(introductions, base, fight);
  }

  // A failed parse is recorded with EXPECT because ASSERT cannot be used in a function that
  // returns a value. The test then goes on with an empty team.
  SimTeam team(const char* text, int number) const {
    auto fighters = parseSimTeam(text, catalog_, number);
    EXPECT_TRUE(fighters.has_value()) << text;
    return fighters.value_or(SimTeam{});
  }

  // The teams need names because the fight modifies them; they are dropped afterwards, so only the
  // winner is known.
  int fight(const char* one, const char* two) {
    SimTeam first = team(one, 1);
    SimTeam second = team(two, 2);
    return simulator_.fight(first, second);
  }

  GunCatalog catalog_;
  // The fixed seed makes the tosses repeat from run to run. The simulator is declared last because
  // it is built from both members above it.
  Random random_{7};
  FightSimulator simulator_;
};

TEST_F(FightSimulatorTest, TeamsAreReadAsPairsOfLevelAndProperty) {
  const auto fighters = parseSimTeam(" { {2, 3}, {8} ,{1,1}} ", catalog_, 2);
  ASSERT_TRUE(fighters.has_value());
  ASSERT_EQ(fighters->size(), 3U);
  EXPECT_EQ((*fighters)[0].level, 2);
  EXPECT_EQ((*fighters)[0].property, 3);
  EXPECT_EQ((*fighters)[1].property, 1) << "left out";
  EXPECT_EQ((*fighters)[2].team, 2);
  // The fallback holds one fighter, so a failed parse cannot pass for an empty team.
  EXPECT_TRUE(parseSimTeam("{}", catalog_, 1).value_or(SimTeam(1)).empty());

  // Most of these break the syntax, but {{9}} is well formed and fails because the catalog ends at
  // level 8.
  for (const char* text : {"", "abc", "{2, 3}", "{{2, 3, 4}}", "{{}}", "{{9}}", "{{2.5}}", "{{\"2\"}}",
                           "[[2, 3]]", "{{2, 3}", "{{2, 3}} x"})
    EXPECT_FALSE(parseSimTeam(text, catalog_, 1).has_value()) << text;
}

TEST_F(FightSimulatorTest, AnEmptySideLosesAndTwoEmptySidesGoToTeamTwo) {
  EXPECT_EQ(fight("{}", "{{1}}"), 2);
  EXPECT_EQ(fight("{{1}}", "{}"), 1);
  EXPECT_EQ(fight("{}", "{}"), 2);
}

TEST_F(FightSimulatorTest, TheGreaterSpeedStrikesFirstWhicheverTeamItIsOn) {
  for (int round = 0; round < 20; ++round) {
    // Both guns kill in one blow, so whoever strikes first wins; repeating it shows that chance
    // plays no part.
    EXPECT_EQ(fight("{{2}}", "{{1}}"), 1);
    EXPECT_EQ(fight("{{1}}", "{{2}}"), 2);
  }
}

TEST_F(FightSimulatorTest, AnEqualSpeedIsATossThatEitherTeamCanWin) {
  int ones = 0;
  for (int round = 0; round < 200; ++round) ones += fight("{{3}}", "{{4}}") == 1 ? 1 : 0;
  // A fair toss gives about 100 wins in 200 with a standard deviation near 7, so these limits lie
  // more than five deviations away.
  EXPECT_GT(ones, 60);
  EXPECT_LT(ones, 140);
}

TEST_F(FightSimulatorTest, TheNextFighterTakesOverAndWoundsCarryOn) {
  // 8 is slower than 2 and faster than 1: it kills 1 and then each 2 after that one's blow, until the third
  // 2 lands the last of its 30.
  SimTeam first = team("{{1}, {2}, {2}, {2}}", 1);
  SimTeam second = team("{{8}}", 2);
  EXPECT_EQ(simulator_.fight(first, second), 1);
  EXPECT_LE(second[0].blood, 0);
  EXPECT_LE(first[2].blood, 0);
  EXPECT_EQ(first[3].blood, 10);
  // Every battle begins from full blood.
  first.pop_back();
  // One fighter fewer means two blows instead of three: 30 - 10 - 10 leaves 8 with 10 blood and
  // the win.
  EXPECT_EQ(simulator_.fight(first, second), 2);
  EXPECT_EQ(second[0].blood, 10);
}

TEST_F(FightSimulatorTest, FightersThatCannotHurtEachOtherBothLeave) {
  SimTeam first = team("{{5}, {1}}", 1);
  SimTeam second = team("{{6}}", 2);
  // Neither 5 nor 6 has any attack, so trading blows would never end. Both are taken out with
  // their blood set to 0, and the fight goes on with whoever is left.
  EXPECT_EQ(simulator_.fight(first, second), 1) << "team 1 still has its second fighter";
  EXPECT_EQ(first[0].blood, 0);
  EXPECT_EQ(second[0].blood, 0);
  EXPECT_EQ(fight("{{5}}", "{{6}}"), 2);
}

TEST_F(FightSimulatorTest, ACriticalBlowTakesAllTheBloodLeft) {
  const SimFighter critical{.level = 7};
  const SimFighter plain{.level = 8};
  const SimFighter wounded{.level = 1, .blood = 4};
  // A critical blow is worth the 4 blood left and not the gun's attack of 1, while the plain blow
  // below keeps its full 10 even though only 4 remain.
  EXPECT_EQ(simulator_.getAttackResult(critical, wounded).value, 4);
  EXPECT_TRUE(simulator_.getAttackResult(critical, wounded).crit);
  EXPECT_EQ(simulator_.getAttackResult(plain, wounded).value, 10);
  EXPECT_FALSE(simulator_.getAttackResult(plain, wounded).crit);
  // 7 strikes last, at a blow of 1, but the first of its blows that lands kills.
  EXPECT_EQ(fight("{{8}}", "{{7}}"), 2);
}

}  // namespace
}  // namespace sg
