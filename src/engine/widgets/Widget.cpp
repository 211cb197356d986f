#include "engine/widgets/Widget.h"

#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/widgets/ImageView.h"

namespace sg {
namespace {

constexpr double kClickLockTime = 0.2;
/// A finger that has moved less than this is still on the widget, even if that has shrunk from under it.
constexpr float kFingerSlop = 8;

}  // namespace

Widget::Widget() : background_(addPart<ImageView>()) {
  setAnchorPoint({0.5, 0.5});
  Placement cover;
  cover.axes[0].size = cover.axes[1].size = Length{.share = 1};
  background_->setPlacement(cover);

  listener_ = addTouchListener({
      .onBegan =
          [this](const Touch& touch) {
            if (!hitTest(touch.position)) return false;
            setPressed(true);
            report(WidgetTouch::kBegan);
            return true;
          },
      .onMoved =
          [this](const Touch& touch) {
            setPressed(holdsFinger(touch));
            report(WidgetTouch::kMoved);
          },
      .onEnded =
          [this](const Touch& touch) {
            const bool isTap = holdsFinger(touch);
            setPressed(false);
            if (isTap) onTap(touch.position);
            report(isTap ? WidgetTouch::kEnded : WidgetTouch::kCancelled);
          },
      .onCancelled =
          [this](const Touch&) {
            setPressed(false);
            report(WidgetTouch::kCancelled);
          },
  });
}

void Widget::setBackground(std::string_view source) {
  background_->setSpriteFrame(source);
}

void Widget::showBackground(std::string_view normal, std::string_view pressed, std::string_view dim) {
  std::string_view source = normal;
  if (isPressed_ && !pressed.empty()) source = pressed;
  if (!isBright_ && !dim.empty()) source = dim;
  if (source != background_->getSpriteFrame().source) setBackground(source);
}

void Widget::sizeToBackground() {
  setContentSize(background_->getSpriteFrame().size);
}

void Widget::setEnabled(bool isEnabled) {
  isEnabled_ = isEnabled;
  setBright(isEnabled);
}

void Widget::setBright(bool isBright) {
  if (std::exchange(isBright_, isBright) != isBright) onLookChanged();
}

void Widget::setPressed(bool isPressed) {
  if (std::exchange(isPressed_, isPressed) != isPressed) onLookChanged();
}

bool Widget::answersTouches() const {
  for (const Node* node = this; node; node = node->getParent()) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    if (!node->isVisible() || (widget && !widget->isEnabled_)) return false;
  }
  return isTouchEnabled_;
}

bool Widget::hitTest(Vec2 worldPoint) const {
  return isTouchEnabled_ && containsWorldPoint(worldPoint) && answersTouches() && !isClippedAt(worldPoint);
}

bool Widget::holdsFinger(const Touch& touch) const {
  const bool isStill = glm::distance(touch.position, touch.start) < kFingerSlop;
  return isStill ? answersTouches() : hitTest(touch.position);
}

void Widget::setTouchHandler(std::function<void(WidgetTouch)> handler) {
  handler_ = std::move(handler);
  setTouchEnabled(true);
}

void Widget::report(WidgetTouch phase) {
  // A copy, since the handler may replace itself.
  if (const auto handler = handler_) handler(phase);
}

void Widget::setClickHandler(std::function<void()> touchEnded, ClickOptions options) {
  setTouchHandler(
      [this, touchEnded = std::move(touchEnded), options = std::move(options)](WidgetTouch phase) {
        if (!clickLock_.active()) followClick(phase, touchEnded, options);
      });
}

void Widget::followClick(WidgetTouch phase, const std::function<void()>& touchEnded,
                         const ClickOptions& options) {
  switch (phase) {
    case WidgetTouch::kBegan: {
      oldScale_ = {getScaleX(), getScaleY()};
      const Vec2 pressed = *oldScale_ + glm::sign(*oldScale_) * options.scaleDelta;
      setScale(pressed.x, pressed.y);
      if (options.touchBegan) options.touchBegan();
      break;
    }
    case WidgetTouch::kMoved: break;
    case WidgetTouch::kEnded:
      restoreScale();
      clickLock_ = gScheduler->after(kClickLockTime, [] {});
      if (touchEnded) touchEnded();
      if (gClickSound && !options.sound.empty()) (*gClickSound)(options.sound);
      break;
    case WidgetTouch::kCancelled: restoreScale(); break;
  }
}

void Widget::restoreScale() {
  if (const auto scale = std::exchange(oldScale_, std::nullopt)) setScale(scale->x, scale->y);
}

void Widget::onExit() {
  // Outside the scene it will not hear of the release.
  restoreScale();
  setPressed(false);
}

NodePtr Widget::cloneSelf() const {
  return withSameWidget(create<Widget>());
}

NodePtr Widget::withSameWidget(std::shared_ptr<Widget> copy) const {
  copy->background_->setSpriteFrame(background_->getSpriteFrame());
  copy->setEnabled(isEnabled_);
  copy->setBright(isBright_);
  copy->setTouchEnabled(isTouchEnabled_);
  copy->setSwallowTouches(listener_->swallows);
  return copy;
}

}  // namespace sg
