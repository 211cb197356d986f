/*
 * Lays out cells on a container inside a scroll view. `reloadView` clears the old cells, sizes and
 * places the container, then lets `buildCells` fill it at once or batch by batch, with touch off
 * until the last cell stands. The size of `cells_` is also the progress of the build. The cell
 * count has to be set before the reload, since setting it changes nothing on screen.
 */
#include "app/uikit/GridViewLayer.h"

#include <algorithm>
#include <utility>

#include "engine/widgets/ScrollView.h"

namespace sg {

GridViewLayer::GridViewLayer(GridViewOptions options)
    : options_(std::move(options)),
      scrollView_(add<ScrollView>(
          options_.viewSize, scrollsSideways() ? ScrollDirection::kHorizontal : ScrollDirection::kVertical)),
      container_(scrollView_->getInnerContainer()->add()) {
  scrollView_->setAnchorPoint({0, 0});
  scrollView_->setBounceEnabled(options_.bounceable);
  setContentSize(options_.viewSize);
}

void GridViewLayer::reloadView(std::optional<int> defaultIndex, bool animated) {
  cells_.clear();
  // Also stops the batches of an earlier reload, which would otherwise go on beside the new ones.
  container_->stopAllActions();
  container_->removeAllChildren();
  if (cellNumber_ <= 0) return;

  container_->setContentSize(calculateContainerSize());
  placeContainer();
  scrollView_->scrollTo({0, options_.isFillTopDown ? 0 : getContainerSize().height});
  scrollView_->setTouchEnabled(false);
  if (defaultIndex) defaultScrollIndex_ = defaultIndex;
  if (options_.onceUpdateCellCount == GridViewOptions::kAllCells) {
    buildCells(cellNumber_, animated);
  } else {
    // Ten cells in batches of four take three calls: 4, 4 and 2.
    container_->schedule([this, animated] { buildCells(options_.onceUpdateCellCount, animated); }, 0);
  }
}

void GridViewLayer::buildCells(int count, bool animated) {
  for (; count > 0 && std::cmp_less(cells_.size(), cellNumber_); --count) {
    const int index = static_cast<int>(cells_.size()) + 1;
    const NodePtr made = options_.gridCellAtIndex ? options_.gridCellAtIndex(index) : nullptr;
    // An empty node stands in for a missing cell, so that cell n stays at position n - 1 of
    // `cells_`.
    const NodePtr cell = made ? made : create();
    cell->setAnchorPoint({0.5f, 0.5f});
    cell->setPosition(getCellCenter(index));
    cells_.push_back(container_->addChild(cell));
  }
  if (std::cmp_less(cells_.size(), cellNumber_)) return;
  container_->stopAllActions();
  if (defaultScrollIndex_) scrollToCellWithIndex(*defaultScrollIndex_, animated);
  scrollView_->setTouchEnabled(needsScrolling());
}

Node* GridViewLayer::getCell(int index) const {
  return index >= 1 && std::cmp_less_equal(index, cells_.size()) ? cells_[index - 1] : nullptr;
}

void GridViewLayer::scrollToCellWithIndex(int index, bool animated) {
  const Node* cell = getCell(index);
  if (!cell) return;
  // Forgotten only once the cell exists; until then the wish waits for the end of the build.
  defaultScrollIndex_.reset();
  // Moves the cell's centre to the view's: with a view 300 wide, the container at 0 and the cell
  // at 450, x is 150 - 0 - 450 = -300.
  scrollView_->setContentOffset(getContentSize().center() - container_->getPosition() - cell->getPosition(),
                                animated);
}

void GridViewLayer::setDefaultScrollIndex(int index) {
  defaultScrollIndex_ = index;
  scrollToCellWithIndex(index);
}

Size GridViewLayer::slotSize() const {
  return {options_.cellSize.width + options_.cellPaddingSize.width,
          options_.cellSize.height + options_.cellPaddingSize.height};
}

Size GridViewLayer::calculateContainerSize() const {
  // The last cell tells how many lines there are. Seven cells in 3 columns end in row 3, column 1,
  // so the size is 3 rows by the full 3 columns.
  const Place last = placeOf(cellNumber_);
  const auto rows = static_cast<float>(scrollsSideways() ? std::max(options_.row, 1) : last.row);
  const auto columns = static_cast<float>(scrollsSideways() ? last.column : options_.column);
  const GridMargins& margins = options_.viewPadding;
  return {columns * slotSize().width + margins.left + margins.right,
          rows * slotSize().height + margins.top + margins.bottom};
}

GridViewLayer::Place GridViewLayer::placeOf(int index) const {
  // At least 1 either way, since scrolling down implies a positive `column`; the divisions below
  // rely on it.
  const int across = scrollsSideways() ? std::max(options_.row, 1) : options_.column;
  const int line = (index - 1) / across + 1;
  const int inLine = (index - 1) % across + 1;
  return scrollsSideways() ? Place{.row = inLine, .column = line} : Place{.row = line, .column = inLine};
}

Vec2 GridViewLayer::getCellCenter(int index) const {
  const Place place = placeOf(index);
  const float fromLeft =
      options_.viewPadding.left + slotSize().width * (static_cast<float>(place.column) - 0.5f);
  const float fromTop = options_.viewPadding.top + slotSize().height * (static_cast<float>(place.row) - 0.5f);
  // Rows count from the top but y grows upwards, hence the subtraction.
  return {fromLeft, getContainerSize().height - fromTop};
}

bool GridViewLayer::needsScrolling() const {
  if (options_.row <= 0 && options_.column <= 0) return false;
  const auto side = scrollsSideways() ? &Size::width : &Size::height;
  return !options_.autoEnableScroll || getContainerSize().*side > getContentSize().*side;
}

void GridViewLayer::placeContainer() {
  const Size content = getContainerSize();
  scrollView_->setInnerContainerSize(content);
  // Read back because the inner container can be larger than the content. At 400 against 250,
  // filling from the top puts the container at y = 150.
  const Size inner = scrollView_->getInnerContainer()->getContentSize();
  container_->setPosition(options_.isFillLeftRight ? 0 : inner.width - content.width,
                          options_.isFillTopDown ? inner.height - content.height : 0);
}

void GridViewLayer::onSizeChanged() {
  scrollView_->setContentSize(getContentSize());
  // The cells keep their places within the container, so moving it is enough.
  placeContainer();
}

void GridViewLayer::onExitTransitionStart() {
  // Ends an unfinished build, so no more cells are asked for once the view is leaving.
  container_->stopAllActions();
  NodeBase::onExitTransitionStart();
}

}  // namespace sg
