/*
 * Holds what the two task tabs share: a scrolling one-column list with a common row size and
 * spacing, and the toast for a request that could not be sent. The caller supplies the number of
 * rows and a function that makes a row from its index, which the callers count from 1.
 */
#include "app/views/alert/task/TaskList.h"

#include <utility>

#include "app/uikit/GridViewLayer.h"
#include "app/utils/AppBase.h"

namespace sg {
namespace {

constexpr Size kRowSize{590, 136};
constexpr float kGap = 4;
constexpr float kEndMargin = 5;
constexpr int kRowsPerFrame = 10;

}  // namespace

GridViewLayer* addTaskList(Node& holder, int rowCount, std::function<NodePtr(int index)> createRow) {
  const Size size = holder.getContentSize();
  // Centres the column: a holder 614 wide leaves (614 - 590 - 4) / 2 = 10 on each side.
  const float side = (size.width - kRowSize.width - kGap) / 2;
  auto* list = holder.add<GridViewLayer>(GridViewOptions{.viewSize = size,
                                                         .column = 1,
                                                         .cellSize = kRowSize,
                                                         .cellPaddingSize = {kGap, kGap},
                                                         .viewPadding = {side, kEndMargin, side, kEndMargin},
                                                         .autoEnableScroll = true,
                                                         .onceUpdateCellCount = kRowsPerFrame,
                                                         .gridCellAtIndex = std::move(createRow)});
  list->setCellNumber(rowCount);
  list->reloadView();
  return list;
}

// Returns its argument unchanged, so a caller can send, report and branch in one expression.
bool reportUnsent(bool isSent) {
  if (!isSent) app->addToast("网络未连接无法请求");
  return isSent;
}

}  // namespace sg
