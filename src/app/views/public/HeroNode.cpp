/*
 * Runs the hero's attack loop. A timer leads to autoAttack, which picks a target; approach walks
 * up to it, shoot deals the damage, and the end of the "shot" animation sets the timer again.
 * isShooting_ guards the stretch from the first step to that end, so shots don't overlap. Death
 * stops the loop, and a win turns it into cheering once the running shot is over.
 */
#include "app/views/public/HeroNode.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "app/utils/AssetNames.h"
#include "app/utils/AudioManager.h"
#include "app/views/public/EnemyNode.h"
#include "engine/anim/Actions.h"
#include "engine/anim/Skeleton.h"
#include "engine/base/Random.h"
#include "engine/files/Files.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

constexpr float kFigureScale = 0.7f;
constexpr double kApproachTime = 0.2;
/// The hero shoots from this far to the right of its target.
constexpr float kShootingRange = 200;

/// The type is downloaded, and may be one that this package has no figure for.
int drawnTypeOf(const HeroData& hero) {
  // Figure and shot sound both go through this fallback, so they match even for an unknown type.
  return gFiles->exists(fmt::format("spines/guntype_{}.json", hero.type)) ? hero.type : 1;
}

}  // namespace

HeroNode::HeroNode(FighterDelegate& delegate)
    : FighterNode(FighterOwner::kHero, "ccs/app/home/node_hero", delegate) {
  effect_->setCompleteListener([this](const std::string& animation) {
    if (animation.starts_with("baoxue_")) effect_->setAnimation("idle", true);
  });
}

void HeroNode::resetData(std::shared_ptr<HeroData> hero) {
  clearFigure();
  heroData_ = std::move(hero);
  // A flag left over from a shot that was cut short would make autoAttack put off its shots again
  // and again.
  isShooting_ = false;
  hasWon_ = false;
  if (!heroData_) return;

  showFigure(fmt::format("guntype_{}", drawnTypeOf(*heroData_)), kFigureScale);
  figure_->part<Sprite>("gun")->setSpriteFrame("#" + getGunName(heroData_->picId));
  rest();
  attack();
}

void HeroNode::setOpponentNodes(const std::vector<EnemyNode*>& opponents) {
  opponents_.assign(opponents.begin(), opponents.end());
}

void HeroNode::attack() {
  // Drops the pending shot first, so calling this twice restarts the wait instead of doubling the
  // rate of fire.
  stopActHandlers();
  if (isAlive()) scheduleShot(heroData_->speed, [this] { autoAttack(); });
}

void HeroNode::autoAttack(EnemyNode* target) {
  stopActHandlers();
  if (!isAlive()) return;
  if (!target) target = drawTarget();
  if (target && !isShooting_) {
    approach(*target);
  } else {
    // With nobody to hit, or with a shot still running, the hero waits another full interval and
    // tries again.
    attack();
  }
}

EnemyNode* HeroNode::drawTarget() const {
  std::vector<EnemyNode*> targets;
  // The references are weak: an enemy that has been destroyed tests false here and is skipped.
  for (const auto& opponent : opponents_) {
    if (opponent && opponent->isOpenToHits()) targets.push_back(opponent.get());
  }
  return targets.empty() ? nullptr : targets[gRandom->integer(0, std::ssize(targets) - 1)];
}

void HeroNode::approach(EnemyNode& target) {
  isShooting_ = true;
  // The fighter's speed shortens the approach: at speed_ 2 it takes 0.1 s instead of 0.2.
  const double seconds = kApproachTime / speed_;
  const Vec2 chest = convertToNodeSpace(target.getChestPoint());

  effect_->setVisible(true);
  effect_->setScale(target.getParent()->getScale());
  effect_->stopAllActions();
  effect_->runAction(moveTo(seconds, chest));

  // Only x follows the target: a chest at x 300 puts the hero at 500, on its own height. A hero
  // already within 1 unit skips the running animation, but still waits out the same time.
  const Vec2 stand{chest.x + kShootingRange, nodeSpine_->getPositionY()};
  if (std::abs(stand.x - nodeSpine_->getPositionX()) > 1) figure_->setAnimation("run", true);
  nodeSpine_->runAction(
      sequence(moveTo(seconds, stand), call([this, aimed = shared(&target)] { shoot(*aimed); })));
}

void HeroNode::shoot(EnemyNode& target) {
  const bool crit = heroData_->crit > 0 && gRandom->integer(1, 1000) < heroData_->crit;
  figure_->setAnimation("shot");
  fireAt(target.getChestPoint());
  target.startHurt({.value = heroData_->attack, .crit = crit});
  effect_->setAnimation("baoxue_1");
  gAudioMgr->playSound(fmt::format("gun_type_{}", drawnTypeOf(*heroData_)));
  delegate_.didAttackEnd(false);
}

void HeroNode::didCompleteAnim(const std::string& animation) {
  if (animation != "shot") return;
  // Must come before cheer, which does nothing but note the win while a shot is in progress.
  isShooting_ = false;
  rest();
  if (hasWon_) {
    cheer();
  } else {
    attack();
  }
}

void HeroNode::startHurt(Hit hit) {
  if (!isAlive()) return;
  // defHurt counts in ten-thousandths: a hit of 101 against 2500 gives 75.75, rounded down to 75.
  // Above 10000 the loss stops at 0 and never heals.
  const double loss = std::max(0.0, std::floor(hit.value * (10000 - heroData_->defHurt) / 10000));
  heroData_->blood = std::max(0.0, heroData_->blood - loss);
  showHurt();
  if (isAlive()) return;

  stopActHandlers();
  // Halts the approach too, whose last step would otherwise still fire the shot.
  nodeSpine_->stopAllActions();
  effect_->setVisible(false);
  figure_->setAnimation("fall");
  delegate_.didHeroDie(*this);
}

void HeroNode::cheer() {
  hasWon_ = true;
  if (isShooting_) return;
  effect_->setVisible(false);
  figure_->setAnimation("cheer", true);
}

}  // namespace sg
