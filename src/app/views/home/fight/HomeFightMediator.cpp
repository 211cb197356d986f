/*
 * Runs one fight from its records to its result. startFightCtrl makes the hero's and enemies'
 * data, builds a scene with four slots and fills them; from then on the fighters drive it through
 * didAttackEnd and didHeroDie. Each enemy's death pays its gold and calls the next waiting enemy
 * into the slot, until nobody is left alive or the hero falls. finishFight then plays the result,
 * and its end sends kEventFightOver.
 */
#include "app/views/home/fight/HomeFightMediator.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/Board.h"
#include "app/models/game/GameManager.h"
#include "app/models/game/Stages.h"
#include "app/utils/MsgManager.h"
#include "app/views/public/EnemyNode.h"
#include "app/views/public/HeroNode.h"
#include "engine/base/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr int kHeroId = 99;
constexpr int kSceneCount = 10;
constexpr int kSlotCount = 4;
/// Long enough for the old scene to have been freed.
constexpr double kTexturePurgeDelay = 0.1;
/// From a kill to the next enemy in that slot, whatever the time scale.
constexpr double kEntryDelay = 2.2;

/// The layout keeps the panel's size when the window changes.
Node* fillWithLayout(Node& panel, std::string_view layout) {
  Node* root = panel.addChild(loadLayout(layout));
  Placement placement;
  for (AxisRule& axis : placement.axes) axis.low = axis.high = Length{};
  root->setPlacement(placement);
  return root;
}

}  // namespace

// The hero's node is made once and serves every fight, while the enemies' nodes are rebuilt with
// each scene. root_ must be initialised first, as the members after it are looked up in it or
// built on it.
HomeFightMediator::HomeFightMediator(Node& pnlFight, FightDelegate& target)
    : Mediator(pnlFight),
      target_(target),
      root_(fillWithLayout(pnlFight, "ccs/app/fight/node_fight")),
      nodeFight_(root_->view("node_fight")),
      hud_(*root_),
      heroNode_(root_->view("me_point")->add<HeroNode>(static_cast<FighterDelegate&>(*this))) {}

// The order matters: the profile and takeNextEnemy read the new records, and the hero can be given
// opponents only after createEnemyNodes has listed them.
void HomeFightMediator::startFightCtrl(StageData& stage) {
  createRecords(stage);
  hud_.showStage(stage);
  reloadProfile();
  // The old enemies' timers and pending entries go with the old scene.
  createEnemyNodes(loadScene(stage));

  heroNode_->resetData(heroData_);
  heroNode_->setOpponentNodes(enemyNodes_);
  // With six enemies, the slots take the first four and two wait. With two, the last two slots are
  // reset with null.
  for (EnemyNode* enemy : enemyNodes_) enemy->resetData(takeNextEnemy());
  isFightOver_ = false;
}

void HomeFightMediator::createRecords(const StageData& stage) {
  GameManager& game = gMgr->getGameManager();
  heroData_ =
      std::make_shared<HeroData>(game.stages().createHeroData(game.board().getTopGunLevel(), kHeroId));
  enemyDatas_.clear();
  for (int index = 1; index <= stage.tCount; ++index) {
    auto enemy = std::make_shared<EnemyData>(game.stages().createEnemyData(stage.eLevel, index));
    // Every enemy of such a stage is marked: all of stage 10, none of stage 11.
    enemy->isBoss = stage.id % kStagesPerBoss == 0;
    enemyDatas_.push_back(enemy);
  }
}

Node& HomeFightMediator::loadScene(StageData& stage) {
  if (!stage.sceneIdx) stage.sceneIdx = static_cast<int>(gRandom->integer(1, kSceneCount));
  // The list holds plain pointers into the old scene, so it is emptied before the nodes are
  // removed.
  enemyNodes_.clear();
  nodeFight_->removeAllChildren();
  // The panel's own backdrop shows only until a ground covers it for good, and goes with the purge below.
  if (Node* backdrop = getComponent()->getChildByName("img_backdrop")) backdrop->removeFromParent();
  // Each scene has a ground of its own, a few megabytes that nothing else shows.
  texturePurge_ = gScheduler->after(kTexturePurgeDelay, [] { gTextures->removeUnusedTextures(); });
  return *nodeFight_->addChild(loadLayout(fmt::format("ccs/app/fight/fight_scene_{}", *stage.sceneIdx)));
}

void HomeFightMediator::createEnemyNodes(Node& scene) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    auto* enemy = scene.view(fmt::format("node_enemy{}", slot))
                      ->add<EnemyNode>(slot, static_cast<FighterDelegate&>(*this));
    // resetFightSpeedUnit reaches only the nodes that exist when it is called, so new ones must
    // pick up the current speed here.
    enemy->setSpeed(speed_);
    enemy->setOpponentNode(heroNode_);
    enemyNodes_.push_back(enemy);
  }
}

