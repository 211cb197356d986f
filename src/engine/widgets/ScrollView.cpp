/*
 * Scrolls a container with two ScrollAxis objects, whose positions count from the content's top
 * left corner. Touches, the wheel and the scroll calls act on the axes, and showPosition turns
 * their state into the container's place. update advances them with time, and measureRange renews
 * their ranges when the view or the container changes. The bars read the same axes and also carry
 * the touch listener.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace sg {
namespace {

/// How far a finger goes before its touch is a drag.
constexpr float kDragThreshold = 12;
constexpr float kWheelStep = 110;

constexpr float kShortestBar = 36;
// Includes the fade: a bar is solid for 0.6 seconds and fades during the last 0.3.
constexpr float kBarShowTime = 0.9F;
constexpr float kBarFadeTime = 0.3F;

}  // namespace

/// The bars that show where the view is, and fade when it rests. A view shows a bar only along the ways it
/// scrolls: content a little wider than a list that scrolls up and down has no bar along its bottom.
class ScrollBars : public Node {
 public:
  // Both are kept by reference and read at each drawing, so they must outlive the bars; the view
  // passes its own members.
  ScrollBars(const std::array<ScrollAxis, 2>& axes, const ScrollDirection& direction)
      : axes_(axes), direction_(direction) {}

  void flash() { timeLeft_ = kBarShowTime; }
  void fade(float seconds) { timeLeft_ = std::max(timeLeft_ - seconds, 0.0F); }

  bool isEnabled = true;
  ScrollBarStyle style;

 protected:
  void draw(Renderer& renderer, const DrawState& state) override {
    if (!isEnabled || timeLeft_ == 0) return;
    DrawState faded = state;
    faded.tint.a *= std::min(timeLeft_ / kBarFadeTime, 1.0F);

    const Size view = getParent()->getContentSize();
    if (direction_ != ScrollDirection::kVertical && axes_[0].range() > 0) {
      const auto [start, length] = span(axes_[0], view.width);
      renderer.fillRect({start, style.margin, length, style.width}, style.color, faded);
    }
    if (direction_ != ScrollDirection::kHorizontal && axes_[1].range() > 0) {
      const auto [start, length] = span(axes_[1], view.height);
      const float x = view.width - style.margin - style.width;
      // The start counts from the top, while y grows upwards.
      renderer.fillRect({x, view.height - start - length, style.width, length}, style.color, faded);
    }
  }

 private:
  // The bar is to the view as the view is to the content: with a view of 400 and a range of 1200
  // it is 100 long, and at position 600 it starts at 150. The range must not be 0, which draw
  // checks before it calls.
  static std::pair<float, float> span(const ScrollAxis& axis, float view) {
    const float length = std::max(view * view / (view + axis.range()), kShortestBar);
    return {(view - length) * axis.position() / axis.range(), length};
  }

  const std::array<ScrollAxis, 2>& axes_;
  const ScrollDirection& direction_;
  float timeLeft_ = 0;
};

ScrollView::ScrollView(Size viewSize, ScrollDirection direction)
    : ScrollView(viewSize, direction, std::nullopt) {}

ScrollView::ScrollView(Size viewSize, ScrollDirection direction, const std::optional<StackOptions>& lineUp)
    : direction_(direction) {
  inner_ = lineUp ? addPart<Stack>(*lineUp) : addPart<Node>();
  inner_->setAnchorPoint({0, 0});
  // The bars lie over the content, so their listener sees every touch before a button can swallow it.
  bars_ = addPart<ScrollBars>(axes_, direction_);
  watcher_ = bars_->addTouchListener({
      .onBegan = [this](const Touch& touch) { return beginTouch(touch); },
      .onMoved = [this](const Touch& touch) { moveTouch(touch); },
      .onEnded = [this](const Touch&) { endTouch(); },
      .onCancelled = [this](const Touch&) { endTouch(); },
      .onWheel = [this](Vec2 position, Vec2 notches) { return turnWheel(position, notches); },
  });
  setClippingEnabled(true);
  setTouchEnabled(true);
  // Setting the size can lead to measureRange, which needs inner_, so the parts are made first.
  setContentSize(viewSize);
  scheduleUpdate();
}

void ScrollView::setInnerContainerSize(Size size) {
  const Size view = getContentSize();
  inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
}

void ScrollView::setBounceEnabled(bool bounces) {
  for (ScrollAxis& axis : axes_) axis.setBounces(bounces);
}

void ScrollView::setScrollBarEnabled(bool isEnabled) {
  bars_->isEnabled = isEnabled;
}

void ScrollView::setScrollBarStyle(const ScrollBarStyle& style) {
  bars_->style = style;
}

void ScrollView::setContentOffset(Vec2 offset, bool isAnimated) {
  // The offset is the place of the container's lower left corner, while the axes count from the
  // top. With a range of 600, an offset of -600 is the top and 0 the bottom.
  scrollTo({-offset.x, offset.y + axes_[1].range()}, isAnimated);
}

void ScrollView::scrollTo(Vec2 scrolled, bool isAnimated) {
  for (const int axis : {0, 1}) {
    if (isAnimated) {
      axes_[axis].glideTo(scrolled[axis]);
    } else {
      axes_[axis].jumpTo(scrolled[axis]);
    }
  }
  showPosition();
}

void ScrollView::scrollToTop(bool isAnimated) {
  scrollTo({getScrolled().x, 0}, isAnimated);
}

void ScrollView::scrollToBottom(bool isAnimated) {
  scrollTo({getScrolled().x, axes_[1].range()}, isAnimated);
}

bool ScrollView::scrollsAlong(int axis) const {
  return direction_ != (axis == 0 ? ScrollDirection::kVertical : ScrollDirection::kHorizontal);
}

bool ScrollView::beginTouch(const Touch& touch) {
  if (!hitTest(touch.position)) return false;
  // Asked before grab, which sets the speeds to 0. A touch on a racing view stops it and is
  // swallowed, so that it presses nothing in the content.
  touchScrolled_ = watcher_->swallows = std::ranges::any_of(axes_, &ScrollAxis::isRacing);
  for (ScrollAxis& axis : axes_) axis.grab();
  return true;
}

void ScrollView::moveTouch(const Touch& touch) {
  // In the direction of scrolling: a finger that goes left or up goes further into the content.
  const Vec2 from = convertToNodeSpace(isDragging_ ? touch.previous : touch.start);
  const Vec2 way = (convertToNodeSpace(touch.position) - from) * Vec2{-1, 1};
  if (!isDragging_) {
    const auto isFar = [&](int axis) { return scrollsAlong(axis) && std::abs(way[axis]) >= kDragThreshold; };
    if (!isFar(0) && !isFar(1)) return;
    isDragging_ = touchScrolled_ = true;
    gInput->takeOverTouch(*inner_);
  }
  for (const int axis : {0, 1}) {
    if (scrollsAlong(axis)) axes_[axis].drag(way[axis]);
  }
  bars_->flash();
  showPosition();
}

void ScrollView::endTouch() {
  isDragging_ = false;
  for (ScrollAxis& axis : axes_) axis.release();
}

bool ScrollView::turnWheel(Vec2 position, Vec2 notches) {
  if (!hitTest(position)) return false;
  if (scrollsAlong(1)) axes_[1].glideBy(-notches.y * kWheelStep);
  // A view that scrolls only sideways takes y notches as well: {0, -1} moves it 110 further into
  // the content. Quick notches add up, since glideBy goes on from the present target.
  if (scrollsAlong(0)) axes_[0].glideBy((notches.x - (scrollsAlong(1) ? 0 : notches.y)) * kWheelStep);
  return true;
}

void ScrollView::update(double seconds) {
  const Vec2 before = getScrolled();
  for (ScrollAxis& axis : axes_) axis.advance(static_cast<float>(seconds));
  bars_->fade(static_cast<float>(seconds));
  // At rest it ends here, so the bars go on fading; movement sets them back to their full time.
  if (getScrolled() == before) return;
  bars_->flash();
  showPosition();
}

void ScrollView::onSizeChanged() {
  measureRange();
}

void ScrollView::onChildChanged(Node& child) {
  Panel::onChildChanged(child);
  if (&child == inner_) measureRange();
}

void ScrollView::onExit() {
  Panel::onExit();
  // Without this, a touch that is still down would leave the axes held.
  endTouch();
}

void ScrollView::measureRange() {
  const Size view = getContentSize();
  const Size content = inner_->getContentSize();
  axes_[0].setRange(content.width - view.width);
  axes_[1].setRange(content.height - view.height);
  showPosition();
}

void ScrollView::showPosition() {
  // With a view of 400, content of 1600 and 600 scrolled, atTop is -1200 and the container goes to
  // -600.
  const float atTop = getContentSize().height - inner_->getContentSize().height;
  const Vec2 position{-getScrolled().x, atTop + getScrolled().y};
  const bool hasMoved = position != inner_->getPosition();
  inner_->setPosition(position);
  onScrolled();
  if (hasMoved && onScroll_) onScroll_();
}

NodePtr ScrollView::cloneSelf() const {
  auto copy = create<ScrollView>(getContentSize(), direction_);
  copy->inner_->setContentSize(inner_->getContentSize());
  return withSameContent(std::move(copy));
}

// ListView uses this too, with a copy that has a stack for its container. The children are cloned
// into the container that the copy already has.
NodePtr ScrollView::withSameContent(std::shared_ptr<ScrollView> copy) const {
  for (const NodePtr& child : inner_->getChildren()) copy->inner_->addChild(child->clone());
  copy->setBounceEnabled(axes_[0].bounces());
  copy->setScrollBarEnabled(bars_->isEnabled);
  copy->setScrollBarStyle(bars_->style);
  return withSamePanel(std::move(copy));
}

}  // namespace sg
