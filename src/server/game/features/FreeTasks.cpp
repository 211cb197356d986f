/*
 * Runs the claims of the no-threshold activity. A claim names a group of tasks, and the server
 * itself works out the next level in it, compares the player's counter for that group with the
 * row's condition, and adds the row's amount to the activity's own total.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "server/game/Handlers.h"
#include "server/game/features/CashoutState.h"

namespace sg::server {
namespace {

constexpr int kNoSuchTask = 600;
constexpr int kTaskUnfinished = 602;

constexpr int kVideoGroup = 2;
constexpr int kSignGroup = 5;
constexpr int kLevelGroup = 6;

struct TaskRow {
  int group = 0;
  int level = 0;
  int condition = 0;
  int64_t amount = 0;

  void fields(auto field) {
    field("group", group);
    field("lv", level);
    field("condition", condition);
    field("amount", amount);
  }
};

int progress(const Player& player, int group) {
  switch (group) {
    case kVideoGroup: return player.adTotal;
    case kSignGroup: return player.signTotal;
    case kLevelGroup: return player.level;
    // An unknown group has made no progress, so a task there with a condition above 0 stays
    // unfinished.
    default: return 0;
  }
}

Answer fetchTaskFreeData(Call& call) {
  const auto& activity = call.state<FreeTaskState>();
  Json levels = Json::array();
  for (const auto& [group, level] : activity.levels) levels.push_back({{"group", group}, {"lv", level}});
  return Json{{"amount", activity.amount},
              {"end_tp", freeTaskEndTime(call)},
              {"wd_tl", activity.withdrawals},
              {"free_task_list", levels}};
}

Answer rcTaskFreeReward(Call& call) {
  auto& activity = call.state<FreeTaskState>();
  const int group = call["group"].get(0);
  // A group not seen before starts at 0, so its first claim is for level 1. The level goes up
  // before the checks, but Realm::answer does not save a refused call, so the next request asks
  // for the same level again.
  const int level = ++activity.levels[group];

  const auto rows = call.rows<TaskRow>("wd_free_task");
  const auto task = std::ranges::find_if(
      rows, [&](const TaskRow& row) { return row.group == group && row.level == level; });
  // The test for a missing row must come before the task is read below. After a withdrawal no more
  // tasks can be claimed.
  if (task == rows.end() || call.now() >= freeTaskEndTime(call) || activity.withdrawals > 0)
    return refuse(kNoSuchTask);
  if (progress(call.player(), group) < task->condition) return refuse(kTaskUnfinished);

  activity.amount += task->amount;
  return Json{{"amount", activity.amount}, {"add_amount", task->amount}, {"group", group}, {"lv", level}};
}

}  // namespace

int64_t freeTaskEndTime(Call& call) {
  return call.player().regTp + call.setting("wd_free_task", "activity_tger_expire_sec");
}

void addFreeTasks(Handlers& handlers) {
  handlers.on("FetchTaskFreeData", fetchTaskFreeData);
  handlers.on("RcTaskFreeReward", rcTaskFreeReward);
  handlers.onFetchData("withdraw_free_task", [](Call& call) {
    return Json{{"end_tp", freeTaskEndTime(call)}};
  });
}

}  // namespace sg::server
