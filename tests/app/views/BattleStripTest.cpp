/*
 * Plays whole fights on a bare strip and reads the outcome from its nodes and labels. A fight
 * starts from a stage row; the strip reports kill gold through the delegate, which is the fixture
 * itself, and the result through a message that a listener collects. Tests then change the
 * fighters' data directly, tap at enemies and let time pass. Fighters are found by their slot in
 * the node tree, and that slot can be filled again during a fight.
 */
#include <memory>
#include <optional>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/game/GunCatalog.h"
#include "app/models/game/Stages.h"
#include "app/views/home/fight/HomeFightMediator.h"
#include "app/views/public/EnemyNode.h"
#include "app/views/public/HeroNode.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Sprite.h"
#include "support/BlankStage.h"

namespace sg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A strip by itself, with a hero of level 1 who never hits critically.
class BattleStrip : public BlankStage, private FightDelegate {
 protected:
  void SetUp() override {
    BlankStage::SetUp();
    Node* panel = stage().add<Node>();
    panel->setContentSize({720, 670});
    panel->setPosition(0, 610);
    strip = std::make_unique<HomeFightMediator>(*panel, static_cast<FightDelegate&>(*this));
    listener_.emplace().regMsg(kEventFightOver,
                               [this](const FightOver& over) { results.push_back(over.result); });
  }

  // The strip gets the fixture's own row rather than the argument, because it writes the chosen
  // ground into it and tests read it back.
  void fight(StageData stageRow) {
    row = stageRow;
    strip->startFightCtrl(row);
    heroData().crit = 0;
  }
  /// Leaves the hero to shoot only when tapped.
  void holdFire() {
    // A larger speed means fewer shots, and a million means none within a test. Stopping the
    // handlers as well ends what was already under way.
    heroData().speed = 1'000'000;
    hero().stopActHandlers();
  }
  void untilOnStage(int slot) {
    // A failed assertion here returns from this helper only; the calling test goes on.
    ASSERT_TRUE(player.waitFor([slot] { return enemy(slot).isOpenToHits(); }));
  }
  void tapAt(int slot) { strip->onTouchBegan(enemy(slot).getChestPoint()); }

  // Looked up afresh on each call, so no test holds on to a fighter that has been replaced. A slot
  // without a child, or with a node of another class, throws.
  static HeroNode& hero() { return dynamic_cast<HeroNode&>(*stage().view("me_point")->getChildren().at(0)); }
  static HeroData& heroData() { return *hero().getHeroData(); }
  static EnemyNode& enemy(int slot) {
    return dynamic_cast<EnemyNode&>(*stage().view(fmt::format("node_enemy{}", slot))->getChildren().at(0));
  }
  static double wounds(int slot) {
    return enemy(slot).getHeroData()->maxBlood - enemy(slot).getHeroData()->blood;
  }

  std::unique_ptr<HomeFightMediator> strip;
  StageData row;
  std::vector<double> killGold;
  std::vector<FightResult> results;

 private:
  void addKillGold(Node& /*enemy*/, double gold) override { killGold.push_back(gold); }
  void TearDown() override { listener_.reset(); }

  std::optional<MsgListener> listener_;
};

TEST_F(BattleStrip, ShowsTheStagesBlockOfFiveAndKeepsItsGround) {
  EXPECT_FALSE(strip->isFightStarted());
  EXPECT_TRUE(player.reads("生命：100%"));
  EXPECT_FALSE(player.sees("imgGround")) << "no ground before the first fight";

  fight({.id = 5, .tCount = 2, .gBuff = 50});
  EXPECT_TRUE(player.sees("imgGround"));
  // The buff counts tenths of a percent, so 50 reads +5.00%.
  EXPECT_EQ(player.textOf("pnl_stage"), "12345获得金币+5.00%");
  EXPECT_TRUE(player.sees("node_stage5/img_cur"));
  EXPECT_TRUE(player.sees("node_stage5/Image_redlight"));
  EXPECT_FALSE(player.sees("node_stage4/Image_redlight"));
  // A stage behind the current one looks like one ahead of it.
  EXPECT_FALSE(player.sees("node_stage1/img_passed"));
  EXPECT_TRUE(enemy(2).getHeroData()->isBoss);
  // Standing in its slot until its way in begins.
  EXPECT_TRUE(enemy(1).view("nodeSpine")->getChildren().at(0)->isVisible());
  EXPECT_FALSE(enemy(3).isVisible());

  const auto ground = row.sceneIdx;
  ASSERT_TRUE(ground);
  // The first start chose a ground and stored it in the row. Later starts with the same row must
  // keep it rather than choose again.
  for (int again = 0; again < 3; ++again) strip->startFightCtrl(row);
  EXPECT_EQ(row.sceneIdx, ground);

  fight({.id = 6});
  // Stage 6 opens the next block of five, so it takes the first place.
  EXPECT_EQ(player.textOf("node_stage1"), "6");
  EXPECT_TRUE(player.sees("node_stage1/img_cur"));
  EXPECT_FALSE(enemy(1).getHeroData()->isBoss);
}

