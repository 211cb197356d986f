/*
 * Turns steady time into a count of fixed frames by moving one deadline forward in whole frame
 * steps.
 */
#include "engine/scene/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/Scheduler.h"

namespace sg {

int FramePacer::takeDueFrames() {
  constexpr int kMostAtOnce = 6;
  const double now = clock_.steadyTime();
  int frames = 0;
  for (; nextFrameAt_ <= now && frames < kMostAtOnce; nextFrameAt_ += kFrameTime) ++frames;
  // After a stall of ten frames, six run and the deadline moves to one frame from now.
  if (nextFrameAt_ <= now) nextFrameAt_ = now + kFrameTime;
  return frames;
}

double FramePacer::secondsUntilNextFrame() const {
  return std::max(nextFrameAt_ - clock_.steadyTime(), 0.0);
}

void FramePacer::sleepUntilNextFrame() const {
  std::this_thread::sleep_for(std::chrono::duration<double>(secondsUntilNextFrame()));
}

}  // namespace sg
