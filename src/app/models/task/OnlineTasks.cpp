/*
 * Keeps, for the tasks of one table, the end time of each started timer and the day's number of
 * claims. A timer's state is not stored but worked out from its end time and the clock, so a task
 * becomes ready without any call. Idle means that there is no entry in memory, while the stored
 * form writes 0; the constructor and `getEndTimes` translate between the two.
 */
#include "app/models/task/OnlineTasks.h"

#include <algorithm>

#include "app/utils/XKTime.h"

namespace sg {

bool OnlineTask::isPaidOnDevice() const {
  // One gold item among the rewards is enough, whatever else the list holds.
  return !needAd &&
         std::ranges::any_of(rewardList, [](const RewardItem& item) { return item.id == ItemId::kGold; });
}

OnlineTask OnlineTask::fromJson(JsonView json) {
  // A limit of 0 in the table means no limit, not that claims are forbidden.
  const int limit = json["daily_rc_total"].get(0);
  return {.taskId = json["task_id"].get(0),
          .time = json["time"].get<int64_t>(),
          .dailyRcTotal = limit != 0 ? std::optional(limit) : std::nullopt,
          .rewardList = json["reward_list"].get<std::vector<RewardItem>>(),
          .needAd = json["need_ad"].get(0) == 1,
          .desc = json["desc"].text()};
}

OnlineTasks::OnlineTasks(std::vector<OnlineTask> tasks, EndTimes endTimes)
    : tasks_(std::move(tasks)), endTimes_(std::move(endTimes)) {
  // A stored 0 is a timer that is not running.
  std::erase_if(endTimes_, [this](const auto& entry) {
    // Timers of tasks that the table no longer has go too, so an end time read from storage
    // belongs to a known task. The lookup needs `tasks_`, which is declared, and so initialised,
    // before `endTimes_`.
    return entry.second == 0 || !getOnlineTaskDataWith(entry.first);
  });
}

void OnlineTasks::beginDay(Totals saved) {
  totals_.clear();
  for (const auto& [taskId, count] : saved) {
    // Counts of tasks that have left the table are dropped.
    if (getOnlineTaskDataWith(taskId)) totals_[taskId] = count;
  }
}

OnlineTasks::EndTimes OnlineTasks::getEndTimes() const {
  EndTimes endTimes;
  for (const OnlineTask& task : tasks_) endTimes[task.taskId] = getOnlineTaskEndTime(task.taskId).value_or(0);
  return endTimes;
}

OnlineTasks::Totals OnlineTasks::getTotals() const {
  Totals totals;
  for (const OnlineTask& task : tasks_) totals[task.taskId] = getOnlineDailyTotal(task.taskId);
  return totals;
}

const OnlineTask* OnlineTasks::getOnlineTaskDataWith(int taskId) const {
  const auto found = std::ranges::find(tasks_, taskId, &OnlineTask::taskId);
  return found == tasks_.end() ? nullptr : &*found;
}

TimerState OnlineTasks::getTimerState(int taskId) const {
  const auto endTime = getOnlineTaskEndTime(taskId);
  if (!endTime) return TimerState::kIdle;
  // The end time itself counts as ready: with an end of 100 the timer runs at 99 and is ready at
  // 100.
  return XKTime::GetCurrentTime() < *endTime ? TimerState::kRunning : TimerState::kReady;
}

int OnlineTasks::getOnlineTaskUnreadNum() const {
  return static_cast<int>(std::ranges::count_if(
      tasks_, [this](const OnlineTask& task) { return getTimerState(task.taskId) == TimerState::kReady; }));
}

std::optional<int64_t> OnlineTasks::getOnlineTaskEndTime(int taskId) const {
  const auto found = endTimes_.find(taskId);
  return found == endTimes_.end() ? std::nullopt : std::optional(found->second);
}

void OnlineTasks::setOnlineTaskEndTime(int taskId, std::optional<int64_t> time) {
  if (time) {
    endTimes_[taskId] = *time;
  } else {
    endTimes_.erase(taskId);
  }
}

int OnlineTasks::getOnlineDailyTotal(int taskId) const {
  const auto found = totals_.find(taskId);
  return found == totals_.end() ? 0 : found->second;
}

std::optional<int> OnlineTasks::getClaimsLeft(const OnlineTask& task) const {
  if (!task.dailyRcTotal) return std::nullopt;
  return *task.dailyRcTotal - getOnlineDailyTotal(task.taskId);
}

}  // namespace sg
