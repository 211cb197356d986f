#include "engine/widgets/TableView.h"

#include <algorithm>
#include <utility>

namespace sg {

TableView::TableView(TableViewOptions options)
    : ScrollView(options.viewSize, options.direction), options_(std::move(options)) {
  setAnchorPoint({0, 0});
  setPosition(options_.bottomLeftPos);
  setScrollHandler(options_.scrollViewDidScroll);
}

void TableView::reloadData() {
  recycleOutside(0, -1);
  if (!options_.tableCellAtIndex) return;
  const int count =
      options_.numberOfCellsInTableView ? options_.numberOfCellsInTableView() : options_.numberOfCells;
  edges_ = {0};
  for (int index = 0; index < count; ++index) {
    const Size size = options_.cellSizeForTable ? options_.cellSizeForTable(index) : options_.cellSize;
    edges_.push_back(edges_.back() + (isHorizontal() ? size.width : size.height));
  }
  setInnerContainerSize(isHorizontal() ? Size{edges_.back(), 0} : Size{0, edges_.back()});
  onScrolled();
}

TableViewCell* TableView::cellAtIndex(int index) const {
  const auto found = shown_.find(index);
  return found == shown_.end() ? nullptr : found->second.get();
}

std::shared_ptr<TableViewCell> TableView::takeSpareCell() {
  if (spare_.empty()) return nullptr;
  auto cell = std::move(spare_.back());
  spare_.pop_back();
  return cell;
}

bool TableView::fillsDownwards() const {
  return !isHorizontal() && options_.verticalFillOrder == FillOrder::kTopDown;
}

float TableView::distanceAt(Vec2 viewPoint) const {
  const Vec2 point = viewPoint - getContentOffset();
  if (isHorizontal()) return point.x;
  return fillsDownwards() ? getInnerContainer()->getContentSize().height - point.y : point.y;
}

int TableView::indexAt(float distance) const {
  return static_cast<int>(std::ranges::upper_bound(edges_, distance) - edges_.begin()) - 1;
}

Vec2 TableView::originOf(int index) const {
  if (isHorizontal()) return {edges_[index], 0};
  if (fillsDownwards()) return {0, getInnerContainer()->getContentSize().height - edges_[index + 1]};
  return {0, edges_[index]};
}

void TableView::recycleOutside(int first, int last) {
  std::erase_if(shown_, [&](const auto& entry) {
    const auto& [index, cell] = entry;
    if (index >= first && index <= last) return false;
    cell->detach();
    spare_.push_back(cell);
    return true;
  });
}

void TableView::onScrolled() {
  const Size view = getContentSize();
  const int atOrigin = indexAt(distanceAt({0, 0}));
  const int atFarCorner = indexAt(distanceAt({view.width, view.height}));
  const int first = std::max(std::min(atOrigin, atFarCorner), 0);
  const int last = std::min(std::max(atOrigin, atFarCorner), static_cast<int>(edges_.size()) - 2);

  recycleOutside(first, last);
  for (int index = first; index <= last; ++index) {
    if (shown_.contains(index)) continue;
    const auto cell = options_.tableCellAtIndex(*this, index);
    if (!cell) continue;
    cell->index_ = index;
    cell->setAnchorPoint({0, 0});
    cell->setPosition(originOf(index));
    shown_[index] = cell;
    getInnerContainer()->addChild(cell);
  }
}

void TableView::onTap(Vec2 worldPoint) {
  if (touchScrolled() || !options_.tableCellTouched) return;
  TableViewCell* cell = cellAtIndex(indexAt(distanceAt(convertToNodeSpace(worldPoint))));
  if (cell) options_.tableCellTouched(*cell);
}

NodePtr TableView::cloneSelf() const {
  return withSamePanel(create<TableView>(options_));
}

}  // namespace sg
