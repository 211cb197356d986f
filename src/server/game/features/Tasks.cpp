/*
 * Rewards three kinds of task: groups of daily levels that give points, boxes that open at a
 * number of points, and online tasks that run on timers. Points aren't stored; pointsOf derives
 * them from lastLevels whenever a box or a reply needs them. TaskDay belongs to one game day,
 * while onlineClaimTimes lies outside it, so a timer runs on into the next day. Two handlers raise
 * a counter before they check it, which works because a refusal keeps nothing.
 */
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/game/Handlers.h"

namespace sg::server {
namespace {

constexpr int kUnknownTask = 601;
constexpr int kAlreadyClaimed = 602;
constexpr int kBoxLocked = 603;
constexpr int kTimerStillRuns = 606;
constexpr int kDailyLimitReached = 607;

/// The device runs the timers, and its copy of this clock is only good to a second or two.
constexpr int64_t kTimerTolerance = 5;

struct TaskDay {
  /// The last level claimed, by group.
  std::map<int, int> lastLevels;
  /// A group's next level comes into play with a fetch, so a second claim before that is a repeat.
  std::set<int> claimedSinceFetch;
  std::set<int> openedBoxes;
  std::map<int, int> onlineClaims;

  void fields(auto field) {
    field("last_levels", lastLevels);
    field("claimed_since_fetch", claimedSinceFetch);
    field("opened_boxes", openedBoxes);
    field("online_claims", onlineClaims);
  }
};

struct TaskState {
  static constexpr std::string_view kName = "tasks";

  Daily<TaskDay> day;
  /// When each online-time task was last claimed.
  std::map<int, int64_t> onlineClaimTimes;

  void fields(auto field) {
    field("day", day);
    field("online_claim_times", onlineClaimTimes);
  }
};

struct LevelRow {
  int group = 0;
  int lv = 0;
  int activation = 0;

  void fields(auto field) {
    field("group", group);
    field("lv", lv);
    field("activation", activation);
  }
};

struct BoxRow {
  int activation = 0;
  std::vector<Reward> rewards;

  void fields(auto field) {
    field("activation", activation);
    field("reward_list", rewards);
  }
};

struct OnlineRow {
  int64_t time = 0;
  /// 0 for no limit.
  int dailyLimit = 0;
  std::vector<Reward> rewards;

  void fields(auto field) {
    field("time", time);
    field("daily_rc_total", dailyLimit);
    field("reward_list", rewards);
  }
};

TaskDay& todayOf(Call& call) {
  return call.state<TaskState>().day.on(call.today());
}

/// A group is worth the points of its first level, however far it has climbed.
int pointsOf(Call& call) {
  int points = 0;
  for (const LevelRow& level : call.rows<LevelRow>("daily_task")) {
    // An entry in lastLevels means that at least level 1 is claimed. Two such groups worth 10 and
    // 20 make 30 points, whether they stand at level 1 or at level 5.
    if (level.lv == 1 && todayOf(call).lastLevels.contains(level.group)) points += level.activation;
  }
  return points;
}

Json claimedLevel(int group, int lastLevel) {
  return {{"group", group}, {"last_lv", lastLevel}};
}

Answer pay(Player& player, const std::vector<Reward>& rewards) {
  player.receive(rewards);
  return Json{{"amount", player.amount}, {"diamond", player.diamond}};
}

Answer fetchDailyTaskData(Call& call) {
  TaskDay& today = todayOf(call);
  // This fetch changes state: it opens every group for its next claim. Without it, a group could
  // be claimed only once a day.
  today.claimedSinceFetch.clear();
  Json tasks = Json::array();
  for (const auto& [group, lastLevel] : today.lastLevels) tasks.push_back(claimedLevel(group, lastLevel));
  return Json{{"tasks", tasks}, {"re_box_ids", today.openedBoxes}};
}

Answer rcDailyTaskActiveValue(Call& call) {
  TaskDay& today = todayOf(call);
  const int group = call["group"].get(0);
  // The request doesn't name a level, so the one after the last claimed is taken, 1 for a new
  // group. A refusal below undoes the step.
  const int lv = ++today.lastLevels[group];
  const bool exists = std::ranges::any_of(call.rows<LevelRow>("daily_task"), [&](const LevelRow& row) {
    return row.group == group && row.lv == lv;
  });
  // No row for level 1 means that the group is unknown; no row for a later one means that its
  // levels are used up.
  if (!exists) return refuse(lv == 1 ? kUnknownTask : kAlreadyClaimed);
  if (!today.claimedSinceFetch.insert(group).second) return refuse(kAlreadyClaimed);
  return Json{{"task", claimedLevel(group, lv)}, {"active_value", pointsOf(call)}};
}

Answer rcDailyTaskBox(Call& call) {
  const auto boxes = call.rows<BoxRow>("daily_task_box");
  const int boxId = call["box_id"].get(0);
  if (boxId < 1 || boxId > std::ssize(boxes)) return refuse(kUnknownTask);

  // A box id is the position of its row, counted from 1, so reordering the table changes which box
  // an id opens.
  const BoxRow& box = boxes[boxId - 1];
  // Points are compared, not spent: 60 points open the boxes at 20, 40 and 60.
  if (pointsOf(call) < box.activation) return refuse(kBoxLocked);
  if (!todayOf(call).openedBoxes.insert(boxId).second) return refuse(kAlreadyClaimed);
  return pay(call.player(), box.rewards);
}

Answer rcOnlineTaskReward(Call& call) {
  const int taskId = call["task_id"].get(0);
  const auto task = call.findRow<OnlineRow>("online_task", "task_id", taskId);
  if (!task) return refuse(kUnknownTask);

  const int claims = ++todayOf(call).onlineClaims[taskId];
  // The count includes this claim, so a limit of 3 pays the third and refuses the fourth.
  if (task->dailyLimit != 0 && claims > task->dailyLimit) return refuse(kDailyLimitReached);

  int64_t& lastClaim = call.state<TaskState>().onlineClaimTimes[taskId];
  // After a claim at second 1000, a task of 300 seconds pays again from 1295 on. A task never
  // claimed has 0 here, which is long past.
  if (call.now() + kTimerTolerance < lastClaim + task->time) return refuse(kTimerStillRuns);
  lastClaim = call.now();
  return pay(call.player(), task->rewards);
}

}  // namespace

void addTasks(Handlers& handlers) {
  handlers.on("FetchDailyTaskData", fetchDailyTaskData);
  handlers.on("RcDailyTaskActiveValue", rcDailyTaskActiveValue);
  handlers.on("RcDailyTaskBox", rcDailyTaskBox);
  handlers.on("RcOnlineTaskReward", rcOnlineTaskReward);
}

}  // namespace sg::server
