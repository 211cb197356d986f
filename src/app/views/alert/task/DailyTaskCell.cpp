/*
 * Shows one row of the daily tasks by place, not by task. Each refresh looks up which group now
 * stands at the row's place and redraws the text, the bar and the buttons from it, so rows change
 * their task as statuses change, while the cells stay where they are. The group found is kept for
 * the claim button.
 */
#include "app/views/alert/task/DailyTaskCell.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/task/TaskManager.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

// Goes through the tasks once per status and counts `place` down on each match, so places start at
// 1. With two claimable tasks and one running, place 3 gives the running one. Null when the place
// lies past the last match.
const DailyTaskData* taskAt(int place) {
  const auto& tasks = gMgr->getTaskManager().daily().getDailyTaskDatas();
  for (const TaskStatus status : {TaskStatus::kClaimable, TaskStatus::kRunning, TaskStatus::kClaimed}) {
    for (const auto& [group, task] : tasks) {
      if (task.status == status && --place == 0) return &task;
    }
  }
  return nullptr;
}

}  // namespace

DailyTaskCell::DailyTaskCell(int place, std::function<void(TaskId)> onClaim) : place_(place) {
  setName(fmt::format("dailyTask{}", place));
  setContentSize(addChild(loadLayout("ccs/app/alert/node_task_cell"))->getContentSize());
  // The handler reads `group_` at the tap, so it claims the task last drawn here.
  view<Widget>("btnGet")->setClickHandler([this, onClaim = std::move(onClaim)] { onClaim(group_); });
  refreshView();
}

void DailyTaskCell::refreshView() {
  const DailyTaskData* task = taskAt(place_);
  setVisible(task != nullptr);
  if (!task) return;

  group_ = task->group;
  view<RichLabel>("labDesc")->setString(cutMarkup(task->desc));
  view<Label>("labRw")->setString(fmt::format("{}活跃度", task->activation));
  view<Label>("labProgress")->setString(fmt::format("{}/{}", task->progress, task->maxProgress));
  // Whole-number division: 3 of 8 gives 37. The lower bound of 1 avoids dividing by zero.
  const int percent = 100 * task->progress / std::max(task->maxProgress, 1);
  view<FillBar>("barProgress")->setPercent(static_cast<float>(percent));

  auto* button = view<Widget>("btnGet");
  button->setVisible(task->status != TaskStatus::kClaimed);
  button->setEnabled(task->status == TaskStatus::kClaimable);
  view("imgFree")->setVisible(task->status == TaskStatus::kClaimable);
  view("imgCantGet")->setVisible(task->status == TaskStatus::kRunning);
  view("imgYlq")->setVisible(task->status == TaskStatus::kClaimed);
}

}  // namespace sg
