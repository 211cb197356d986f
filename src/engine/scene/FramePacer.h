#pragma once

#include "engine/base/Clock.h"

namespace sg {

/// Keeps fixed frames in step with a clock.
class FramePacer {
 public:
  explicit FramePacer(const Clock& clock) : clock_(clock), nextFrameAt_(clock.steadyTime()) {}

  /// How many frames to run now. A slow machine catches up by a few; the time of a longer stall is dropped.
  int takeDueFrames();
  double secondsUntilNextFrame() const;
  void sleepUntilNextFrame() const;

 private:
  const Clock& clock_;
  double nextFrameAt_;
};

}  // namespace sg
