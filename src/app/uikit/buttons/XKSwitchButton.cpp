/*
 * Slides a strip with the off and on pictures behind a mask and moves the thumb along with it.
 * During a touch onTouch follows the finger through slideTo, and settle then picks the side, calls
 * setOn and tells the listener. Since on_ changes in setOn alone, it names the starting side
 * throughout a drag.
 */
#include "app/uikit/buttons/XKSwitchButton.h"

#include <algorithm>
#include <cmath>

#include "app/utils/AudioManager.h"
#include "app/utils/Log.h"
#include "engine/scene/ClippingNode.h"

namespace sg {
namespace {

constexpr float kMaxTapTravel = 3;
constexpr float kMaskAlphaThreshold = 0.1f;

void showOneOf(const NodePtr& off, const NodePtr& on, bool isOn) {
  if (!off || !on) return;
  off->setVisible(!isOn);
  on->setVisible(isOn);
}

}  // namespace

std::shared_ptr<XKSwitchButton> XKSwitchButton::createWithNodes(const SwitchNodes& nodes) {
  if (nodes.mask && nodes.off && nodes.on) return create<XKSwitchButton>(nodes);
  printInfo("Warning: XKSwitchButton create failed. {} == nil",
            !nodes.mask ? "markNode" : (!nodes.off ? "offNode" : "onNode"));
  return nullptr;
}

XKSwitchButton::XKSwitchButton(SwitchNodes nodes) : nodes_(std::move(nodes)) {
  setContentSize(nodes_.mask->getContentSize());
  minX_ = nodes_.offThumb ? nodes_.offThumb->getContentSize().width / 2 : 0;
  // A mask 100 wide with a thumb 30 wide gives a range of 15 to 85. The max keeps the bounds in
  // order for std::clamp: a thumb 120 wide gives 60 for both, and nothing slides.
  maxX_ = std::max(minX_, getContentSize().width - minX_);

  addStrip();
  addHolder(nodes_.offFrame, nodes_.onFrame);
  thumb_ = addHolder(nodes_.offThumb, nodes_.onThumb);
  for (const NodePtr& thumb : thumb_->getChildren()) {
    thumb->setAnchorPoint({0.5f, 0.5f});
    thumb->setPosition(0, 0);
  }
  addNodeEventListener([this](const NodeTouchEvent& touch) { return onTouch(touch); });
  setOn(false);
}

void XKSwitchButton::addStrip() {
  nodes_.mask->setAnchorPoint({0.5f, 0.5f});
  nodes_.mask->setPosition(getContentSize().center());
  auto* window = add<ClippingNode>(nodes_.mask);
  window->setAlphaThreshold(kMaskAlphaThreshold);

  strip_ = window->add();
  strip_->setPosition(getContentSize().center());
  strip_->addChild(nodes_.off)->setAnchorPoint({1, 0.5f});
  // With the range 15 to 85, the strip rests at 15 when off, which puts this right edge at 100,
  // the mask's own. When on, it rests at 85 and the left edge of the on picture lies at 0.
  nodes_.off->setPosition(maxX_, 0);
  strip_->addChild(nodes_.on)->setAnchorPoint({0, 0.5f});
  nodes_.on->setPosition(-maxX_, 0);
}

Node* XKSwitchButton::addHolder(const NodePtr& off, const NodePtr& on) {
  Node* holder = add();
  holder->setPosition(getContentSize().center());
  if (off) holder->addChild(off);
  if (on) holder->addChild(on);
  return holder;
}

void XKSwitchButton::setOn(bool isOn) {
  on_ = isOn;
  slideTo(isOn ? maxX_ : minX_);
  nodes_.on->setLocalZOrder(isOn ? 1 : 0);
  nodes_.off->setLocalZOrder(isOn ? 0 : 1);
  showOneOf(nodes_.offThumb, nodes_.onThumb, isOn);
  showOneOf(nodes_.offFrame, nodes_.onFrame, isOn);
}

bool XKSwitchButton::onTouch(const NodeTouchEvent& touch) {
  if (touch.phase == TouchPhase::kBegan) {
    isMove_ = false;
    return isRealVisible() && containsWorldPoint(touch.position);
  }
  const float travel = touch.position.x - touch.start.x;
  if (touch.delta().x != 0) movedRight_ = touch.delta().x > 0;
  // Stays set for the rest of the touch, so a drag that returns to its start is not taken for a
  // tap.
  if (std::abs(travel) > kMaxTapTravel) isMove_ = true;
  if (touch.phase == TouchPhase::kMoved) {
    // Measured from the resting place, because travel already counts from the start of the touch.
    slideTo((on_ ? maxX_ : minX_) + travel);
  } else {
    settle();
  }
  return true;
}

void XKSwitchButton::settle() {
  const bool wasOn = on_;
  setOn(isMove_ ? movedRight_ : !on_);
  gAudioMgr->playSound("click");
  // Called through a copy, as the listener may replace itself.
  if (const auto callback = callback_; callback && on_ != wasOn) callback(on_);
}

void XKSwitchButton::slideTo(float x) {
  strip_->setPositionX(std::clamp(x, minX_, maxX_));
  thumb_->setPositionX(strip_->getPositionX());
}

}  // namespace sg
