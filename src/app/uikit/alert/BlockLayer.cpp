/*
 * Draws a dim, takes touches and tells a delegate about taps, holds and releases. Normally a tap
 * is reported at touch-down; with long clicks on, touch-down only starts a timer, and the release
 * tells a short press from a hold. `showing_` mutes the reports while touches are still swallowed.
 */
#include "app/uikit/alert/BlockLayer.h"

#include "engine/anim/Actions.h"

namespace sg {
namespace {

constexpr double kLongClickTime = 0.6;
constexpr int kLongClickTag = 10000;

}  // namespace

BlockLayer::BlockLayer(Color color, BlockLayerDelegate* target)
    : target_(target), colorLayer_(add<ColorLayer>(Color{color.r, color.g, color.b})) {
  // The colour's alpha becomes the child's opacity, which the fades then change.
  colorLayer_->setOpacity(color.a);
  const auto ended = [this](const Touch&) { onTouchEnded(); };
  addTouchListener({.onBegan = [this](const Touch&) { return onTouchBegan(); },
                    .onEnded = ended,
                    .onCancelled = ended,
                    .onWheel = [this](Vec2, Vec2) { return isRealVisible() && !isTouchFalse_; }});
}

void BlockLayer::show(double fadeTime, int opacity, double delay) {
  showing_ = fadeTime > 0;
  colorLayer_->stopAllActions();
  colorLayer_->setOpacity(showing_ ? 0 : opacity);
  colorLayer_->setVisible(delay <= 0);
  // Only the colour child is hidden during the delay; this layer stays visible and goes on taking
  // touches. `sg::delay` is qualified because the parameter `delay` hides the function.
  colorLayer_->runAction(sequence(sg::delay(delay), visibility(true), fadeTo(fadeTime, opacity)));
  if (showing_) performWithDelay([this] { showing_ = false; }, fadeTime);
}

void BlockLayer::hide(double fadeTime) {
  showing_ = false;
  colorLayer_->stopAllActions();
  if (fadeTime > 0) {
    colorLayer_->runAction(fadeOut(fadeTime));
  } else {
    colorLayer_->setOpacity(0);
  }
}

bool BlockLayer::onTouchBegan() {
  if (!isRealVisible()) return false;
  // Without a target or during a fade the touch is swallowed here, even with `isTouchFalse_` on.
  if (showing_ || !target_) return true;
  if (isCanLongClick_) {
    runAction(sequence(delay(kLongClickTime), call([this] { onLongClick(); })), kLongClickTag);
    return true;
  }
  report(&BlockLayerDelegate::blockLayerDidClicked);
  return !isTouchFalse_;
}

void BlockLayer::onTouchEnded() {
  // Let go after 0.3 s, the 0.6 s timer is stopped with `isLongClick_` still false, so a click is
  // reported. After 1 s the hold has already been reported and only the touch end follows.
  stopActionByTag(kLongClickTag);
  const bool wasShortPress = isCanLongClick_ && !isLongClick_;
  isLongClick_ = false;
  report(wasShortPress ? &BlockLayerDelegate::blockLayerDidClicked : &BlockLayerDelegate::blockLayerTouchEnd);
}

void BlockLayer::onLongClick() {
  isLongClick_ = true;
  report(&BlockLayerDelegate::blockLayerDidLongClicked);
}

void BlockLayer::report(void (BlockLayerDelegate::*what)(BlockLayer&)) {
  if (target_ && !showing_) (target_->*what)(*this);
}

}  // namespace sg
