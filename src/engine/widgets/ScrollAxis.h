#pragma once

#include <optional>

namespace sg {

/// The motion of a scroll view along one axis: a position from 0 to `range`, which a finger may pull beyond
/// either end.
class ScrollAxis {
 public:
  float position() const { return position_; }
  float range() const { return range_; }
  bool bounces() const { return bounces_; }
  /// Whether it runs so fast that a touch is meant to stop it and not to press what passes below.
  bool isRacing() const;

  void setRange(float range);
  void setBounces(bool bounces) { bounces_ = bounces; }

  void jumpTo(float position);
  void glideTo(float position);
  /// Glides on from where the present glide would end.
  void glideBy(float distance) { glideTo(target_.value_or(position_) + distance); }

  void grab();
  void drag(float distance);
  void release();

  void advance(float seconds);

 private:
  float withinRange(float position) const;
  void approach(float target, float seconds);
  void coast(float seconds);

  float position_ = 0;
  float range_ = 0;
  float velocity_ = 0;
  float draggedThisFrame_ = 0;
  std::optional<float> target_;
  bool bounces_ = true;
  bool isHeld_ = false;
};

}  // namespace sg
