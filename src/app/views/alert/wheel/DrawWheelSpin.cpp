/*
 * Animates the pointer of a prize wheel onto a given sector and remembers where it rests. spinTo
 * turns the sector into a target rotation, SpinMotion plans speeds that cover the way exactly, and
 * a tween asks it for the travel at each step, turning the pointers and playing ticks. The stored
 * angle links one spin to the next.
 */
#include "app/views/alert/wheel/DrawWheelSpin.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/utils/AudioManager.h"
#include "app/utils/UserDefaults.h"
#include "engine/anim/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace sg {
namespace {

/// A stretch of the spin in which the speed, in degrees a second, changes evenly.
struct Phase {
  double seconds;
  double fromSpeed;
  double toSpeed;

  /// Before the phase this is nothing, and after it the whole way.
  constexpr double travelAt(double time) const {
    const double t = std::clamp(time, 0.0, seconds);
    // Average speed times time. Halfway through speeding up, at 0.3 seconds, that is 360 * 0.3 =
    // 108 degrees. The test also avoids 0 / 0 in a cruise of no length.
    return t > 0 ? (fromSpeed + (toSpeed - fromSpeed) * t / seconds / 2) * t : 0;
  }
  constexpr double distance() const { return travelAt(seconds); }
};

constexpr double kMaxSpeed = 1440;
constexpr double kMidSpeed = 540;
constexpr Phase kSpeedingUp{0.6, 0, kMaxSpeed};
constexpr Phase kBraking{1.5, kMaxSpeed, kMidSpeed};
constexpr Phase kStopping{2.5, kMidSpeed, 0};
constexpr int kWholeTurns = 12;

constexpr double kFullTurn = 360;
/// Where a pointer with no rotation points, among the sectors' angles.
constexpr double kUp = 90;
constexpr double kSilentTravel = 90;
constexpr double kTravelPerTick = 45;

constexpr int kPulseTag = 1;

}  // namespace

// The three fixed phases cover 432 + 1485 + 675 = 2592 degrees, and cruising makes up the rest.
// With equal start and target, 4320 - 2592 = 1728 degrees take 1.2 seconds, and the whole spin
// 5.8.
SpinMotion::SpinMotion(double start, double target)
    : distance_(target + kFullTurn * kWholeTurns - start),
      cruiseTime_(
          std::max(0.0, distance_ - kSpeedingUp.distance() - kBraking.distance() - kStopping.distance()) /
          kMaxSpeed) {}

double SpinMotion::duration() const {
  return kSpeedingUp.seconds + cruiseTime_ + kBraking.seconds + kStopping.seconds;
}

double SpinMotion::travelAt(double seconds) const {
  // Ends on the exact distance, free of rounding.
  if (seconds >= duration()) return distance_;
  double travel = 0;
  for (const Phase& phase :
       std::array{kSpeedingUp, Phase{cruiseTime_, kMaxSpeed, kMaxSpeed}, kBraking, kStopping}) {
    travel += phase.travelAt(seconds);
    // Time turns negative once a phase is unfinished, so the later phases add nothing.
    seconds -= phase.seconds;
  }
  return travel;
}

DrawWheelSpin::DrawWheelSpin(WheelOptions options) : options_(std::move(options)) {
  pointAt(getValue(options_.restingAngle));
}

void DrawWheelSpin::spinTo(int sector, std::function<void()> onEnd) {
  if (sector < 1 || sector > std::ssize(options_.sectorAngles)) return onEnd();

  const auto jitter = static_cast<double>(gRandom->integer(-options_.jitter, options_.jitter));
  // Sector angles run against the rotation, hence the minus. A sector at 90 gives 360, pointing
  // up; one at 0 gives 450, a quarter turn further.
  const double target = kFullTurn - options_.sectorAngles[sector - 1] + jitter + kUp;
  const double start = getValue(options_.restingAngle);
  // Saved before the animation, so a wheel built after an interrupted spin already points at the
  // result.
  setValue(options_.restingAngle, target);
  runDrawAnimate(target, start, std::move(onEnd));
}

void DrawWheelSpin::runDrawAnimate(double target, double start, std::function<void()> onEnd) {
  isSpinning_ = true;
  soundAngle_ = kSilentTravel;
  const SpinMotion motion(start, target);
  const auto turn = [this, motion, start](float progress) {
    const double travel = motion.travelAt(progress * motion.duration());
    tick(travel);
    pointAt(start + travel);
  };
  auto rest = [this, onEnd = std::move(onEnd)] {
    // Cleared first, so `onEnd` finds the wheel at rest.
    isSpinning_ = false;
    onEnd();
  };
  // One node carries the action, but each step turns all pointers.
  options_.pointers.front()->runAction(sequence(tween(motion.duration(), turn), call(std::move(rest))));
}

void DrawWheelSpin::tick(double travel) {
  if (travel - soundAngle_ <= kTravelPerTick) return;
  soundAngle_ = travel;
  gAudioMgr->playSound("draw");
}

void DrawWheelSpin::pointAt(double rotation) {
  for (Node* pointer : options_.pointers) pointer->setRotation(static_cast<float>(rotation));
}

void setPulsing(Node& button, bool isPulsing) {
  // A beat may stop at any size, so the scale is reset as well.
  button.stopActionByTag(kPulseTag);
  button.setScale(1);
  if (isPulsing) button.runAction(repeatForever(sequence(scaleTo(0.5, 1.1F), scaleTo(0.5, 1))), kPulseTag);
}

}  // namespace sg
