#pragma once

#include <functional>
#include <vector>

#include "app/uikit/ViewBase.h"

namespace sg {

class GridViewLayer;

enum class ScrollButtonId {
  kShare = 1,
  kDiamond,
  kVideo,
  kClose,
  kResearch,
  kAddCount,
  kCountOver,
  kDoubled,
  kNextStage,
  kRefight,
  kOk = 99,
};

struct ScrollButton {
  ScrollButtonId id;
  std::function<void(ScrollButtonId)> callback;
};

/// A column of large buttons that scrolls when they don't all fit.
class ScrollButtonNode : public NodeBase {
 public:
  ScrollButtonNode();

  /// Shows with the next `reloadView`.
  void setDataSource(std::vector<ScrollButton> buttons) { dataSource_ = std::move(buttons); }
  void reloadView();

 private:
  NodePtr gridCellAtIndex(int index) const;

  std::vector<ScrollButton> dataSource_;
  GridViewLayer* grid_;
};

}  // namespace sg
