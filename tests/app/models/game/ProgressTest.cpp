/*
 * Follows a player's progress through stages, training, the speed-up ladder and the tutorial. Much
 * of it depends on time, so the tests move the player's clock to the second before a limit and
 * then onto it. Restarts show what is kept, and what changes only at the next start, such as the
 * ladder's displayed state. Events are collected with `Heard`, which has to be registered before
 * the action that sends them.
 */
#include "RulesFixture.h"
#include "app/models/game/GameSpeedManager.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/user/TrainManager.h"
#include "app/utils/XKTime.h"

namespace sg {
namespace {

using namespace testing;

class ProgressTest : public RulesFixture {
 protected:
  static Stages& stages() { return game().stages(); }
  static GameSpeedManager& speedUp() { return gMgr->getSpeedCtrlManager(); }
  static TrainManager& training() { return gMgr->getTrainManager(); }
  static GuideManager& guide() { return gMgr->getGuideManager(); }
};

TEST_F(ProgressTest, FightsMoveThroughTheStagesWithoutLeavingTheTable) {
  begin();
  // A win moves on and a loss steps back, within stages 1 to 3. The highest stage is the last one
  // won, so it trails the current stage until the final stage itself is won.
  const struct {
    bool won;
    int current;
    int highest;
  } fights[] = {{false, 1, 1}, {true, 2, 1}, {true, 3, 2}, {false, 2, 2}, {true, 3, 2}, {true, 3, 3}};
  for (const auto& fight : fights) {
    fight.won ? stages().setStagePassed() : stages().setStageUnPass();
    EXPECT_EQ(stages().getCurStageId(), fight.current);
    EXPECT_EQ(stages().getMaxStageId(), fight.highest);
  }
  settle();
  EXPECT_TRUE(player.reads("更多关卡"));

  // The first login raises the highest stage to the larger of its two numbers, 12. The later ones,
  // with a smaller number or none, must not lower it.
  for (const char* login : {R"({"rc_stage_id": 12, "max_stage_id": 9})", R"({"max_stage_id": 4})", "{}"}) {
    stages().setStageData(parseJson(login));
    EXPECT_EQ(stages().getMaxStageId(), 12);
  }
  EXPECT_EQ(stages().getCurStageId(), 3);
}

TEST_F(ProgressTest, TrainingCountsInAFightFromItsFirstUpgrade) {
  begin(asVeteran({.guns = {2}, .diamonds = 10}));
  // The table gives attack 1 at training level 1, but an untrained hero still has the gun's plain
  // 50.
  EXPECT_EQ(stages().createHeroData(2, 99).attack, 50);

  user().requestChangeDiamond(kDiamondTrainAct, -10, {.trainId = TrainId::kAtk});
  settle();
  // Health is upgraded twice although its last level is 2, so the second call must change nothing:
  // 500 + 120 = 620.
  for (const TrainId id : {TrainId::kHp, TrainId::kHp, TrainId::kMoshpPer})
    training().setTrainDatasWithUpgrade(id);
  restart();

  const HeroData hero = stages().createHeroData(2, 99);
  EXPECT_EQ(hero.attack, 55);
  EXPECT_EQ(hero.maxBlood, 620);
  // The training value 1500 takes 15 percent off the enemy's 1000 blood.
  EXPECT_EQ(stages().createEnemyData(1, 1).blood, 850);
  // The table has a single enemy row, so level 77 falls back to it.
  EXPECT_EQ(stages().createEnemyData(77, 1).rwGold, 7);
}

TEST_F(ProgressTest, TheTrainingVideoHasACoolDownAndADailyLimitAndEndsWithTheLastLevel) {
  begin();
  for (int video = 1; video <= 5; ++video) {
    ASSERT_TRUE(training().getTrainRandomCanSeeAd()) << video;
    training().upgradeRandomTrain(training().getRandomUpgradeTrainId().value());
    player.clock.advance(179);
    EXPECT_FALSE(training().getTrainRandomCanSeeAd());
    player.clock.advance(1);
    // After an odd video, one of the day's two is still left. After an even one the limit holds
    // even though the three minutes have passed, until a day goes by.
    if (video % 2 == 1) continue;
    EXPECT_FALSE(training().getTrainRandomCanSeeAd());
    player.clock.advance(86400);
  }
  // Attack has two upgrades to give and three other trainings one each, which uses up the five
  // videos. Offline earnings are not among the random choices and stay untrained.
  EXPECT_EQ(training().getTrainMaxLvCount(), 4);
  EXPECT_FALSE(training().getTrainRandomCanSeeAd());
  EXPECT_FALSE(training().getRandomUpgradeTrainId());
  EXPECT_EQ(training().getTrainBuffData(TrainId::kOfflinePer), 0);
}

TEST_F(ProgressTest, ASpeedUpRunsForItsMinutesAndUsesATryEvenWhenBought) {
  begin(asVeteran({.diamonds = 10}));
  Heard starts(kEventMgrSpeedupStart);
  user().requestChangeDiamond(kDiamondFightSeed, -10);
  ASSERT_TRUE(player.waitFor([&] { return !starts.all.empty(); }));
  EXPECT_THAT(starts.all, ElementsAre(FieldsAre(1, 2, 50, player.clock.now() + 600)));
  EXPECT_EQ(speedUp().getAttachSpeedAdCount(), 4);

  player.clock.advance(599);
  speedUp().checkAndStartSpeedUpHandle();
  // The check may run while a speed-up is under way, and it must not announce that speed-up again.
  EXPECT_THAT(starts.all, SizeIs(1));
  EXPECT_FALSE(speedUp().getAttachSpeedCanSeeAd());
  player.clock.advance(1);
  EXPECT_TRUE(speedUp().getAttachSpeedCanSeeAd());
}

TEST_F(ProgressTest, TheLadderOfANewDayShowsAfterTheNextStart) {
  begin();
  for (int step = 1; step <= 5; ++step) {
    EXPECT_TRUE(speedUp().getAttachSpeedCanSeeAd());
    speedUp().startAttachSpeedAction();
    // Ten minutes cover the longest step, so the one just started is over before the next is asked
    // for.
    player.clock.advance(600);
  }
  EXPECT_FALSE(speedUp().getAttachSpeedCanSeeAd());
  EXPECT_THAT(speedUp().getAttachSpeedState(), FieldsAre(5, 6, 60));

  player.clock.advance(86400);
  // The tries are renewed with the day, while the state goes on showing the finished ladder until
  // the restart.
  EXPECT_EQ(speedUp().getAttachSpeedAdCount(), 5);
  EXPECT_THAT(speedUp().getAttachSpeedState(), FieldsAre(5, 6, 60));
  restart();
  EXPECT_TRUE(speedUp().getAttachSpeedCanSeeAd());
  EXPECT_THAT(speedUp().getAttachSpeedState(), FieldsAre(0, 1, 0));
}

TEST_F(ProgressTest, AStepThatRunsAtMidnightIsStillAnnouncedAndPaidAfterARestart) {
  begin();
  speedUp().startAttachSpeedAction();
  // The second step starts 300 seconds before midnight and lasts 600, so it ends five minutes into
  // the new day. Being away for 360 seconds brings the player back while it still runs.
  player.clock.advance(kNextMidnight - 300 - player.clock.wallTime());
  speedUp().startAttachSpeedAction();
  const int64_t end = speedUp().getAttachSpeedKeepTime();
  restart(360);

  Heard starts(kEventMgrSpeedupStart);
  speedUp().checkAndStartSpeedUpHandle();
  // The second row sets no fight speed, so 1 is announced, together with the end time fixed before
  // the restart.
  EXPECT_THAT(starts.all, ElementsAre(FieldsAre(2, 1, 150, end)));
  EXPECT_TRUE(speedUp().boolInAttachSpeedTime());
  EXPECT_EQ(speedUp().getCurAttachGoldSpeed(), 150);
  EXPECT_DOUBLE_EQ(game().income().getProduceMultip(), stages().getGoldBuff() + 1.5);
  // The new day's ladder begins at its first step, once this one is over.
  EXPECT_THAT(speedUp().getAttachSpeedState(), FieldsAre(0, 1, 0));
  EXPECT_FALSE(speedUp().getAttachSpeedCanSeeAd());
  player.clock.advance(static_cast<double>(end - XKTime::GetCurrentTime()));
  EXPECT_TRUE(speedUp().getAttachSpeedCanSeeAd());
  EXPECT_EQ(game().income().getProduceMultip(), stages().getGoldBuff());
}

TEST_F(ProgressTest, OnlyTheMainlinesLastStepEndsTheTutorial) {
  begin();
  {
    // The inner block ends this listener before the restart closes the game it listens to.
    Heard saved(kEventGuideFinished);
    guide().saveGuideStepState(kMainGuideLine, 11, true);
    guide().saveGuideStepState(2, 14, true);
    guide().saveGuideStepState(kMainGuideLine, 14, false);
    // The flag is true only when the tutorial ends: step 11 is not the last, the second 14 belongs
    // to another line, and the third was saved as not finished.
    EXPECT_THAT(saved.all, ElementsAre(FieldsAre(11, false), FieldsAre(14, false), FieldsAre(14, false)));
  }
  restart();
  EXPECT_TRUE(guide().isDoneGuideStep(11));
  EXPECT_FALSE(guide().isDoneGuideStep(12));
  EXPECT_FALSE(guide().isMainlineGuideFinish());

  Heard saved(kEventGuideFinished);
  guide().saveGuideStepState(kMainGuideLine, 14, true);
  EXPECT_THAT(saved.all, ElementsAre(FieldsAre(14, true)));
  EXPECT_TRUE(guide().isMainlineGuideFinish());
  // Step 12 was never saved, but finishing the mainline counts it as done.
  EXPECT_TRUE(guide().isDoneGuideStep(12));
}

}  // namespace
}  // namespace sg
