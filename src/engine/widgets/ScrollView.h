#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollAxis.h"
#include "engine/widgets/Stack.h"

namespace sg {

class ScrollBars;

enum class ScrollDirection { kVertical, kHorizontal, kBoth };

struct ScrollBarStyle {
  Color color = Color::rgb(0x1d2440, 110);
  float width = 6;
  /// From the edge of the view.
  float margin = 3;
};

/// A clipped window on its inner container, moved by dragging, flinging and the wheel. It takes over a drag
/// that begins on anything inside it. Content goes into `getInnerContainer()`; the view starts at its top
/// left.
class ScrollView : public Panel {
 public:
  explicit ScrollView(Size viewSize = {}, ScrollDirection direction = ScrollDirection::kVertical);

  Node* getInnerContainer() const { return inner_; }
  /// Never less than the view's size. What is at the top of the view stays there.
  void setInnerContainerSize(Size size);

  ScrollDirection getDirection() const { return direction_; }
  void setDirection(ScrollDirection direction) { direction_ = direction; }
  /// On at first.
  void setBounceEnabled(bool bounces);
  /// On at first; the bar shows only while the content moves.
  void setScrollBarEnabled(bool isEnabled);
  void setScrollBarStyle(const ScrollBarStyle& style);
  void setScrollHandler(std::function<void()> handler) { onScroll_ = std::move(handler); }

  /// The inner container's position: y is 0 at the bottom of the content and negative above it.
  Vec2 getContentOffset() const { return inner_->getPosition(); }
  /// Kept within the content.
  void setContentOffset(Vec2 offset, bool isAnimated = false);
  /// How far the view is from the content's left and top edges.
  Vec2 getScrolled() const { return {axes_[0].position(), axes_[1].position()}; }
  void scrollTo(Vec2 scrolled, bool isAnimated = false);
  void scrollToTop(bool isAnimated = false);
  void scrollToBottom(bool isAnimated = false);
  bool isDragging() const { return isDragging_; }

 protected:
  /// With `lineUp`, the inner container is such a stack.
  ScrollView(Size viewSize, ScrollDirection direction, const std::optional<StackOptions>& lineUp);

  /// The content moved, or the view or the content changed size.
  virtual void onScrolled() {}
  /// Whether the touch that is down, or was last down, moved or stopped the content.
  bool touchScrolled() const { return touchScrolled_; }

  void update(double seconds) override;
  void onSizeChanged() override;
  void onChildChanged(Node& child) override;
  void onExit() override;
  NodePtr cloneSelf() const override;
  NodePtr withSameContent(std::shared_ptr<ScrollView> copy) const;

 private:
  bool scrollsAlong(int axis) const;
  bool beginTouch(const Touch& touch);
  void moveTouch(const Touch& touch);
  void endTouch();
  bool turnWheel(Vec2 position, Vec2 notches);
  void measureRange();
  void showPosition();

  Node* inner_ = nullptr;
  ScrollBars* bars_ = nullptr;
  TouchListener* watcher_ = nullptr;
  ScrollDirection direction_;
  std::array<ScrollAxis, 2> axes_;
  std::function<void()> onScroll_;
  bool isDragging_ = false;
  bool touchScrolled_ = false;
};

}  // namespace sg
