/*
 * Drives an enemy through a cycle in which each finished animation starts the next step. ready
 * plays the way in, its end leads to attack, and attack either schedules a shot or plays the way
 * out, after which a pause leads back to ready. The record's shotCount and appear carry the state
 * between these steps, and appear also decides whether hits count. Losing the last blood ends the
 * cycle in die.
 */
#include "app/views/public/EnemyNode.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "app/utils/AudioManager.h"
#include "app/views/public/HeroNode.h"
#include "engine/anim/Actions.h"
#include "engine/anim/Skeleton.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

constexpr int kBossFigure = 4;
constexpr int kShotsPerAppearance = 2;
/// Milliseconds to either side of the record's interval, so that enemies don't fire in step.
constexpr int kShotJitter = 200;
// These two ignore the time scale.
constexpr double kAnimSwitchTime = 0.1;
constexpr double kTimeAway = 1;

/// The outer slots are entered from their own side of the screen, the inner ones from the air.
int variantOf(int slot) {
  if (slot == 1) return 2;
  return slot == 4 ? 1 : 3;
}

}  // namespace

EnemyNode::EnemyNode(int slot, FighterDelegate& delegate)
    : FighterNode(FighterOwner::kEnemy, "ccs/app/home/node_enemy", delegate),
      variant_(variantOf(slot)),
      nodeBlood_(view("nodeBlood")),
      barBlood_(view<FillBar>("barBlood")) {}

void EnemyNode::resetData(std::shared_ptr<EnemyData> enemy) {
  // This also hides the node, so returning early without a record leaves it hidden.
  clearFigure();
  heroData_ = std::move(enemy);
  if (!heroData_) return;

  barBlood_->setPercent(100);
  showFigure(fmt::format("diren_{}", heroData_->isBoss ? kBossFigure : gRandom->integer(1, 2)), 1);
  // The place of the blood bar is read from the figure, so showFigure has to come first.
  nodeBlood_->setPosition(figure_->part("overhead")->getPosition());
  ready();
}

void EnemyNode::setOpponentNode(HeroNode* hero) {
  opponent_ = hero;
}

void EnemyNode::ready() {
  if (!isAlive()) return;
  setAnim(fmt::format("appear_{}", variant_));
  heroData_->shotCount = 0;
  setAppear(false);
}

void EnemyNode::attack() {
  stopActHandlers();
  if (!isAlive()) return;
  rest();
  // Counts 0 and 1 lead to another shot; at 2 the enemy turns unhittable and leaves.
  setAppear(heroData_->shotCount < kShotsPerAppearance);
  if (heroData_->appear) {
    // With a speed of 1000 the wait lies between 801 and 1200 ms, before the time scale divides
    // it.
    scheduleShot(heroData_->speed + gRandom->integer(1 - kShotJitter, kShotJitter), [this] { autoAttack(); });
  } else {
    setAnim(fmt::format("disappear_{}", variant_));
  }
}

void EnemyNode::autoAttack() {
  if (!isAlive() || !opponent_) return;
  ++heroData_->shotCount;
  // The animation starts only after the switch pause, while the bullet and the hit below happen
  // now. Its end brings the cycle back to attack.
  setAnim("shot");
  const Vec2 target = opponent_->getChestPoint();
  // The figure is turned before fireAt, which reads the positions of the gun and the muzzle from
  // it.
  figure_->setFlippedX(target.x < getChestPoint().x);
  fireAt(target);
  opponent_->startHurt({.value = heroData_->attack});
  delegate_.didAttackEnd(true);
}

void EnemyNode::didCompleteAnim(const std::string& animation) {
  // The prefixes leave out the variant number. "disappear_1" does not start with "appear_", so the
  // two tests cannot be confused.
  if (animation == "shot" || animation.starts_with("appear_")) {
    attack();
  } else if (animation.starts_with("disappear_")) {
    performWithDelay([this] { ready(); }, kTimeAway);
  }
}

void EnemyNode::startHurt(Hit hit) {
  // This also covers a missing record, and further hits on a dead enemy, since die clears appear.
  if (!isOpenToHits()) return;
  // Blood stops at zero: 30 less a hit of 50 gives 0. At 30 of 120 the bar shows 25 percent.
  heroData_->blood = hit.crit ? 0 : std::max(0.0, heroData_->blood - hit.value);
  barBlood_->setPercent(static_cast<float>(100 * heroData_->blood / heroData_->maxBlood));
  showHurt();
  if (hit.crit) {
    effect_->setVisible(true);
    effect_->setAnimation("skull");
    gAudioMgr->playSound("baotou");
  }
  if (!isAlive()) die();
}

void EnemyNode::die() {
  setAppear(false);
  // The shot timer is separate from the node's actions, so both have to be stopped before the
  // fall.
  stopActHandlers();
  stopAllActions();
  figure_->setAnimation("fall");
  runAction(sequence(delay(0.3), fadeOut(0.7)));
  // The delegate is told at once, while the figure is still falling and fading.
  delegate_.didHeroDie(*this);
}

void EnemyNode::setAppear(bool appear) {
  heroData_->appear = appear;
  nodeBlood_->setVisible(appear);
}

void EnemyNode::setAnim(std::string name) {
  stopAllActions();
  const auto play = [this, name = std::move(name)] {
    // Only a shot turns to the hero: the ways in and out are drawn for a figure that faces right.
    if (name != "shot") figure_->setFlippedX(false);
    figure_->setToSetupPose();
    figure_->setTimeScale(speed_);
    figure_->setAnimation(name);
  };
  performWithDelay(play, kAnimSwitchTime);
}

}  // namespace sg
