#pragma once

#include <cstdint>

namespace sg {

/// The device's time. The game and the local server read it only through this, so a driver can supply its
/// own.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Unix seconds, with fractions. The user or the network may set it back or forward.
  virtual double wallTime() const = 0;
  /// Seconds from an arbitrary start. Never set, and it runs on while the device sleeps.
  virtual double steadyTime() const = 0;

  int64_t now() const { return static_cast<int64_t>(wallTime()); }
};

class SystemClock final : public Clock {
 public:
  double wallTime() const override;
  double steadyTime() const override;
};

/// A clock that moves only when told to.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(double unixSeconds) : start_(unixSeconds) {}

  double wallTime() const override { return start_ + elapsed_; }
  double steadyTime() const override { return elapsed_; }

  void advance(double seconds) { elapsed_ += seconds; }
  /// Corrects the wall time, as a user would in the system's settings; no time passes.
  void setWallTime(double unixSeconds) { start_ = unixSeconds - elapsed_; }

 private:
  double start_;
  double elapsed_ = 0;
};

inline const Clock* gClock = nullptr;

}  // namespace sg
