#include "engine/widgets/Stack.h"

#include <algorithm>
#include <utility>

#include <glm/common.hpp>

namespace sg {
namespace {

Vec2 extentOf(const Node* item) {
  return item->getPlacement()->extentOf(*item);
}

/// What an item asks for. A share of a side that isn't known yet is left open.
GivenSize wantedSize(const Node* item, const GivenSize& room) {
  GivenSize size;
  for (const int axis : {0, 1}) {
    const AxisRule& rule = item->getPlacement()->axes[axis];
    if (room[axis] || !rule.followsParent()) size[axis] = rule.sizeIn(room[axis].value_or(0));
  }
  return size;
}

/// The largest extent among the items whose size is their own.
float biggest(const std::vector<Node*>& items, int axis) {
  float most = 0;
  for (const Node* item : items) {
    if (!item->getPlacement()->axes[axis].followsParent()) most = std::max(most, extentOf(item)[axis]);
  }
  return most;
}

/// The share of the free room that lies before the content, counting from the left or the top.
float shareBefore(Alignment alignment) {
  if (alignment == Alignment::kCenter) return 0.5;
  return alignment == Alignment::kEnd ? 1 : 0;
}

}  // namespace

void Flow::takeSize(const GivenSize& size) {
  given_ = size;
  layOutChildren();
}

void Flow::onSizeChanged() {
  if (!isLayingOut_) given_ = {getContentSize().width, getContentSize().height};
}

void Flow::onChildChanged(Node& /*child*/) {
  layOutChildren();
}

void Flow::layOutChildren() {
  if (std::exchange(isLayingOut_, true)) return;
  // The parent hears of the new size at once, and may answer by giving another.
  for (std::optional<GivenSize> used; used != given_;) {
    used = given_;
    lineUp();
  }
  isLayingOut_ = false;
}

std::vector<Node*> Flow::itemsInLine() const {
  std::vector<Node*> items;
  for (const NodePtr& child : getChildren()) {
    if (!child->getPlacement()) child->setPlacement({});
    if (child->isVisible() && !child->getPlacement()->floats) items.push_back(child.get());
  }
  return items;
}

void Flow::lineUp() {
  const std::vector<Node*> items = itemsInLine();
  GivenSize room = given_;
  for (const int axis : {0, 1}) {
    if (room[axis]) *room[axis] -= 2 * padding_[axis];
  }
  const Vec2 content = measure(items, room);
  const Vec2 area{room[0].value_or(content.x), room[1].value_or(content.y)};

  setContentSize({area.x + 2 * padding_.x, area.y + 2 * padding_.y});
  arrange(items, {padding_.x, padding_.y, area.x, area.y});
  for (const NodePtr& part : getParts()) Panel::onChildChanged(*part);
  for (const NodePtr& child : getChildren()) {
    if (child->getPlacement()->floats) Panel::onChildChanged(*child);
  }
}

NodePtr Flow::withSameFlow(std::shared_ptr<Flow> copy) const {
  // It takes on this size at once, so that the copying of the size doesn't count as giving one.
  copy->takeSize(given_);
  copy->isLayingOut_ = true;
  copy->setContentSize(getContentSize());
  copy->isLayingOut_ = false;
  return withSamePanel(std::move(copy));
}

float Stack::lengthOf(const std::vector<Node*>& items) const {
  float length = items.empty() ? 0 : -options_.gap;
  for (const Node* item : items) length += extentOf(item)[along()] + options_.gap;
  return length;
}

void Stack::resizeItems(const std::vector<Node*>& items, const GivenSize& room) const {
  std::vector<Node*> fillers;
  for (Node* item : items) {
    if (room[along()] && item->getPlacement()->axes[along()].fills) {
      fillers.push_back(item);
    } else {
      item->getPlacement()->resize(*item, wantedSize(item, room));
    }
  }
  if (fillers.empty()) return;

  float left = *room[along()] - lengthOf(items);
  for (const Node* filler : fillers) left += extentOf(filler)[along()];
  for (Node* filler : fillers) {
    GivenSize size = wantedSize(filler, room);
    size[along()] = std::max(left / static_cast<float>(fillers.size()), 0.0F);
    filler->getPlacement()->resize(*filler, size);
  }
}

Vec2 Stack::measure(const std::vector<Node*>& items, const GivenSize& given) {
  const int across = 1 - along();
  GivenSize room = given;
  resizeItems(items, room);
  if (!room[across]) {
    room[across] = biggest(items, across);
    resizeItems(items, room);
  }
  Vec2 size;
  size[along()] = lengthOf(items);
  size[across] = *room[across];
  return size;
}

void Stack::arrange(const std::vector<Node*>& items, const Rect& area) {
  const bool isRow = options_.axis == Axis::kHorizontal;
  const float free = (isRow ? area.width : area.height) - lengthOf(items);
  const bool spreads = options_.justify == Alignment::kSpread && items.size() > 1;
  const float gap = options_.gap + (spreads ? free / static_cast<float>(items.size() - 1) : 0);
  const float before = shareBefore(options_.align);

  float passed = free * shareBefore(options_.justify);
  for (Node* item : items) {
    const float length = extentOf(item)[along()];
    const Rect slot = isRow ? Rect{area.x + passed, area.y, length, area.height}
                            : Rect{area.x, area.maxY() - passed - length, area.width, length};
    item->getPlacement()->place(*item, slot, Vec2{before, 1 - before});
    passed += length + gap;
  }
}

NodePtr Stack::cloneSelf() const {
  return withSameFlow(create<Stack>(options_));
}

Vec2 Grid::cellCounts(size_t itemCount) const {
  const int rows = (static_cast<int>(itemCount) + options_.columns - 1) / options_.columns;
  return {options_.columns, std::max(rows, 1)};
}

Vec2 Grid::measure(const std::vector<Node*>& items, const GivenSize& given) {
  const Vec2 counts = cellCounts(items.size());
  const Vec2 gaps = (counts - 1.0F) * options_.gap;
  GivenSize cell;
  for (const int axis : {0, 1}) {
    if (given[axis]) cell[axis] = (*given[axis] - gaps[axis]) / counts[axis];
  }
  for (Node* item : items) item->getPlacement()->resize(*item, wantedSize(item, cell));
  return Vec2{biggest(items, 0), biggest(items, 1)} * counts + gaps;
}

void Grid::arrange(const std::vector<Node*>& items, const Rect& area) {
  const Vec2 step = (Vec2{area.width, area.height} + options_.gap) / cellCounts(items.size());
  const Vec2 cell = step - options_.gap;
  for (int index = 0; Node * item : items) {
    const Vec2 corner = Vec2{index % options_.columns, index / options_.columns} * step;
    const Rect slot{area.x + corner.x, area.maxY() - corner.y - cell.y, cell.x, cell.y};
    item->getPlacement()->place(*item, slot, Vec2{0.5, 0.5});
    ++index;
  }
}

NodePtr Grid::cloneSelf() const {
  return withSameFlow(create<Grid>(options_));
}

}  // namespace sg
