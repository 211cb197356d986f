#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/anim/Actions.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace sg {

/// A pager that shows one item of a list at a time, and turns sideways by a swipe or on request. However long
/// the list, it has three pages; its parent should clip the outer two. Items count from 1.
///
/// `Page` is a node with `resetData(Page::Item)`, which is given an empty item beyond the ends of the list.
template <class Page>
class MYPageView : public Node {
 public:
  using Item = typename Page::Item;

  explicit MYPageView(Size pageSize) : strip_(add<Node>()) {
    setContentSize(pageSize);
    for (Page*& page : pages_) page = strip_->add<Page>();
    returnBack();
    reloadView();
    const auto ended = [this](const Touch& touch) { endGesture(touch); };
    addTouchListener({.onBegan = [this](const Touch& touch) { return beginGesture(touch); },
                      .onMoved = [this](const Touch& touch) { followFinger(touch); },
                      .onEnded = ended,
                      .onCancelled = ended});
  }

  const std::vector<Item>& getDataSource() const { return dataSource_; }
  void setDataSource(std::vector<Item> items) { dataSource_ = std::move(items); }
  int getCurPageIndex() const { return curPage_; }
  void setDefaultIndex(int index) { curPage_ = index; }
  /// Called after each reload, and at each turn before the pages slide.
  void setScrollEvent(std::function<void()> callback) { scrollEvent_ = std::move(callback); }

  void reloadView() {
    for (const int side : kSides) refill(side);
    if (scrollEvent_) scrollEvent_();
  }

  void scrollToPrepPage() { turn(kLeft); }
  void scrollToNextPage() { turn(kRight); }
  bool isScrolling() const { return isSliding_; }

  /// Puts the pages at rest at once.
  void returnBack() {
    strip_->setPositionX(0);
    for (const int side : kSides) pageAt(side)->setPositionX(offsetOf(side));
  }

 private:
  enum class Gesture { kOver, kPressed, kDragging };

  static constexpr int kLeft = -1;
  static constexpr int kRight = 1;
  static constexpr std::array kSides{kLeft, 0, kRight};
  static constexpr double kSlideTime = 0.2;
  static constexpr float kDragThreshold = 30;

  Page* pageAt(int side) const { return pages_[side + 1]; }
  float offsetOf(int side) const { return static_cast<float>(side) * getContentSize().width; }
  bool hasItem(int index) const { return index >= 1 && index <= std::ssize(dataSource_); }

  void refill(int side) {
    const int index = curPage_ + side;
    pageAt(side)->resetData(hasItem(index) ? dataSource_[index - 1] : Item{});
  }

  void turn(int side) {
    if (isSliding_) return;
    if (!hasItem(curPage_ + side)) return returnBack();
    curPage_ += side;
    isSliding_ = true;
    if (scrollEvent_) scrollEvent_();
    strip_->runAction(
        sequence(moveTo(kSlideTime, {-offsetOf(side), 0}), call([this, side] { endTurn(side); })));
  }

  /// The page that is furthest away now wraps round to the other side.
  void endTurn(int side) {
    std::rotate(pages_.begin(), pages_.begin() + (side == kRight ? 1 : 2), pages_.end());
    refill(side);
    returnBack();
    isSliding_ = false;
  }

  bool beginGesture(const Touch& touch) {
    if (isSliding_ || !isRealVisible() || !containsWorldPoint(touch.position)) return false;
    gesture_ = Gesture::kPressed;
    return true;
  }

  void followFinger(const Touch& touch) {
    if (gesture_ == Gesture::kPressed && std::abs(touch.position.x - touch.start.x) > kDragThreshold) {
      gesture_ = Gesture::kDragging;
    }
    if (gesture_ != Gesture::kDragging) return;
    if (!containsWorldPoint(touch.position)) return endGesture(touch);
    strip_->setPositionX(strip_->getPositionX() + touch.delta().x);
  }

  void endGesture(const Touch& touch) {
    if (std::exchange(gesture_, Gesture::kOver) == Gesture::kDragging) {
      turn(touch.position.x > touch.start.x ? kLeft : kRight);
    }
  }

  Node* strip_;
  /// From left to right.
  std::array<Page*, 3> pages_{};
  std::vector<Item> dataSource_;
  int curPage_ = 0;
  std::function<void()> scrollEvent_;
  bool isSliding_ = false;
  Gesture gesture_ = Gesture::kOver;
};

}  // namespace sg
