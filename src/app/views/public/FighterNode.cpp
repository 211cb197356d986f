/*
 * Supplies the figure, aiming, firing and shot timing that both sides of a fight build on.
 * showFigure creates the skeleton and passes the end of each animation to didCompleteAnim, where
 * the derived class picks its next step; clearFigure undoes this. rest, fireAt and showHurt use
 * the figure without a check, so they need one to be shown. Durations are divided by speed_, so a
 * speed of 2 halves them.
 */
#include "app/views/public/FighterNode.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/trigonometric.hpp>

#include "app/utils/text/NumberText.h"
#include "engine/anim/Actions.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr Vec2 kChest{0, 80};
constexpr float kSteepestAim = 28;
constexpr double kBulletFlight = 0.12;
constexpr Color kHurtTint = Color::rgb(0xff7a70);
constexpr double kDamageLabelWait = 0.5;
constexpr double kDamageLabelFade = 0.3;

/// Clockwise from the right, as nodes turn.
float headingOf(Vec2 direction) {
  // atan2 counts counter-clockwise, hence the sign: a direction of (1, 1) gives -45.
  return -glm::degrees(std::atan2(direction.y, direction.x));
}

}  // namespace

FighterNode::FighterNode(FighterOwner owner, std::string_view layout, FighterDelegate& delegate)
    : delegate_(delegate), owner_(owner) {
  Node* root = addChild(loadLayout(layout));
  nodeSpine_ = root->view("nodeSpine");
  labLose_ = root->view("labLose");
  effect_ = root->view<Skeleton>("spineEffect");
  setVisible(false);
}

void FighterNode::setSpeed(float scale) {
  speed_ = scale;
  effect_->setTimeScale(scale);
  // A figure made later takes the stored speed in showFigure.
  if (figure_) figure_->setTimeScale(scale);
}

Vec2 FighterNode::getChestPoint() const {
  // Measured from the holder and not from the figure, so the point does not move with the
  // animation.
  return nodeSpine_->convertToWorldSpace(kChest);
}

void FighterNode::onExitTransitionStart() {
  NodeBase::onExitTransitionStart();
  nodeSpine_->stopAllActions();
  stopActHandlers();
  // The listener calls back into this node, so it is emptied as the scene leaves, along with the
  // pending shot.
  if (figure_) figure_->setCompleteListener({});
}

void FighterNode::clearFigure() {
  stopAllActions();
  nodeSpine_->stopAllActions();
  stopActHandlers();
  // The pointer is cleared before the removal, so the checks on figure_ never meet a removed
  // skeleton.
  if (figure_) std::exchange(figure_, nullptr)->removeFromParent();
  labLose_->removeAllChildren();
  effect_->setVisible(false);
  setVisible(false);
}

void FighterNode::showFigure(const std::string& skeleton, float scale) {
  figure_ = addSpine(nodeSpine_, {.name = skeleton, .scale = scale});
  figure_->setTimeScale(speed_);
  figure_->setCompleteListener([this](const std::string& animation) { didCompleteAnim(animation); });
  // An enemy's death fades the whole node out, so a new figure needs the opacity back.
  setOpacity(255);
  setVisible(true);
}

void FighterNode::rest() {
  figure_->setAnimation("idle", true);
  // Brings the gun back to level after fireAt has turned it.
  figure_->part("aim")->runAction(rotateTo(0.3 / speed_, 0));
}

void FighterNode::scheduleShot(double milliseconds, Scheduler::Callback shoot) {
  // 1500 ms at a speed of 2 becomes 0.75 s.
  shotTimer_ = gScheduler->after(milliseconds / 1000 / speed_, std::move(shoot));
}

void FighterNode::fireAt(Vec2 worldPoint) {
  Node* aim = figure_->part("aim");
  const Vec2 line = aim->getParent()->convertToNodeSpace(worldPoint) - aim->getPosition();
  // The turn back to level that rest began may still run and would overwrite the new angle.
  aim->stopAllActions();
  // A target at -45 degrees turns the gun only to -28; the bullet below still flies straight to
  // the target.
  aim->setRotation(std::clamp(headingOf(line), -kSteepestAim, kSteepestAim));

  // The muzzle is read after the gun has turned, so the bullet leaves from its new place.
  const Vec2 from = convertToNodeSpace(figure_->part("muzzle")->convertToWorldSpace({0, 0}));
  const Vec2 to = convertToNodeSpace(worldPoint);
  auto* bullet =
      add<Sprite>(owner_ == FighterOwner::kHero ? "#fight_bullet.png" : "#fight_bullet_red.png", from);
  bullet->setRotation(headingOf(to - from));
  bullet->runAction(sequence(moveTo(kBulletFlight / speed_, to), removeSelf()));
}

void FighterNode::showHurt() {
  figure_->setColor(kHurtTint);
  figure_->runAction(tintTo(0.25 / speed_, kWhite));
}

void FighterNode::showDamageLabel(const Hit& hit) {
  Node* label = nullptr;
  if (hit.crit && owner_ == FighterOwner::kEnemy) {
    label = labLose_->add<Sprite>("#home_btn_add.png");
  } else {
    label = labLose_->add<BitmapLabel>(
        BitmapLabelOptions{.text = "-" + getNumberStr(hit.value), .font = "fonts/font_num_fight_yellow.fnt"});
  }
  label->setOpacity(0);
  label->runAction(
      sequence(delay(kDamageLabelWait / speed_), fadeIn(kDamageLabelFade / speed_), removeSelf()));
}

}  // namespace sg
