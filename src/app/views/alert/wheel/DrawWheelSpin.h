#pragma once

#include <functional>
#include <span>
#include <vector>

#include "common/store/StoreKey.h"

namespace sg {

class Node;

/// How far a pointer has turned at each moment of a spin: it speeds up, cruises, and brakes in two stages.
class SpinMotion {
 public:
  /// Twelve whole turns, and the way from `start` to `target`.
  SpinMotion(double start, double target);

  double duration() const;
  double travelAt(double seconds) const;

 private:
  double distance_;
  double cruiseTime_;
};

struct WheelOptions {
  /// The middles of the sectors from 1 on, in degrees counter-clockwise from the right.
  std::span<const double> sectorAngles;
  /// The pointer stops at most so many degrees off the middle.
  int jitter = 0;
  /// Keeps the pointer's rotation from one spin to the next.
  StoreKey<double> restingAngle;
  /// The nodes that turn, at least one. They are drawn pointing up.
  std::vector<Node*> pointers;
};

/// Turns a wheel's pointer onto the sector that the server has chosen.
class DrawWheelSpin {
 public:
  explicit DrawWheelSpin(WheelOptions options);

  /// `onEnd` is called when the pointer rests, or at once for a sector that the wheel lacks.
  void spinTo(int sector, std::function<void()> onEnd);
  bool isSpinning() const { return isSpinning_; }

 private:
  void runDrawAnimate(double target, double start, std::function<void()> onEnd);
  void tick(double travel);
  void pointAt(double rotation);

  WheelOptions options_;
  bool isSpinning_ = false;
  /// The travel at the last tick.
  double soundAngle_ = 0;
};

/// Makes a draw button beat, to ask for a tap, or lets it rest.
void setPulsing(Node& button, bool isPulsing);

}  // namespace sg
