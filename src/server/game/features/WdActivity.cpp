/*
 * Pays for tasks that belong to a group and a day since registration, into an amount of the
 * activity's own, apart from the player's. Progress comes from totals that are kept elsewhere:
 * counters in Player, and the invitees counted by level. Claims are kept as one number for each
 * group with a bit for each day, and go to the device in that form.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "common/GameCalendar.h"
#include "server/game/Handlers.h"
#include "server/game/features/CashoutState.h"
#include "server/game/features/InviteState.h"

namespace sg::server {
namespace {

constexpr int kNoSuchTask = 600;
constexpr int kTaskUnfinished = 602;
constexpr int kTaskClaimed = 603;

constexpr int kRedPacketGroup = 1;
constexpr int kVideoGroup = 2;
constexpr int kSignGroup = 5;
constexpr int kLevelGroup = 6;
constexpr int kInviteGroup = 9;
/// The days that a group's claims can be kept for.
constexpr int kLastDay = 62;

struct Condition {
  int total = 0;
  int childTotal = 0;
  int matchTotal = 0;

  void fields(auto field) {
    field("total", total);
    field("child_total", childTotal);
    field("match_total", matchTotal);
  }
};

struct TaskRow {
  int group = 0;
  int day = 0;
  Condition condition;
  int64_t amount = 0;

  void fields(auto field) {
    field("group", group);
    field("day", day);
    field("condition", condition);
    field("amount", amount);
  }
};

int64_t progress(Call& call, int group, const Condition& condition) {
  const Player& player = call.player();
  switch (group) {
    case kRedPacketGroup: return player.addAmountTotal;
    case kVideoGroup: return player.adTotal;
    case kSignGroup: return player.signTotal;
    case kLevelGroup: return player.level;
    // Here matchTotal is a level: 5 asks how many invitees have reached level 5. A level that
    // nobody has reached gives 0.
    case kInviteGroup: return countInviteesByLevel(call)[condition.matchTotal];
    default: return 0;
  }
}

int64_t needed(const Condition& condition) {
  // childTotal counts only where total isn't above 0: a total of 0 with a childTotal of 3 needs 3.
  return condition.total > 0 ? condition.total : condition.childTotal;
}

/// 1 on the day of registration.
int64_t registerDay(Call& call) {
  // Counts game days, not spans of 24 hours, so someone who registers shortly before the day turns
  // is soon on day 2.
  return gameDay(call.now()) - gameDay(call.player().regTp) + 1;
}

Json claimBits(int group, int64_t bits) {
  return {{"group", group}, {"day_byte", bits}};
}

Answer fetchWdActivityData(Call& call) {
  const auto& activity = call.state<WdActivityState>();
  Json claimed = Json::array();
  for (const auto& [group, bits] : activity.claimed) claimed.push_back(claimBits(group, bits));

  const Player& player = call.player();
  Json totals = Json::array();
  // The invite group has no single total to send, as its progress depends on the level in each
  // task's condition.
  for (const auto& [group, total] : {std::pair<int, int64_t>{kSignGroup, player.signTotal},
                                     {kLevelGroup, player.level},
                                     {kVideoGroup, player.adTotal},
                                     {kRedPacketGroup, player.addAmountTotal}}) {
    totals.push_back({{"group", group}, {"total", total}});
  }
  return Json{{"wd_act_amount", activity.amount},
              {"rc_task_rws", claimed},
              {"task_total_list", totals},
              {"wd_total", activity.withdrawals}};
}

Answer rcWdActivityTaskReward(Call& call) {
  const int group = call["group"].get(0);
  const int day = call["day"].get(0);
  const auto rows = call.rows<TaskRow>("withdraw_activity_task");
  const auto task =
      std::ranges::find_if(rows, [&](const TaskRow& row) { return row.group == group && row.day == day; });

  auto& activity = call.state<WdActivityState>();
  // The end time or a first withdrawal closes every task at once. The range of day must be checked
  // before the shift below.
  if (task == rows.end() || day < 1 || day > kLastDay || call.now() >= freeTaskEndTime(call) ||
      activity.withdrawals > 0) {
    return refuse(kNoSuchTask);
  }
  // A task opens on its day and stays open: day 3 can be claimed on day 5 too.
  if (registerDay(call) < day || progress(call, group, task->condition) < needed(task->condition))
    return refuse(kTaskUnfinished);

  int64_t& bits = activity.claimed[group];
  // Day 1 is bit 0 and day 62 is bit 61, which stays clear of the sign bit. Claims for days 1 and
  // 3 make 5.
  const int64_t bit = int64_t{1} << (day - 1);
  if ((bits & bit) != 0) return refuse(kTaskClaimed);

  bits |= bit;
  activity.amount += task->amount;
  return Json{{"wd_act_amount", activity.amount},
              {"add_wd_act_amount", task->amount},
              {"rc_task_rw", claimBits(group, bits)}};
}

}  // namespace

void addWdActivity(Handlers& handlers) {
  handlers.on("FetchWdActivityData", fetchWdActivityData);
  handlers.on("RcWdActivityTaskReward", rcWdActivityTaskReward);
}

}  // namespace sg::server
