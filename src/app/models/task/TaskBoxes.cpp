/*
 * Tracks which activity boxes are locked, claimable or claimed, with a state entry only for boxes
 * that were asked for, marked as claimed or loaded from the saved day. Points are handed in by the
 * caller and not kept. A state moves forward only, until `beginDay` replaces them all.
 */
#include "app/models/task/TaskBoxes.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace sg {

TaskBox TaskBox::fromJson(JsonView json) {
  return {.activation = json["activation"].get(0),
          .rewardList = json["reward_list"].get<std::vector<RewardItem>>()};
}

DailyTaskBoxState DailyTaskBoxState::fromJson(JsonView json) {
  return {.id = json["id"].get(0), .state = json["state"].get<BoxState>()};
}

Json DailyTaskBoxState::toJson() const {
  return {{"id", id}, {"state", state}};
}

void TaskBoxes::unlockUpTo(int points) {
  // The lookup returns null one past the last row, which ends the loop.
  for (int id = 1; const TaskBox* box = getTaskBoxAwardDataWith(id); ++id) {
    const auto known = states_.find(id);
    // Only locked entries change, so a claimed box is not offered again. At 60 points a locked box
    // that needs 50 becomes claimable.
    if (known != states_.end() && known->second.state == BoxState::kLocked && points >= box->activation) {
      known->second.state = BoxState::kClaimable;
    }
  }
}

void TaskBoxes::markClaimed(int boxId) {
  // This also adds an entry for a box not asked for before; an id without a row is ignored.
  if (getTaskBoxAwardDataWith(boxId)) states_[boxId] = {.id = boxId, .state = BoxState::kClaimed};
}

const TaskBox* TaskBoxes::getTaskBoxAwardDataWith(int boxId) const {
  // Id 1 is the row at index 0; 0 and anything above the number of rows give null.
  return boxId >= 1 && boxId <= std::ssize(boxes_) ? &boxes_[boxId - 1] : nullptr;
}

BoxState TaskBoxes::getTaskBoxAwardStateWith(int boxId, int points) {
  const TaskBox* box = getTaskBoxAwardDataWith(boxId);
  if (!box) return BoxState::kLocked;
  const BoxState unlocked = points >= box->activation ? BoxState::kClaimable : BoxState::kLocked;
  // `try_emplace` leaves an existing entry alone, so on later calls the points have no effect and
  // the remembered state is returned.
  return states_.try_emplace(boxId, DailyTaskBoxState{.id = boxId, .state = unlocked}).first->second.state;
}

BoxState TaskBoxes::stateOf(int boxId) const {
  const auto found = states_.find(boxId);
  return found == states_.end() ? BoxState::kLocked : found->second.state;
}

int TaskBoxes::getDailyTaskBoxUnreadNum() const {
  return static_cast<int>(std::ranges::count(states_, BoxState::kClaimable,
                                             [](const auto& entry) { return entry.second.state; }));
}

}  // namespace sg
