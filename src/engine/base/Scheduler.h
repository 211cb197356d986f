#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace sg {

/// The length of every frame, in seconds.
inline constexpr double kFrameTime = 1.0 / 30;

/// A scheduled call. Dropping the handle, or assigning another timer to it, cancels the call.
class [[nodiscard]] Timer {
 public:
  Timer() = default;
  Timer(Timer&&) = default;
  Timer& operator=(Timer&& other) noexcept;
  ~Timer() { cancel(); }

  /// False once cancelled; a one-shot timer is also inactive from the moment it fires.
  bool active() const;
  void cancel();

 private:
  friend class Scheduler;
  struct Entry;

  explicit Timer(std::weak_ptr<Entry> entry) : entry_(std::move(entry)) {}

  std::weak_ptr<Entry> entry_;
};

/// The global timers. A timer never fires inside the call or the frame's round that made it, and timers that
/// are due together fire in the order in which they were made. A callback may cancel or re-arm any timer.
class Scheduler {
 public:
  using Callback = std::function<void()>;

  Timer after(double delay, Callback callback);
  /// The first call comes one interval from now. With an interval of 0 it comes every frame.
  Timer every(double interval, Callback callback);

  /// Runs one frame. While the game is paused nobody calls this, so the timers stand still.
  void advance(double seconds);

  size_t timerCount() const;

 private:
  Timer add(double delay, bool repeats, Callback callback);

  double now_ = 0;
  std::vector<std::shared_ptr<Timer::Entry>> entries_;
};

inline Scheduler* gScheduler = nullptr;

/// Any number of one-shot calls on `gScheduler` that end with their owner.
class DelayedCalls {
 public:
  void after(double delay, Scheduler::Callback callback);
  void cancelAll() { timers_.clear(); }

 private:
  std::vector<Timer> timers_;
};

}  // namespace sg
