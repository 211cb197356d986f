#pragma once

#include <map>
#include <utility>
#include <vector>

#include "app/configs/RewardItem.h"
#include "engine/base/Json.h"

namespace sg {

/// A row of the table "daily_task_box". Its position, from 1, is the box's id.
struct TaskBox {
  /// The points that unlock it.
  int activation = 0;
  std::vector<RewardItem> rewardList{};

  static TaskBox fromJson(JsonView json);
};

enum class BoxState { kLocked = 0, kClaimable = 1, kClaimed = 2 };

struct DailyTaskBoxState {
  int id = 0;
  BoxState state = BoxState::kLocked;

  static DailyTaskBoxState fromJson(JsonView json);
  Json toJson() const;
};

/// The activity boxes, which the day's points unlock one after another.
class TaskBoxes {
 public:
  using States = std::map<int, DailyTaskBoxState>;

  TaskBoxes() = default;
  explicit TaskBoxes(std::vector<TaskBox> boxes) : boxes_(std::move(boxes)) {}

  void beginDay(States saved) { states_ = std::move(saved); }
  /// The boxes asked for already that `points` reach are unlocked. A box stays unlocked, even if the points
  /// fall again.
  void unlockUpTo(int points);
  void markClaimed(int boxId);

  const std::vector<TaskBox>& getDailyTaskAward() const { return boxes_; }
  const TaskBox* getTaskBoxAwardDataWith(int boxId) const;
  /// The first time that a box is asked for, it is unlocked if `points` reach it. A box without a row is
  /// locked.
  BoxState getTaskBoxAwardStateWith(int boxId, int points);
  /// Asks nothing new.
  BoxState stateOf(int boxId) const;
  const States& getDailyTaskAwardState() const { return states_; }
  int getDailyTaskBoxUnreadNum() const;

 private:
  std::vector<TaskBox> boxes_;
  /// Those asked for so far; a box that is not listed counts as locked.
  States states_;
};

}  // namespace sg
