#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/configs/TaskIdConfig.h"
#include "engine/base/Json.h"

namespace sg {

/// A row of the table "daily_task": one level of a group.
struct DailyTaskLevel {
  int id = 0;
  TaskId group{};
  int lv = 0;
  /// The count that finishes the level.
  int condition = 0;
  std::string desc{};
  int activation = 0;

  static DailyTaskLevel fromJson(JsonView json);
};

enum class TaskStatus { kRunning = 0, kClaimable = 1, kClaimed = 2 };

/// How far the player has come in one group today.
struct DailyTaskData {
  TaskId group{};
  int id = 0;
  /// The last level claimed.
  int lastLv = 0;
  int progress = 0;
  int maxProgress = 0;
  TaskStatus status = TaskStatus::kRunning;
  std::string desc{};
  /// The points that the group is worth, at whatever level.
  int activation = 0;

  static DailyTaskData fromJson(JsonView json);
  Json toJson() const;
};

/// The server's word on a group.
struct ClaimedLevel {
  TaskId group{};
  int lastLv = 0;

  static ClaimedLevel fromJson(JsonView json);
};

/// The day's counters, one for each group of actions, each climbing its ladder of levels.
class DailyTasks {
 public:
  using Groups = std::map<TaskId, DailyTaskData>;

  DailyTasks() = default;
  explicit DailyTasks(std::vector<DailyTaskLevel> levels);

  /// Begins a day with the groups saved on that day or, when there are none, at level 1.
  void beginDay(const Groups& saved);

  /// False when the group is unknown, or at its target already.
  bool count(TaskId group);
  /// The server has accepted a claim. The next level waits for `catchUp`.
  void didClaim(const ClaimedLevel& claim);
  /// Takes over the server's claims: each group that it lists stands claimed at its target. Then it puts each
  /// group's next level in play.
  void catchUp(const std::vector<ClaimedLevel>& claims);

  const DailyTaskData* getDailyTaskData(TaskId group) const;
  const Groups& getDailyTaskDatas() const { return groups_; }
  const std::vector<DailyTaskLevel>& getDailyTaskConfi() const { return levels_; }
  /// The day's points: those of the claimed groups.
  int getDailyTaskTotalProgess() const;
  int getDailyTaskUnreadNum() const;

 private:
  DailyTaskData* find(TaskId group);
  const DailyTaskLevel* findLevel(TaskId group, int lv) const;
  void loadNextLevel(DailyTaskData& task) const;

  std::vector<DailyTaskLevel> levels_;
  Groups groups_;
};

}  // namespace sg
