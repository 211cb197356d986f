/*
 * Runs timers from a list in creation order against a clock that only advance() moves. The list
 * owns the entries and the handles hold weak pointers, so a handle may outlive its entry.
 * Cancelling just clears a flag; advance() removes inactive entries after its loop, which keeps
 * the indices valid while callbacks run.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>

#include "engine/base/Diagnostics.h"

namespace sg {
namespace {

// Thirty frames add up to a hair less than a second; that must not cost a 1 s timer another frame.
constexpr double kTolerance = 1e-4;

}  // namespace

struct Timer::Entry {
  Scheduler::Callback callback;
  double due;
  double interval;
  bool repeats;
  bool active = true;
};

// The call held so far is cancelled first; without the self-check, assigning a timer to itself
// would cancel it.
Timer& Timer::operator=(Timer&& other) noexcept {
  if (this != &other) {
    cancel();
    entry_ = std::move(other.entry_);
  }
  return *this;
}

bool Timer::active() const {
  const auto entry = entry_.lock();
  return entry && entry->active;
}

void Timer::cancel() {
  if (const auto entry = entry_.lock()) entry->active = false;
}

Timer Scheduler::after(double delay, Callback callback) {
  return add(delay, false, std::move(callback));
}

Timer Scheduler::every(double interval, Callback callback) {
  return add(interval, true, std::move(callback));
}

Timer Scheduler::add(double delay, bool repeats, Callback callback) {
  entries_.push_back(
      std::make_shared<Timer::Entry>(Timer::Entry{std::move(callback), now_ + delay, delay, repeats}));
  return Timer(entries_.back());
}

void Scheduler::advance(double seconds) {
  now_ += seconds;
  // Callbacks append to the list; those entries wait for the next frame.
  for (size_t i = 0, count = entries_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
    // Refers to the entry, not to its slot: a callback that adds a timer may reallocate the
    // vector, but the entry stays put.
    Timer::Entry& entry = *entries_[i];
    if (!entry.active || entry.due > now_ + kTolerance) continue;
    // Updated before the callback runs, so that a repeating timer cancelled from its own callback
    // stays cancelled.
    entry.active = entry.repeats;
    // Counting from the due time avoids drift: due at 5, interval 1, fired at 5.02, next at 6.
    // After a jump to 8.5 the next is 8.5, so missed rounds shrink to one call instead of a burst.
    entry.due = std::max(entry.due + entry.interval, now_);
    guarded(entry.callback);
  }
  std::erase_if(entries_, [](const auto& entry) { return !entry->active; });
}

size_t Scheduler::timerCount() const {
  return std::ranges::count_if(entries_, [](const auto& entry) { return entry->active; });
}

void DelayedCalls::after(double delay, Scheduler::Callback callback) {
  // Drops spent handles, so the list doesn't grow with every call ever made.
  std::erase_if(timers_, [](const Timer& timer) { return !timer.active(); });
  timers_.push_back(gScheduler->after(delay, std::move(callback)));
}

}  // namespace sg