TEST_F(BattleStrip, AFifthEnemyTakesTheSlotOfTheFirstKilledAndEachKillPaysOnce) {
  fight({.id = 1, .tCount = 5});
  holdFire();
  // Counts ten thousandths of the damage kept off, so 10000 leaves the hero unhurt and the fight
  // can run to its end at 100%.
  heroData().defHurt = 10000;
  untilOnStage(2);
  // The first hit kills, and the second strikes an enemy already dead. Five enemies must become 4,
  // not 3, and the gold must not be paid twice.
  enemy(2).startHurt({.value = 1, .crit = true});
  enemy(2).startHurt({.value = 1, .crit = true});
  EXPECT_EQ(player.textOf("lab_enemy_rem"), "剩余:4人");
  // The dead enemy keeps its slot for a little over two seconds: its data is still there at 2.1
  // and gives way to the fifth enemy by 2.3.
  player.wait(2.1);
  EXPECT_EQ(enemy(2).getHeroData()->id, 2);
  player.wait(0.2);
  EXPECT_EQ(enemy(2).getHeroData()->id, 5);

  heroData().speed = 100;
  hero().autoAttack();
  ASSERT_TRUE(player.waitFor([this] { return !results.empty(); }));
  // A tap and three more seconds after the win must add neither a second result nor more gold.
  tapAt(1);
  player.wait(3);
  EXPECT_THAT(results, ElementsAre(FightResult::kWon));
  EXPECT_EQ(killGold, std::vector(5, enemy(1).getHeroData()->rwGold));
  EXPECT_EQ(player.textOf("lab_blood"), "生命：100%");
}

TEST_F(BattleStrip, AnEnemyFiresTwiceAnAppearanceAndCannotBeHitWhileComingOrGoing) {
  fight({.id = 1, .tCount = 1});
  holdFire();
  heroData().blood = heroData().maxBlood = 100;
  // A quarter of the damage is kept off: an attack of 10 leaves 7.5, which counts as 7. Two shots
  // take 14, hence the 86 below.
  heroData().defHurt = 2500;
  enemy(1).getHeroData()->attack = 10;
  // This hit comes before the enemy is open to hits and the tap below while it is leaving. Both
  // must be lost, so the wounds are still 0 when it is back.
  enemy(1).startHurt({.value = 1});

  untilOnStage(1);
  ASSERT_TRUE(player.waitFor([] { return !enemy(1).isOpenToHits(); }));
  EXPECT_EQ(player.textOf("lab_blood"), "生命：86%");
  tapAt(1);
  untilOnStage(1);
  EXPECT_EQ(wounds(1), 0);
  EXPECT_EQ(heroData().blood, 86);
}

TEST_F(BattleStrip, ATapShootsTheNearestEnemyAndIsLostDuringAShot) {
  fight({.id = 1, .tCount = 4});
  holdFire();
  untilOnStage(3);
  tapAt(3);
  player.wait(0.3);
  // The first shot is still under way after 0.3 seconds, so this tap is dropped, not queued. Only
  // slot 3 loses blood, and just one attack's worth.
  tapAt(1);
  player.wait(1);
  EXPECT_THAT((std::vector{wounds(1), wounds(2), wounds(3), wounds(4)}),
              ElementsAre(0, 0, heroData().attack, 0));
}

