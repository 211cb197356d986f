/*
 * Shows a list of buttons as a one-column grid, each built from the layout that belongs to its id.
 * `setDataSource` only stores the list; `reloadView` passes the count to the grid, which then asks
 * `gridCellAtIndex` for its cells.
 */
#include "app/views/public/ScrollButtonNode.h"

#include <utility>

#include "app/uikit/GridViewLayer.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr Size kCellSize{400, 136};
/// Half a button peeps out, to show that there are more.
constexpr Size kViewSize{kCellSize.width, kCellSize.height * 4.5f};

const char* layoutOf(ScrollButtonId id) {
  using enum ScrollButtonId;
  // Without a default case, the compiler can warn when a new id has no layout here.
  switch (id) {
    case kShare: return "ccs/app/public/node_btn_share";
    case kDiamond: return "ccs/app/public/node_btn_diamond";
    case kVideo: return "ccs/app/public/node_btn_vedio";
    case kClose: return "ccs/app/public/node_btn_close";
    case kResearch: return "ccs/app/public/node_btn_research";
    case kAddCount: return "ccs/app/public/node_btn_addcount";
    case kCountOver: return "ccs/app/public/node_btn_countover";
    case kDoubled: return "ccs/app/public/node_btn_yfb";
    case kNextStage: return "ccs/app/public/node_btn_nxtgk";
    case kRefight: return "ccs/app/public/node_btn_refight";
    case kOk: return "ccs/app/public/node_btn_ok";
  }
  // Reached only by a number cast to the enum that names none of its ids, such as 50.
  return nullptr;
}

}  // namespace

ScrollButtonNode::ScrollButtonNode()
    : grid_(add<GridViewLayer>(
          GridViewOptions{.viewSize = kViewSize,
                          .column = 1,
                          .cellSize = kCellSize,
                          .cellPaddingSize = {2, 2},
                          .autoEnableScroll = true,
                          .gridCellAtIndex = [this](int index) { return gridCellAtIndex(index); }})) {
  setContentSize(kViewSize);
}

void ScrollButtonNode::reloadView() {
  // The count must be set first, as the reload builds cells by it.
  grid_->setCellNumber(static_cast<int>(dataSource_.size()));
  grid_->reloadView();
}

NodePtr ScrollButtonNode::gridCellAtIndex(int index) const {
  // Indices count from 1: with three buttons, 3 reads `dataSource_[2]` and 4 gives no cell.
  // `std::cmp_greater` compares the signed index with the unsigned size without converting either.
  if (std::cmp_greater(index, dataSource_.size())) return nullptr;
  const ScrollButton& button = dataSource_[index - 1];
  const char* layout = layoutOf(button.id);
  if (!layout) return nullptr;
  NodePtr cell = loadLayout(layout);
  // The handler holds its own copy of the button, so it still works after `setDataSource` has
  // replaced the list.
  cell->view<Widget>("button")->setClickHandler([button] { button.callback(button.id); });
  return cell;
}

}  // namespace sg
