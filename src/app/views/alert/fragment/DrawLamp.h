#pragma once

#include <functional>

namespace sg {

class Node;

/// The light that runs round the eight slots of the fragment draw, and stops on the prize.
class DrawLamp {
 public:
  explicit DrawLamp(Node& panel) : panel_(panel) {}

  bool isRunning() const { return drawIndex_ < drawCount_; }
  void runTo(int slot, std::function<void()> onStopped);

 private:
  void step();
  double delayOfStep() const;

  Node& panel_;
  /// The step that is lit, from 1, and the one at which the lamp stops.
  int drawIndex_ = 0;
  int drawCount_ = 0;
  std::function<void()> onStopped_;
};

}  // namespace sg
