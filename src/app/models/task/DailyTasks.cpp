/*
 * Keeps a table of levels and, for the current day, one counter per group. Counting takes a group
 * from running to claimable, and a confirmed claim takes it on to claimed. `catchUp` then lays the
 * server's claims over the counters and loads the target that follows the last claimed level. The
 * day's points are worked out from the statuses on demand, so there is no total to keep in step.
 */
#include "app/models/task/DailyTasks.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

namespace sg {

DailyTaskLevel DailyTaskLevel::fromJson(JsonView json) {
  return {.id = json["id"].get(0),
          .group = json["group"].get<TaskId>(),
          .lv = json["lv"].get(0),
          .condition = json["condition"].get(0),
          .desc = json["desc"].text(),
          .activation = json["activation"].get(0)};
}

DailyTaskData DailyTaskData::fromJson(JsonView json) {
  return {.group = json["group"].get<TaskId>(),
          .id = json["id"].get(0),
          .lastLv = json["last_lv"].get(0),
          .progress = json["progress"].get(0),
          .maxProgress = json["maxProgress"].get(0),
          .status = json["status"].get<TaskStatus>(),
          .desc = json["desc"].text(),
          .activation = json["activation"].get(0)};
}

Json DailyTaskData::toJson() const {
  return {{"group", group},   {"id", id},     {"last_lv", lastLv},          {"progress", progress},
          {"status", status}, {"desc", desc}, {"maxProgress", maxProgress}, {"activation", activation}};
}

ClaimedLevel ClaimedLevel::fromJson(JsonView json) {
  return {.group = json["group"].get<TaskId>(), .lastLv = json["last_lv"].get(0)};
}

DailyTasks::DailyTasks(std::vector<DailyTaskLevel> levels) : levels_(std::move(levels)) {}

void DailyTasks::beginDay(const Groups& saved) {
  groups_ = saved;
  // The day's groups, as they were saved; a group that the table has gained meanwhile waits for tomorrow.
  if (!groups_.empty()) return;
  for (const DailyTaskLevel& level : levels_) {
    // Higher levels come into play through `loadNextLevel`. Should a group have two rows for level
    // 1, `try_emplace` keeps the first.
    if (level.lv != 1) continue;
    groups_.try_emplace(level.group, DailyTaskData{.group = level.group,
                                                   .id = level.id,
                                                   .maxProgress = level.condition,
                                                   .desc = level.desc,
                                                   .activation = level.activation});
  }
}

bool DailyTasks::count(TaskId group) {
  DailyTaskData* task = find(group);
  // This check keeps progress from passing the target, which is why the equality test below is
  // enough. With a target of 3, the third call makes the group claimable and the fourth returns
  // false. A target of 0 counts nothing.
  if (!task || task->progress >= task->maxProgress) return false;
  if (++task->progress == task->maxProgress) task->status = TaskStatus::kClaimable;
  return true;
}

void DailyTasks::didClaim(const ClaimedLevel& claim) {
  DailyTaskData* task = find(claim.group);
  if (!task) return;
  // Only the level and the status change here. Progress and target stay at the finished level, so
  // further counting is turned down until `catchUp` loads the next one.
  task->lastLv = claim.lastLv;
  if (task->status == TaskStatus::kClaimable) task->status = TaskStatus::kClaimed;
}

void DailyTasks::catchUp(const std::vector<ClaimedLevel>& claims) {
  for (const ClaimedLevel& claim : claims) {
    DailyTaskData* task = find(claim.group);
    if (!task) continue;
    task->lastLv = claim.lastLv;
    task->progress = task->maxProgress;
    task->status = TaskStatus::kClaimed;
  }
  // This runs after all claims are taken over, because it picks the level from `lastLv`. It also
  // covers groups without a claim, whose text and target are refreshed from the table.
  for (auto& [group, task] : groups_) loadNextLevel(task);
}

void DailyTasks::loadNextLevel(DailyTaskData& task) const {
  // With `lastLv` 1 and a target of 3 reached, level 2 may bring a target of 5. The group then
  // stands at 3 of 5, still claimed and still worth its points, and two more counts make it
  // claimable.
  const DailyTaskLevel* next = findLevel(task.group, task.lastLv + 1);
  const DailyTaskLevel* level = next ? next : findLevel(task.group, task.lastLv);
  // Neither level has a row, for instance when the table has dropped the group, so the saved text
  // and target stay.
  if (!level) return;
  task.desc = level->desc;
  task.maxProgress = level->condition;
  if (next) return;
  // Taken over from a device that claimed further, the last level stands at its target; counting on below it
  // would make it claimable again, its points out of the day's, for a claim that the server turns down.
  task.progress = task.maxProgress;
  task.status = TaskStatus::kClaimed;
}

const DailyTaskData* DailyTasks::getDailyTaskData(TaskId group) const {
  const auto found = groups_.find(group);
  return found == groups_.end() ? nullptr : &found->second;
}

int DailyTasks::getDailyTaskTotalProgess() const {
  int points = 0;
  for (const auto& [group, task] : groups_) {
    // A claimable group adds nothing yet; its points count from the claim on.
    if (task.status == TaskStatus::kClaimed) points += task.activation;
  }
  return points;
}

int DailyTasks::getDailyTaskUnreadNum() const {
  return static_cast<int>(std::ranges::count(groups_, TaskStatus::kClaimable,
                                             [](const auto& entry) { return entry.second.status; }));
}

DailyTaskData* DailyTasks::find(TaskId group) {
  // The pointer leads into the map and holds until `beginDay` replaces the groups.
  return groups_.contains(group) ? &groups_.at(group) : nullptr;
}

const DailyTaskLevel* DailyTasks::findLevel(TaskId group, int lv) const {
  const auto found = std::ranges::find_if(
      levels_, [&](const DailyTaskLevel& level) { return level.group == group && level.lv == lv; });
  return found == levels_.end() ? nullptr : &*found;
}

}  // namespace sg
