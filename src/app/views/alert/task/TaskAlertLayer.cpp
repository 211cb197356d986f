/*
 * Runs the task popup: a tab with the daily tasks and their activity boxes, and a tab that hands
 * the online-time tasks to a TaskTimeNode. Taps on a row or a box send a claim through the task
 * manager and change nothing here by themselves. The replies arrive as messages, and reloadView
 * then reads the manager again and redraws the points, the boxes, the red points and the daily
 * rows.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/task/TaskManager.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/alert/AlertLayerBase.h"
#include "app/utils/AppBase.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/task/DailyTaskCell.h"
#include "app/views/alert/task/TaskList.h"
#include "app/views/alert/task/TaskPopups.h"
#include "app/views/alert/task/TaskTimeNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Widget.h"

namespace sg {
namespace {

constexpr int kDailyTab = 1;
constexpr int kOnlineTab = 2;
constexpr int kBoxCount = 5;
constexpr double kTipSeconds = 3;
constexpr double kFenPerYuan = 100;

TaskManager& tasks() {
  return gMgr->getTaskManager();
}

/// The task screen: the daily tasks under their activity boxes and, on a second tab, the online-time tasks.
class TaskAlertLayer : public AlertLayerBase {
 public:
  TaskAlertLayer()
      : AlertLayerBase({.layout = "ccs/app/alert/layer_task_alert", .refreshesRedPoints = true}) {}

 private:
  void initLayout() override {
    for (const int tab : {kDailyTab, kOnlineTab})
      tabButton(tab).setClickHandler([this, tab] { tabOnClicked(tab); });
    for (int id = 1; id <= kBoxCount; ++id) boxButton(id).setClickHandler([this, id] { boxOnClicked(id); });

    // The number of rows is set once, at opening. Later refreshes redraw these rows, and a row
    // without a task hides itself.
    const auto groupCount = static_cast<int>(tasks().daily().getDailyTaskDatas().size());
    list_ = addTaskList(*view("pnlScroll"), groupCount, [this](int place) {
      return create<DailyTaskCell>(place, [this](TaskId group) { getActiveClicked(group); });
    });
    Node* page = view("panel2");
    timers_ = page->add<TaskTimeNode>(page->getContentSize());
    showPoints();
    // Goes through the tap handler to set the first panels. `tab_` is still 0 here, so the check
    // for a repeated tab lets it pass.
    tabOnClicked(kDailyTab);
  }

  /// It follows the reply to every claim.
  void initEventListener() override {
    regMsg(kResponseRecDailyTaskRw, &TaskAlertLayer::reloadView);
    regMsg(kResponseRcDailyTaskBox, &TaskAlertLayer::reloadView);
    regMsg(kUpdateTaskRedPoint, &TaskAlertLayer::reloadView);
  }

  Widget& tabButton(int tab) { return *view<Widget>(fmt::format("btnTab{}", tab)); }
  Widget& boxButton(int id) { return *view<Widget>(fmt::format("Image_box_{}", id)); }

  void reloadView() {
    showPoints();
    list_->refreshCells<DailyTaskCell>();
  }

  void showPoints() {
    const int points = tasks().daily().getDailyTaskTotalProgess();
    // The points serve directly as the percentage, so 60 points fill 60 percent of the bar.
    view<FillBar>("LoadingBar_2")->setPercent(static_cast<float>(points));
    // The tabs count before the boxes are made, so the day's first opening lights a reached box but not its
    // tab.
    const int dailyUnread =
        tasks().daily().getDailyTaskUnreadNum() + tasks().boxes().getDailyTaskBoxUnreadNum();
    tabButton(kDailyTab).view("redPoint")->setVisible(dailyUnread > 0);
    tabButton(kOnlineTab).view("redPoint")->setVisible(tasks().online().getOnlineTaskUnreadNum() > 0);
    for (int id = 1; id <= kBoxCount; ++id) showBox(id);
  }

  // A box that the manager doesn't have hides its button. Otherwise the button shows the activity
  // needed, with a red point while claimable and a mark once claimed; a locked box shows neither.
  void showBox(int id) {
    Widget& button = boxButton(id);
    const TaskBox* box = tasks().boxes().getTaskBoxAwardDataWith(id);
    button.setVisible(box != nullptr);
    if (!box) return;

    const BoxState state = tasks().getTaskBoxAwardStateWith(id);
    button.view<Label>("textLabel")->setString(std::to_string(box->activation));
    button.view("redPoint")->setVisible(state == BoxState::kClaimable);
    button.view("imgYlq_0")->setVisible(state == BoxState::kClaimed);
  }

  void tabOnClicked(int selected) {
    if (selected == tab_) return;
    tab_ = selected;
    for (const int tab : {kDailyTab, kOnlineTab}) {
      tabButton(tab).view("imgOn")->setVisible(tab == selected);
      view(fmt::format("panel{}", tab))->setVisible(tab == selected);
    }
    // The reloadView of this popup refreshes the daily rows only, so the online rows are brought
    // up to date when their tab opens.
    if (selected == kOnlineTab) timers_->reloadView();
  }

  // Redraws at once only if the request went out. Otherwise reportUnsent has shown a toast and the
  // row stays as it is.
  void getActiveClicked(TaskId group) {
    // The row shows the claim as sent; the reply's events redraw it again.
    if (reportUnsent(tasks().requestRecDailyTaskRw(group))) reloadView();
  }

  // A tap means something different in each state: a locked box explains itself, a claimable one
  // sends the claim, and a claimed one ignores it.
  void boxOnClicked(int id) {
    switch (tasks().getTaskBoxAwardStateWith(id)) {
      case BoxState::kLocked: return showTip(id);
      case BoxState::kClaimable: reportUnsent(tasks().requestRcDailyTaskBox(id)); return;
      case BoxState::kClaimed: return;
    }
  }

  /// Shows for a moment what a locked box holds.
  void showTip(int id) {
    const TaskBox& box = *tasks().boxes().getTaskBoxAwardDataWith(id);
    showTipLine(box, ItemId::kDiamond, 1, "Text_v1", "Image_21");
    // Money is counted in hundredths, so a count of 250 is shown as 2.5, while diamonds are shown
    // as counted.
    showTipLine(box, ItemId::kAmount, kFenPerYuan, "Text_v2", "Image_22");

    Node* tip = view("Panel_detail");
    tip->setPositionX(boxButton(id).getPositionX());
    tip->setVisible(true);
    // Drops the timer of an earlier tap, which would hide the tip too soon. With taps at 0 and 2
    // seconds, the tip goes at 5, not at 3.
    tip->stopAllActions();
    tip->performWithDelay([tip] { tip->setVisible(false); }, kTipSeconds);
  }

  // Looks for the first reward of this kind and divides its count by `unit`. If the box holds
  // none, the text and its icon are both hidden, so nothing from the box tapped before remains.
  void showTipLine(const TaskBox& box, ItemId kind, double unit, std::string_view text,
                   std::string_view icon) {
    const auto item = std::ranges::find(box.rewardList, kind, &RewardItem::id);
    const bool isInBox = item != box.rewardList.end();
    view(text)->setVisible(isInBox);
    view(icon)->setVisible(isInBox);
    if (isInBox) setText(text, getShortestStr(item->count / unit));
  }

  GridViewLayer* list_ = nullptr;
  TaskTimeNode* timers_ = nullptr;
  /// None until the first is chosen.
  int tab_ = 0;
};

}  // namespace

AlertLayerBase* TaskPopups::showTaskAlert() {
  app->getController()->addPlist("texture/taskicon.plist");
  return root_.open<TaskAlertLayer>();
}

}  // namespace sg
