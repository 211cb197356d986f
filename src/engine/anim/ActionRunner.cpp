/*
 * Moves the listed actions once a frame and clears out those that are over. Stopping only sets a
 * mark, through a handle, a callback or the end of an action; the entry stays in the list until
 * dropIdleActions removes it.
 */
#include "engine/anim/ActionRunner.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/base/Diagnostics.h"
#include "engine/scene/Node.h"

namespace sg {
namespace {

bool isMoving(const std::shared_ptr<RunningAction>& running) {
  return !running->playback.isStopped && running->playback.node.isRunning();
}

}  // namespace

bool ActionHandle::isRunning() const {
  const auto running = action_.lock();
  return running && !running->playback.isStopped;
}

void ActionHandle::stop() {
  if (const auto running = action_.lock()) running->playback.isStopped = true;
}

void ActionRunner::add(std::shared_ptr<RunningAction> action) {
  if (!std::exchange(action->isListed, true)) actions_.push_back(std::move(action));
}

void ActionRunner::advance(double seconds) {
  // Goes by index because a callback may add actions, and the growing vector would invalidate
  // iterators.
  for (size_t i = 0; i < dueCount_; ++i) {
    if (!isMoving(actions_[i])) continue;
    RunningAction& running = *actions_[i];
    // Stays false if advance is cut short by a fault, so a failing action is stopped instead of
    // failing every frame.
    bool goesOn = false;
    guarded([&] { goesOn = !running.action->advance(running.playback, seconds).has_value(); });
    if (!goesOn) running.playback.isStopped = true;
  }
  dueCount_ = 0;
  dropIdleActions();
}

void ActionRunner::dropIdleActions() {
  const auto firstIdle = std::ranges::find_if_not(actions_, isMoving);
  if (firstIdle == actions_.end()) return;

  // Freeing an action frees what it captured, which may start others: so the list is put in order first.
  const auto idleBegin = std::stable_partition(firstIdle, actions_.end(), isMoving);
  const std::vector idle(std::make_move_iterator(idleBegin), std::make_move_iterator(actions_.end()));
  actions_.erase(idleBegin, actions_.end());
  // Unmarked before anything is freed, so that add accepts these entries again at once.
  for (const auto& running : idle) running->isListed = false;
  for (const auto& running : idle) {
    // An action whose node has merely left the scene is kept, ready to be listed again.
    if (running->playback.isStopped) running->action.reset();
  }
}

}  // namespace sg
