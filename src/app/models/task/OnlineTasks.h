#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/configs/RewardItem.h"
#include "engine/base/Json.h"

namespace sg {

/// A row of the table "online_task".
struct OnlineTask {
  int taskId = 0;
  /// The timer's length in seconds.
  int64_t time = 0;
  /// The claims allowed a day; absent when there is no limit.
  std::optional<int> dailyRcTotal{};
  std::vector<RewardItem> rewardList{};
  bool needAd = false;
  std::string desc{};

  /// Gold without a video is paid on the device; the server never hears of it.
  bool isPaidOnDevice() const;

  static OnlineTask fromJson(JsonView json);
};

enum class TimerState { kIdle, kRunning, kReady };

/// The timers that the player starts on the task screen, and how often each was claimed today.
class OnlineTasks {
 public:
  using EndTimes = std::map<int, int64_t>;
  using Totals = std::map<int, int>;

  OnlineTasks() = default;
  OnlineTasks(std::vector<OnlineTask> tasks, EndTimes endTimes);

  /// The timers run on through midnight.
  void beginDay(Totals saved);

  const std::vector<OnlineTask>& getOnlineTaskDatas() const { return tasks_; }
  const OnlineTask* getOnlineTaskDataWith(int taskId) const;
  TimerState getTimerState(int taskId) const;
  int getOnlineTaskUnreadNum() const;

  /// Absent while the timer is idle.
  std::optional<int64_t> getOnlineTaskEndTime(int taskId) const;
  void setOnlineTaskEndTime(int taskId, std::optional<int64_t> time);
  /// What is stored: every task, with 0 for a timer that is not running.
  EndTimes getEndTimes() const;

  int getOnlineDailyTotal(int taskId) const;
  void setOnlineDailyTotal(int taskId, int count) { totals_[taskId] = count; }
  void increaseOnlineDailyTotal(int taskId, int count) { totals_[taskId] += count; }
  /// What is stored: every task, with 0 for one not claimed today.
  Totals getTotals() const;
  /// Absent when the task has no limit; below 0 when a lower limit came after the day's claims.
  std::optional<int> getClaimsLeft(const OnlineTask& task) const;

 private:
  std::vector<OnlineTask> tasks_;
  EndTimes endTimes_;
  Totals totals_;
};

}  // namespace sg
