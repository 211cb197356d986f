#pragma once

#include <cstdint>
#include <vector>

#include "app/configs/RewardItem.h"
#include "app/configs/TaskIdConfig.h"
#include "app/models/ManagerBase.h"
#include "app/models/task/DailyTasks.h"
#include "app/models/task/OnlineTasks.h"
#include "app/models/task/TaskBoxes.h"
#include "app/network/Reply.h"

namespace sg {

struct UserProperties;

/// What the server remembers of the day.
struct DailyTaskRecord {
  std::vector<ClaimedLevel> tasks;
  std::vector<int> reBoxIds;

  /// Nothing unless the reply carries both lists.
  static std::optional<DailyTaskRecord> fromJson(JsonView json);
};

struct TaskClaim {
  ClaimedLevel task;

  static TaskClaim fromJson(JsonView json);
};

/// What a box or an online-time task has paid.
struct TaskReward {
  std::vector<RewardItem> items;
};

inline constexpr Event<> kEventDailyTaskIncreased{"event_daily_task_increased"};
inline constexpr Event<> kUpdateTaskRedPoint{"updateTaskRedPoint"};
/// An online-time task's timer has been started.
inline constexpr Event<> kOnlineTaskAdCallback{"onlineTaskAdCallback"};
inline constexpr Event<Reply<DailyTaskRecord>> kResponseFetchDailyTaskData{"responseFetchDailyTaskData"};
inline constexpr Event<Reply<TaskClaim>> kResponseRecDailyTaskRw{"responseRecDailyTaskRw"};
inline constexpr Event<Reply<TaskReward>> kResponseRcDailyTaskBox{"responseRcDailyTaskBox"};
inline constexpr Event<Reply<TaskReward>> kResponseRcOnlineTaskReward{"responseRcOnlineTaskReward"};

/// The daily tasks with their activity boxes, and the online-time tasks. Actions are counted on the device;
/// the server hears only of claims. This class saves the three, claims for them and keeps them on the current
/// day.
class TaskManager : public ManagerBase {
 public:
  void init() override;

  const DailyTasks& daily();
  const TaskBoxes& boxes();
  const OnlineTasks& online();

  /// Counts one action of the player's.
  void increaseDailyTaskData(TaskId group);
  /// Null for a group that the table lacks.
  const DailyTaskData* getDailyTaskData(TaskId group) { return daily().getDailyTaskData(group); }
  /// Everything that waits to be claimed.
  int getTaskUnreadNum();
  /// The box's state, which the first question of the day creates from the day's points.
  BoxState getTaskBoxAwardStateWith(int boxId);

  bool requestFetchDailyTaskData();
  bool requestRecDailyTaskRw(TaskId group);
  bool requestRcDailyTaskBox(int boxId);
  bool requestRcOnlineTaskReward(int taskId);

  void startOnlineTask(int taskId);
  /// Starts the timer, and tells the rows.
  void updateOnlineTaskForAd(int taskId);
  /// What a gold reward of the task is worth just now: the income of its whole time.
  double getOnlineTaskGold(const OnlineTask& task) const;
  /// Pays a ready task that `isPaidOnDevice`.
  void claimOnlineTaskGold(int taskId);

  int64_t getDailyTaskActTime() const;
  bool getBoolFetchDailyTaskFinish() const { return hasFetched_; }
  bool boolForceShowRoundTask() const { return true; }
  bool isInRoundForceAlter() const { return inRoundForceAlter_; }
  void setInRoundForceAlter(bool value) { inRoundForceAlter_ = value; }

 private:
  void initConfig() override;
  void didChangeDay() override { keepToToday(); }

  void beginDay();
  void keepToToday();
  /// Whether a request sent on `day` still speaks of the state in hand.
  bool isCurrent(int64_t day);
  void unlockBoxes();
  void saveCurrentTaskData();

  void responseFetchDailyTaskData(const Reply<DailyTaskRecord>& reply, int64_t day);
  void responseRecDailyTaskRw(const Reply<TaskClaim>& reply, int64_t day);
  void responseRcDailyTaskBox(const Reply<UserProperties>& reply, int boxId, int64_t day);
  void responseRcOnlineTaskReward(const Reply<UserProperties>& reply, int taskId);
  void announce(Event<Reply<TaskReward>> event, int code, std::vector<RewardItem> items);

  DailyTasks daily_;
  TaskBoxes boxes_;
  OnlineTasks online_;
  /// The day to which their state belongs.
  int64_t day_ = 0;
  bool hasFetched_ = false;
  bool inRoundForceAlter_ = false;
};

}  // namespace sg