TEST_F(BattleStrip, HitsFloatNoNumbersUnlessAFighterIsAskedTo) {
  fight({.id = 1, .tCount = 1});
  holdFire();
  untilOnStage(1);
  tapAt(1);
  ASSERT_TRUE(player.waitFor([] { return wounds(1) > 0 && heroData().blood < heroData().maxBlood; }));
  Node& losses = *enemy(1).view("labLose");
  EXPECT_THAT(losses.getChildren(), IsEmpty());
  EXPECT_THAT(hero().view("labLose")->getChildren(), IsEmpty());

  // Asked for directly, a plain hit adds a text label and a critical one a sprite.
  enemy(1).showDamageLabel({.value = 12});
  enemy(1).showDamageLabel({.value = 12, .crit = true});
  ASSERT_EQ(losses.getChildren().size(), 2U);
  EXPECT_EQ(dynamic_cast<BitmapLabel&>(*losses.getChildren()[0]).getString(), "-12");
  EXPECT_NE(dynamic_cast<Sprite*>(losses.getChildren()[1].get()), nullptr);
  // The label stays invisible for the first 0.45 seconds, shows by 0.65 and has removed itself by
  // 0.95.
  player.wait(0.45);
  EXPECT_EQ(losses.getChildren()[0]->getOpacity(), 0);
  player.wait(0.2);
  EXPECT_GT(losses.getChildren()[0]->getOpacity(), 0);
  player.wait(0.3);
  EXPECT_THAT(losses.getChildren(), IsEmpty());
}

TEST_F(BattleStrip, OnlyThreeTapsADayShowTheHint) {
  for (const bool isHinted : {true, true, true, false}) {
    // The second tap falls while the hint is up and must not use up one of the three showings;
    // otherwise the third round would show nothing.
    strip->onTouchBegan({360, 900});
    strip->onTouchBegan({360, 900});
    EXPECT_EQ(player.sees("node_guide_15"), isHinted);
    player.wait(1.3);
    EXPECT_FALSE(player.sees("node_guide_15"));
  }
}

TEST_F(BattleStrip, ALostFightIsAnnouncedOnceWhateverHitsFollow) {
  fight({.id = 1, .eLevel = 40, .tCount = 4});
  player.wait(12);
  EXPECT_THAT(results, ElementsAre(FightResult::kLost));
  EXPECT_THAT(killGold, IsEmpty());
  EXPECT_EQ(player.textOf("lab_blood"), "生命：0%");
}

TEST_F(BattleStrip, AFightThatReplacesAnotherInMidShotGoesOnWithoutItsEnemies) {
  fight({.id = 1, .tCount = 6});
  untilOnStage(1);
  // Leaves two things pending when the next fight starts: the refill of slot 2, as six enemies are
  // more than four slots, and a shot on its way to slot 1. The new fight must still be won, with
  // slot 2 left without data.
  enemy(2).startHurt({.crit = true});
  tapAt(1);
  player.step();

  fight({.id = 2, .tCount = 1});
  ASSERT_TRUE(player.waitFor([this] { return !results.empty(); }));
  EXPECT_THAT(results, ElementsAre(FightResult::kWon));
  EXPECT_EQ(enemy(2).getHeroData(), nullptr);
}

TEST_F(BattleStrip, TheTimeScaleQuickensTheHerosShots) {
  // With an attack of 1 the wounds count the hero's shots. Counting starts at the first hit, so
  // the way in does not matter, and that hit is taken off again. Four seconds give 4 or 5 shots,
  // and 8 to 10 at double scale.
  const auto shotsInFourSeconds = [this](float scale) {
    strip->resetFightSpeedUnit(scale);
    fight({.id = 1, .tCount = 1});
    heroData().speed = 300;
    heroData().attack = 1;
    enemy(1).getHeroData()->speed = 1'000'000;
    player.waitFor([] { return wounds(1) == 1; });
    player.wait(4);
    return wounds(1) - 1;
  };
  EXPECT_NEAR(shotsInFourSeconds(1), 4.5, 0.5);
  EXPECT_NEAR(shotsInFourSeconds(2), 9, 1);
}

TEST_F(BattleStrip, ADownloadedGunTypeCannotNameAFileOfItsOwn) {
  for (const Json& type : {Json("../../ccs/x"), Json("3/../../x"), Json(77)}) {
    fight({.id = 1, .tCount = 1});
    const Json introduction{{"level", 1}, {"type", type}};
    auto record = std::make_shared<HeroData>(heroData());
    record->type = GunIntroduction::fromJson(introduction).type;
    hero().resetData(record);
    // Results pile up across the rounds, so without this the second round would pass on the first
    // one's win.
    results.clear();
    EXPECT_TRUE(player.waitFor([this] { return !results.empty(); })) << type;
  }
}

}  // namespace
}  // namespace sg
