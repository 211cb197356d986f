/*
 * Checks the shipped configuration tables against what the game's rules assume about them. Values
 * are read through the game's own managers, so a row that a manager fails to find is caught as
 * well as one with bad numbers. Looked-up pointers are asserted before they are dereferenced,
 * because a gap in a table shows up as a null result. Guns, training levels and red box bands are
 * compared with their predecessors, so the order of rows matters as much as their content.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/game/GameSpeedManager.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/user/TrainManager.h"
#include "app/models/user/UserManager.h"
#include "support/BlankStage.h"

namespace sg {
namespace {

using namespace testing;

/// What the rules rely on in the shipped tables.
using BoardTables = BlankStage;

TEST_F(BoardTables, AHundredGunsEachBetterThanTwoOfTheLast) {
  const GunCatalog& catalog = gMgr->getGameManager().catalog();
  ASSERT_THAT(catalog.getGunConfigs(), SizeIs(100));

  std::set<std::string> texts{""};
  std::set<int> types;
  for (int level = 1; level <= 100; ++level) {
    SCOPED_TRACE(level);
    ASSERT_TRUE(catalog.getGunConfig(level) && catalog.getGunIntroduction(level));
    const GunConfig& gun = *catalog.getGunConfig(level);
    // At level 1 this asks for level 0, so the strict comparisons below need the lookup to return
    // something weaker than the first gun.
    const GunConfig& last = catalog.nearestConfig(level - 1);
    // Names and profiles share one set, so a text repeated between two guns, or between a name and
    // a profile, fails.
    EXPECT_TRUE(texts.insert(gun.name).second && texts.insert(gun.profile).second);
    types.insert(gun.type);

    EXPECT_GT(gun.bring, 2 * last.bring);
    EXPECT_TRUE(gun.attack > last.attack && gun.blood > last.blood && gun.speed > 0);
    EXPECT_GT(gun.dropTime, 0);
    EXPECT_THAT(gun.dropWeights, AllOf(Not(IsEmpty()), Each(testing::Key(AllOf(Ge(1), Le(level))))));
    // No profit in recycling a gun that was bought, or merged from a boardful of bought ones.
    for (int merges = 0; merges <= std::min(4, level - 1); ++merges) {
      // Each merge doubles the guns needed: a level 5 gun built from level 1 takes 1 << 4 = 16
      // purchases, a full board. The bound on the loop keeps the level asked for at 1 or more.
      EXPECT_LT(gun.cPrice, catalog.nearestConfig(level - merges).gPrice * (1 << merges));
    }
  }
  EXPECT_THAT(types, ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(BoardTables, ANewPlayerCanFinishTheTutorial) {
  Prices& prices = gMgr->getGameManager().prices();
  // Affordability is asked again before the second purchase, because the first has spent gold and
  // raised the price.
  for (int purchase = 0; purchase < 2; ++purchase) {
    EXPECT_TRUE(prices.isCanBuyByGold(1));
    prices.buyGunByGold(1, false);
  }

  std::vector<int> mainline;
  for (const GuideStepConfig& step : gMgr->getGuideManager().getGuideConfig()) {
    // Steps without content are left out, so the table may hold more mainline steps than the four
    // expected here.
    if (step.guideLine == kMainGuideLine && !step.content.empty()) mainline.push_back(step.id);
  }
  EXPECT_THAT(mainline, ElementsAre(11, 12, 13, 14));
  EXPECT_EQ(gMgr->getGuideManager().getMainlineGuideLastStep(), 14);
}

TEST_F(BoardTables, TheStagesRunWithoutGapsToEnemiesOfTheLastGun) {
  Stages& stages = gMgr->getGameManager().stages();
  const int count = static_cast<int>(gMgr->getConfigs("stage").items().size());
  for (int id = 1; id <= count; ++id) {
    const StageData* stage = stages.getStageData(id);
    ASSERT_TRUE(stage && stage->tCount >= 1) << id;
    const EnemyConfig* enemy = stages.getEnemyConfig(stage->eLevel);
    ASSERT_TRUE(enemy && enemy->blood > 0 && enemy->attack > 0 && enemy->speed > 200) << id;
  }
  EXPECT_GE(stages.getStageData(count)->eLevel, 100);

  // Stage 1 is won even if every enemy fires once for each of the hero's shots.
  const StageData& first = *stages.getStageData(1);
  const HeroData hero = stages.createHeroData(2, 99);
  const EnemyData enemy = stages.createEnemyData(first.eLevel, 1);
  // With 2 enemies that take 3 shots each, the hero fires 6 times and receives 6 * 2 = 12 blows,
  // which must leave some blood.
  const double shots = first.tCount * std::ceil(enemy.blood / hero.attack);
  EXPECT_LT(shots * first.tCount * enemy.attack, hero.blood);
}

TEST_F(BoardTables, BoostsAndRedBoxesHaveAllTheirRows) {
  EXPECT_THAT(gMgr->getSpeedCtrlManager().getAttachSpeedConfi(), SizeIs(5));

  const TrainManager& training = gMgr->getTrainManager();
  for (const TrainData& row : gMgr->getConfigs<TrainData>("practice")) {
    for (int level = 2; level <= row.maxLv; ++level) {
      // A missing value counts as -1 and a missing predecessor as 0, so a hole in the levels fails
      // instead of comparing as equal.
      EXPECT_GT(training.getTrainUpgradePointWith(row.id, level).value.value_or(-1),
                training.getTrainUpgradePointWith(row.id, level - 1).value.value_or(0))
          << row.tag << level;
    }
  }

  EXPECT_EQ(gMgr->getClientParam<Json>("dp_rate").at(0).at("count"), 0);
  int lastLevel = 0;
  for (const JsonView band : gMgr->getConfigs("dp_box").items()) {
    // The exchange hands back the previous band's level while storing this one: bands 1 and 10 are
    // checked as 0 < 1, then 1 < 10.
    EXPECT_LT(std::exchange(lastLevel, band["rg_lv"].get(0)), band["rg_lv"].get(0));
    EXPECT_THAT(band["min_amount"].get(0), AllOf(Gt(0), Le(band["max_amount"].get(0))));
  }
}

}  // namespace
}  // namespace sg
