/*
 * Moves a scroll position in one of three ways: held, it follows the finger and measures its
 * speed; let go, it coasts at that speed; otherwise it nears a target or the closest place in
 * range. The calls from outside set the state, and advance picks the way for each step of time.
 */
#include "engine/widgets/ScrollAxis.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sg {
namespace {

/// The share of a drag that counts beyond an end.
constexpr float kOverpull = 0.4F;
/// How much of the speed at release comes from the last frame of the drag.
constexpr float kLatestFrameWeight = 0.6F;

// Speeds, in units a second.
constexpr float kTopSpeed = 5000;
constexpr float kRacingSpeed = 300;
constexpr float kRestingSpeed = 15;

// Rates of decay, per second.
constexpr float kFriction = 3;
constexpr float kBraking = 30;
constexpr float kApproach = 14;

}  // namespace

bool ScrollAxis::isRacing() const {
  return std::abs(velocity_) > kRacingSpeed;
}

float ScrollAxis::withinRange(float position) const {
  return std::clamp(position, 0.0F, range_);
}

void ScrollAxis::setRange(float range) {
  range = std::max(range, 0.0F);
  // An unchanged range returns early, so measuring again doesn't snap back a position that is
  // pulled beyond an end.
  if (std::exchange(range_, range) == range) return;
  position_ = withinRange(position_);
  if (target_) target_ = withinRange(*target_);
}

void ScrollAxis::jumpTo(float position) {
  position_ = withinRange(position);
  velocity_ = 0;
  target_.reset();
}

void ScrollAxis::glideTo(float position) {
  velocity_ = 0;
  target_ = withinRange(position);
}

void ScrollAxis::grab() {
  isHeld_ = true;
  velocity_ = draggedThisFrame_ = 0;
  target_.reset();
}

// Pulled 10 beyond 0, the position moves by 4, or stays at 0 without bouncing; the speed counts
// the full 10 either way.
void ScrollAxis::drag(float distance) {
  const bool isBeyond = position_ + distance != withinRange(position_ + distance);
  position_ += isBeyond && bounces_ ? distance * kOverpull : distance;
  if (!bounces_) position_ = withinRange(position_);
  draggedThisFrame_ += distance;
}

void ScrollAxis::release() {
  isHeld_ = false;
  // Beyond an end the speed is dropped, so that advance turns to approach and brings the position
  // back.
  velocity_ = position_ == withinRange(position_) ? std::clamp(velocity_, -kTopSpeed, kTopSpeed) : 0;
}

void ScrollAxis::advance(float seconds) {
  if (isHeld_) {
    // A finger that moves 10 in 0.02 seconds goes at 500; from rest that gives 300, then 420. If
    // it stops before it lifts, the speed dies away frame by frame.
    velocity_ = std::lerp(velocity_, std::exchange(draggedThisFrame_, 0) / seconds, kLatestFrameWeight);
  } else if (velocity_ != 0) {
    coast(seconds);
  } else {
    approach(target_.value_or(withinRange(position_)), seconds);
  }
}

void ScrollAxis::approach(float target, float seconds) {
  // The share of the way that is left depends on the time passed and not on the number of frames.
  // It would hardly reach 0, so the last half unit is jumped.
  position_ = std::lerp(target, position_, std::exp(-kApproach * seconds));
  if (std::abs(position_ - target) < 0.5F) jumpTo(target);
}

void ScrollAxis::coast(float seconds) {
  const bool isBeyond = position_ != withinRange(position_);
  velocity_ *= std::exp(-(isBeyond ? kBraking : kFriction) * seconds);
  position_ += velocity_ * seconds;
  // Beyond an end the coasting stops at a much higher speed, and approach then pulls the position
  // back.
  if (std::abs(velocity_) < (isBeyond ? kRacingSpeed : kRestingSpeed)) velocity_ = 0;
  if (!bounces_ && position_ != withinRange(position_)) jumpTo(position_);
}

}  // namespace sg