// Hands out records in their order and marks each as sent, so two slots can't get the same enemy.
std::shared_ptr<EnemyData> HomeFightMediator::takeNextEnemy() {
  const auto next = std::ranges::find_if(
      enemyDatas_, [](const auto& enemy) { return enemy->blood > 0 && !enemy->fighted; });
  if (next == enemyDatas_.end()) return nullptr;
  (*next)->fighted = true;
  return *next;
}

// Includes enemies who are still waiting for a slot, so the number shown is for the whole stage.
int HomeFightMediator::countLivingEnemies() const {
  return static_cast<int>(
      std::ranges::count_if(enemyDatas_, [](const auto& enemy) { return enemy->blood > 0; }));
}

void HomeFightMediator::reloadProfile() {
  hud_.showProfile(*heroData_, countLivingEnemies());
}

void HomeFightMediator::onTouchBegan(Vec2 worldPoint) {
  if (isFightOver_) return;
  if (EnemyNode* target = findNearestTarget(worldPoint)) {
    heroNode_->autoAttack(target);
    gMgr->getGameManager().board().addHandShotCount();
  }
  // The hint is offered even when no enemy was in reach, but a hand shot is counted only when
  // there was a target.
  hud_.offerTapHint(worldPoint);
}

// Only the horizontal distance counts, taken from the slot that holds the enemy. With slots at 100
// and 300, a tap at 180 picks the first (80 against 120); at 200 the tie also goes to the earlier
// slot. An enemy a whole screen's width away or more is never chosen, and the result may be null.
EnemyNode* HomeFightMediator::findNearestTarget(Vec2 worldPoint) const {
  const float x = nodeFight_->convertToNodeSpace(worldPoint).x;
  EnemyNode* nearest = nullptr;
  float shortest = gDirector->getVisibleSize().width;
  for (EnemyNode* enemy : enemyNodes_) {
    const float distance = std::abs(enemy->getParent()->getPositionX() - x);
    if (!enemy->isOpenToHits() || distance >= shortest) continue;
    nearest = enemy;
    shortest = distance;
  }
  return nearest;
}

void HomeFightMediator::resetFightSpeedUnit(float scale) {
  speed_ = scale;
  heroNode_->setSpeed(scale);
  for (EnemyNode* enemy : enemyNodes_) enemy->setSpeed(scale);
}

// The delayed entries run as actions on the slot nodes, not on the enemies. A cancelled enemy is
// already marked as sent, so takeNextEnemy won't offer it again in this fight.
void HomeFightMediator::stopAllHandles() {
  for (EnemyNode* enemy : enemyNodes_) enemy->getParent()->stopAllActions();
}

void HomeFightMediator::didAttackEnd(bool flash) {
  reloadProfile();
  if (flash) hud_.flashHurt();
}

// Called for fighters of both sides. An enemy who dies when the hero's life is already gone
// doesn't count as a kill: the fight is lost and no gold is paid.
void HomeFightMediator::didHeroDie(FighterNode& fighter) {
  reloadProfile();
  if (fighter.getOwner() == FighterOwner::kHero || heroData_->blood <= 0) {
    finishFight(FightResult::kLost);
  } else {
    didEnemyDie(static_cast<EnemyNode&>(fighter));
  }
}

void HomeFightMediator::didEnemyDie(EnemyNode& enemy) {
  target_.addKillGold(enemy, enemy.getHeroData()->rwGold);
  // When nobody waits but others still live, nothing happens here, and the last of them to die
  // ends the fight.
  if (const auto next = takeNextEnemy()) {
    // The lambda shares ownership of the record, and the action sits on the slot, so it goes when
    // the scene does.
    enemy.getParent()->performWithDelay([&enemy, next] { enemy.resetData(next); }, kEntryDelay);
  } else if (countLivingEnemies() == 0) {
    heroNode_->cheer();
    finishFight(FightResult::kWon);
  }
}

void HomeFightMediator::stopShotTimers() {
  heroNode_->stopActHandlers();
  for (EnemyNode* enemy : enemyNodes_) enemy->stopActHandlers();
}

void HomeFightMediator::finishFight(FightResult result) {
  // Comes before the check so that timers are stopped on a repeated call too. The check lets only
  // the first result count, so one fight plays one banner.
  stopShotTimers();
  if (isFightOver_) return;
  isFightOver_ = true;
  hud_.playResult(result == FightResult::kWon, [result] { sendMsg(kEventFightOver, {result}); });
}

}  // namespace sg
