/*
 * Lets fights run by themselves and checks which stage follows a win or a loss. Each test starts a
 * player with chosen guns at a chosen stage, which settles how the fight goes, then waits for the
 * result panel or the stage markers on the screen. The markers stand in rows of five, so stage 6
 * is shown again in the first slot.
 */
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/game/Stages.h"
#include "app/views/public/EnemyNode.h"
#include "engine/render/TextureCache.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

class Battle : public Journey {
 protected:
  static int stageId() { return gMgr->getGameManager().stages().getCurStageId(); }
  // Needs a fight with an enemy in the first place: at() throws when there is none, and the cast
  // throws when the child is no EnemyNode.
  static EnemyNode& firstEnemy() {
    return dynamic_cast<EnemyNode&>(*screen::find("node_enemy1")->getChildren().at(0));
  }

  void untilResult(const std::string& word) {
    player.until("pnl_result", 90);
    player.wait(1);
    EXPECT_TRUE(player.reads(word));
  }
};

TEST_F(Battle, AWonStageLeadsToTheNext) {
  player.startPlaying(asVeteran({.guns = {10}, .stage = 2}));
  EXPECT_TRUE(player.sees("node_stage2/img_cur"));
  EXPECT_EQ(player.textOf("lab_enemy_rem"), "剩余:4人");

  untilResult("胜 利");
  player.snapshot("battle_won");
  EXPECT_EQ(player.textOf("lab_enemy_rem"), "剩余:0人");

  player.until("node_stage3/img_cur", 3);
  EXPECT_FALSE(player.sees("pnl_result"));
  EXPECT_EQ(player.textOf("lab_blood"), "生命：100%");
}

TEST_F(Battle, AStageLeavesNoPictureOfTheOneBeforeBehind) {
  player.startPlaying(asVeteran({.guns = {30}, .stage = 6}));
  player.until("node_stage2/img_cur", 90);
  player.wait(1);
  // Counted at stage 7, after one change of stage, so that the later stages are compared with a
  // fight that already followed another.
  const size_t textures = gTextures->size();
  for (const int slot : {3, 4}) {
    player.until(fmt::format("node_stage{}/img_cur", slot), 90);
    player.wait(1);
    EXPECT_LE(gTextures->size(), textures) << "at stage " << 5 + slot;
  }
}

TEST_F(Battle, ALostStageLeadsBackToTheOneBefore) {
  player.startPlaying(asVeteran({.guns = {2}, .stage = 101}));
  untilResult("失 败");
  player.snapshot("battle_lost");
  EXPECT_EQ(player.textOf("lab_blood"), "生命：0%");

  player.until("node_stage5/img_cur", 3);
  // Stage 101 is the first of its row, so the one before it, 100, is the fifth of the previous
  // row.
  EXPECT_EQ(player.textOf("node_stage5"), "100");
}

TEST_F(Battle, TheFifthStageIsFoughtAgainstBossesAndItsPacketHoldsTheNextFightBack) {
  player.startPlaying(asVeteran({.guns = {6}, .stage = 4}));
  EXPECT_FALSE(firstEnemy().getHeroData()->isBoss);
  player.until("node_stage5/img_cur", 60);
  player.wait(1.95);
  player.snapshot("battle_boss");
  EXPECT_TRUE(firstEnemy().getHeroData()->isBoss);

  player.until("text:恭喜通关", 60);
  // Three seconds are enough for the next fight after an ordinary win. Here the panel must still
  // stand, because the packet is open.
  player.wait(3);
  EXPECT_TRUE(player.sees("pnl_result"));
  player.dismissPopups();
  player.untilGone("pnl_result", 1);
  EXPECT_EQ(player.textOf("node_stage1"), "6");
}

TEST_F(Battle, TappingTheStripWinsSooner) {
  player.startPlaying(asVeteran({.guns = {4}, .stage = 21}));
  // Counts in steps of 0.2 and gives up at 60, so a fight that is never decided returns about 60
  // instead of hanging.
  const auto secondsToWin = [this](bool taps) {
    double seconds = 0;
    for (; seconds < 60 && !player.sees("pnl_result"); seconds += 0.2) {
      if (taps) player.tap("300,800");
      player.wait(0.2);
    }
    return seconds;
  };
  const double threeEnemiesIdly = secondsToWin(false);
  // The old panel has to be gone first, or the second count would end at once with 0.
  player.untilGone("pnl_result");
  player.dismissPopups();
  const double fourEnemiesByHand = secondsToWin(true);
  EXPECT_LT(fourEnemiesByHand, threeEnemiesIdly);
  // Reaching 23 from 21 shows that both panels were wins, since a loss would have led back.
  EXPECT_TRUE(player.waitFor([] { return stageId() == 23; }, 3));
}

TEST_F(Battle, TheFightGoesOnWhileTheStripIsNotDrawn) {
  player.startPlaying(asVeteran({.guns = {10}, .stage = 1}));
  screen::find("pnl_fight")->setVisible(false);
  // The stage is read from the model, as the hidden strip shows nothing. Going from 1 to 3 takes
  // two wins.
  EXPECT_TRUE(player.waitFor([] { return stageId() == 3; }));
}

}  // namespace
}  // namespace sg
