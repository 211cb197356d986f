/*
 * Writes the battle's state into the named nodes of one layout. Nothing about the fight is kept
 * here: each call gets the values it shows, and only the day's hint count is remembered between
 * calls. showStage hides the result that playResult has shown, so it belongs at the start of a
 * fight.
 */
#include "app/views/home/fight/FightHud.h"

#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/game/Stages.h"
#include "app/utils/UserDefaults.h"
#include "engine/anim/Actions.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

constexpr StoreKey<int> kShotGuideCount{"kShotGuideCount"};
constexpr int kHintsPerDay = 3;
constexpr Vec2 kHintOffset{0, 60};
constexpr double kHintTime = 1.2;

}  // namespace

// The stored count is read once, here; afterwards offerTapHint counts in memory and writes each
// step back.
FightHud::FightHud(Node& root) : root_(root), hintsToday_(getTodayValue(kShotGuideCount)) {}

void FightHud::showStage(const StageData& stage) {
  // Integer division finds the block, with ids counted from 1: stages 6 to 10 all give 5, so the
  // track shows 6 to 10. Without the -1, stage 10 would open the next block.
  const int blockStart = (stage.id - 1) / kStagesPerBoss * kStagesPerBoss;
  for (int place = 1; place <= kStagesPerBoss; ++place) {
    const int id = blockStart + place;
    // May be null for an id without a row; its number is still shown, with the red light off.
    const StageData* row = gMgr->getGameManager().stages().getStageData(id);
    Node* entry = root_.view(fmt::format("node_stage{}", place));
    entry->view<Label>("lab_id")->setString(std::to_string(id));
    entry->view("img_cur")->setVisible(id == stage.id);
    entry->view("Image_redlight")->setVisible(row && row->ad);
  }
  // The bonus is held in tenths of a per cent: 125 reads as 12.50%.
  root_.view<Label>("lab_add_gold")->setString(fmt::format("获得金币+{:.2f}%", stage.gBuff / 10.0));
  root_.view("pnl_result")->setVisible(false);
  root_.view<Skeleton>("spine_result")->setToSetupPose();
}

// Rounding down means that 100 is shown only at full life, and that 9 of 1000 reads as 0% although
// the hero still lives.
void FightHud::showProfile(const HeroData& hero, int enemiesLeft) {
  // Dividing first would show 29 of 100 as 28 per cent; multiplying first, a huge full life as 99.
  const int life =
      hero.blood >= hero.maxBlood ? 100 : static_cast<int>(std::floor(100 * hero.blood / hero.maxBlood));
  root_.view<Label>("lab_blood")->setString(fmt::format("生命：{}%", life));
  root_.view<FillBar>("bar_blood")->setPercent(static_cast<float>(life));
  root_.view<Label>("lab_enemy_rem")->setString(fmt::format("剩余:{}人", enemiesLeft));
}

void FightHud::flashHurt() {
  Node* flash = root_.view("img_lose_blood");
  // A hit during an earlier flash must start afresh, or the old fade would go on lowering the
  // opacity beside the new one.
  flash->stopAllActions();
  flash->setOpacity(255);
  flash->runAction(fadeOut(1));
}

void FightHud::playResult(bool isWon, std::function<void()> done) {
  root_.view("pnl_result")->setVisible(true);
  auto* banner = root_.view<Skeleton>("spine_result");
  // Set before the animation starts, so that its end can't be missed.
  banner->setCompleteListener([done = std::move(done)](const std::string&) { done(); });
  banner->setAnimation(isWon ? "win" : "lose");
}

void FightHud::offerTapHint(Vec2 worldPoint) {
  Node* hint = root_.view("node_guide_15");
  // Taps made while a hint is still up don't use up the day's allowance.
  if (hintsToday_ >= kHintsPerDay || hint->isVisible()) return;
  setTodayValue(kShotGuideCount, ++hintsToday_);
  hint->setPosition(root_.convertToNodeSpace(worldPoint) + kHintOffset);
  hint->setVisible(true);
  hint->runAction(sequence(delay(kHintTime), visibility(false)));
}

}  // namespace sg
