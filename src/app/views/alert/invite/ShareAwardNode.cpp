/*
 * Lists the invite tasks in a grid of one column, a row for each tier, and lets the player claim a
 * finished task. The rows are created once and then refreshed in place: a claim goes to
 * ShareManager, and a successful response makes the rows read their tier again. The page asks for
 * fresh invite data each time it has entered.
 */
#include "app/views/alert/invite/ShareAwardNode.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/invite/ShareManager.h"
#include "app/uikit/GridViewLayer.h"
#include "app/utils/text/NumberText.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr Size kRowSize{480, 110};
constexpr int kRowsOnPage = 6;
constexpr float kEndMargin = 5;
/// A little more than both margins, so that a full page doesn't scroll.
constexpr float kSpareHeight = 12;

/// Shows the task that a tier has come to.
class ShareAwardRow : public Node {
 public:
  // Grid rows count from 1, the manager's list from 0.
  explicit ShareAwardRow(int row) : tier_(gMgr->getShareManager().getInviteTaskDatas()[row - 1]) {
    setContentSize(kRowSize);
    addChild(loadLayout("ccs/app/alert/node_share_award"));
    view("nodeLine")->setVisible(row != kRowsOnPage);
    view<Widget>("btnGet")->setClickHandler([this] { claim(); });
    refreshView();
  }

  void refreshView() {
    // Read anew at each refresh, because the tier may have moved on to another task. A claimed
    // task shows imgYlq in place of the button; an unfinished one keeps the button, but disabled.
    const InviteTaskCfg& task = tier_.currentTask();
    view<Label>("labDesc")->setString(fmt::format("邀请{}人达到{}级", tier_.childTotal, task.level));
    view<Label>("labAward")->setString(getCurrencyStr(task.amount));
    view("imgYlq")->setVisible(task.status == InviteTaskStatus::kClaimed);
    view("btnGet")->setVisible(task.status != InviteTaskStatus::kClaimed);
    view<Widget>("btnGet")->setEnabled(task.status == InviteTaskStatus::kClaimable);
  }

 private:
  void claim() const {
    gMgr->getShareManager().requestRecInviteAchieve(tier_.currentTask().level, tier_.childTotal);
  }

  // Refers to the manager's own entry, so a refresh sees its new state without a new row. The list
  // must keep its entries in place while rows exist.
  const InviteTaskData& tier_;
};

}  // namespace

ShareAwardNode::ShareAwardNode(Size size) {
  setContentSize(size);
  // Shares the height left by six full rows among them. A page 720 high leaves 720 - 660 - 12 =
  // 48, so 8 for each row; a page below 672 gives no gap.
  const float gap = std::max((size.height - kRowsOnPage * kRowSize.height - kSpareHeight) / kRowsOnPage, 0.f);
  const float side = (size.width - kRowSize.width) / 2;
  grid_ = add<GridViewLayer>(
      GridViewOptions{.viewSize = size,
                      .column = 1,
                      .cellSize = kRowSize,
                      .cellPaddingSize = {0, gap},
                      .viewPadding = {.left = side, .top = kEndMargin, .right = side, .bottom = kEndMargin},
                      .autoEnableScroll = true,
                      .gridCellAtIndex = [](int row) { return create<ShareAwardRow>(row); }});
  // The number of rows is set only here; reloadView refreshes those that exist and adds none.
  grid_->setCellNumber(static_cast<int>(gMgr->getShareManager().getInviteTaskDatas().size()));
  grid_->reloadView();
}

void ShareAwardNode::reloadView() {
  grid_->refreshCells<ShareAwardRow>();
}

void ShareAwardNode::initEventListener() {
  regMsg(kResponseGetInviteData, [this](const Reply<>& reply) {
    // A failed reply leaves the rows as they were.
    if (reply.ok()) reloadView();
  });
  regMsg(kResponseRecInviteAchieve, [this](const Reply<InviteReward>& reply) {
    if (reply.ok()) reloadView();
  });
}

void ShareAwardNode::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  gMgr->getShareManager().requestGetInviteData();
}

}  // namespace sg
