#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/widgets/ScrollView.h"

namespace sg {

class TableView;

/// A row of a table view. Its origin is the bottom left corner of its slot.
class TableViewCell : public Node {
 public:
  /// From 0.
  int getIdx() const { return index_; }

 private:
  friend class TableView;

  int index_ = -1;
};

enum class FillOrder { kTopDown, kBottomUp };

struct TableViewOptions {
  Size viewSize;
  Vec2 bottomLeftPos{0, 0};
  ScrollDirection direction = ScrollDirection::kVertical;
  FillOrder verticalFillOrder = FillOrder::kTopDown;
  /// Without `numberOfCellsInTableView`, there are this many.
  int numberOfCells = 0;
  std::function<int()> numberOfCellsInTableView;
  /// Without `cellSizeForTable`, every cell has this size.
  Size cellSize;
  std::function<Size(int index)> cellSizeForTable;
  /// Should fill what `dequeueCell` gives, and create a cell only when that is null.
  std::function<std::shared_ptr<TableViewCell>(TableView& table, int index)> tableCellAtIndex;
  std::function<void(TableViewCell& cell)> tableCellTouched;
  std::function<void()> scrollViewDidScroll;
};

/// A list that holds only the cells in sight, and reuses those that leave it. It is anchored at its bottom
/// left corner, and empty until `reloadData`.
class TableView : public ScrollView {
 public:
  explicit TableView(TableViewOptions options = {});

  /// Asks for everything again. The view stays as far from the top as it was.
  void reloadData();
  /// A cell that has left the view, or null.
  template <class Cell = TableViewCell>
  std::shared_ptr<Cell> dequeueCell() {
    return std::dynamic_pointer_cast<Cell>(takeSpareCell());
  }
  /// Null for a cell that is out of sight.
  TableViewCell* cellAtIndex(int index) const;

 protected:
  void onScrolled() override;
  void onTap(Vec2 worldPoint) override;
  NodePtr cloneSelf() const override;

 private:
  std::shared_ptr<TableViewCell> takeSpareCell();
  bool isHorizontal() const { return getDirection() == ScrollDirection::kHorizontal; }
  bool fillsDownwards() const;
  /// How far a point of the view is along the line of cells.
  float distanceAt(Vec2 viewPoint) const;
  /// -1 before the first cell, and the number of cells behind the last.
  int indexAt(float distance) const;
  Vec2 originOf(int index) const;
  void recycleOutside(int first, int last);

  TableViewOptions options_;
  /// Where each cell starts along the line, and where the last one ends.
  std::vector<float> edges_{0};
  std::map<int, std::shared_ptr<TableViewCell>> shown_;
  std::vector<std::shared_ptr<TableViewCell>> spare_;
};

}  // namespace sg
