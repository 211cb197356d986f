#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/uikit/ViewBase.h"

namespace sg {

class ScrollView;

struct GridMargins {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

struct GridViewOptions {
  Size viewSize;
  /// So many rows, scrolling sideways; else so many columns, scrolling down; with neither, one fixed row.
  int row = 0;
  int column = 0;
  Size cellSize;
  /// Half of it lies on each side of a cell.
  Size cellPaddingSize;
  GridMargins viewPadding;
  /// Where content that is smaller than the view sits: at the top or bottom, and at the left or right.
  bool isFillTopDown = true;
  bool isFillLeftRight = false;
  /// Content that fits the view can't be dragged.
  bool autoEnableScroll = false;
  bool bounceable = true;
  /// Cells built in each frame, or `kAllCells`.
  int onceUpdateCellCount = 1;
  /// Makes a cell, whose content size should be the cell size. It is asked in later frames too.
  std::function<NodePtr(int index)> gridCellAtIndex;

  static constexpr int kAllCells = -1;
};

/// A scrolling grid or list that builds its cells over several frames. Cells count from 1.
class GridViewLayer : public NodeBase {
 public:
  explicit GridViewLayer(GridViewOptions options);

  void setCellNumber(int count) { cellNumber_ = count; }
  /// Throws the cells away and builds them anew; then scrolls to `defaultIndex`, or to the one set earlier.
  void reloadView(std::optional<int> defaultIndex = {}, bool animated = true);

  /// Null while the cell is not built.
  Node* getCell(int index) const;
  /// Calls `refreshView` of every built cell of that class.
  template <class Cell, class... Args>
  void refreshCells(const Args&... args) {
    for (Node* node : cells_) {
      if (auto* cell = dynamic_cast<Cell*>(node)) cell->refreshView(args...);
    }
  }

  /// Brings a built cell as near to the middle of the view as the content allows.
  void scrollToCellWithIndex(int index, bool animated = false);
  /// Scrolls to the cell now or, if it is not built yet, at the end of the build.
  void setDefaultScrollIndex(int index);

  ScrollView* getScrollView() const { return scrollView_; }
  Size getContainerSize() const { return container_->getContentSize(); }

 private:
  struct Place {
    int row;
    int column;
  };

  bool scrollsSideways() const { return options_.row > 0 || options_.column <= 0; }
  Size slotSize() const;
  Size calculateContainerSize() const;
  Place placeOf(int index) const;
  Vec2 getCellCenter(int index) const;
  bool needsScrolling() const;
  void placeContainer();
  void buildCells(int count, bool animated);

  void onSizeChanged() override;
  void onExitTransitionStart() override;

  GridViewOptions options_;
  ScrollView* scrollView_;
  Node* container_;
  std::vector<Node*> cells_;
  int cellNumber_ = 0;
  std::optional<int> defaultScrollIndex_;
};

}  // namespace sg
