#pragma once

#include "engine/base/Geometry.h"

namespace sg {

/// An affine map of the plane: where it takes the two unit vectors and the origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  /// Scales, then turns clockwise by `degrees`, then moves to `position`.
  static Transform of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

  Vec2 apply(Vec2 point) const {
    return {xAxis.x * point.x + yAxis.x * point.y + origin.x,
            xAxis.y * point.x + yAxis.y * point.y + origin.y};
  }
  /// The upright box around the mapped rectangle.
  Rect apply(const Rect& rect) const;
  /// A map that flattens the plane has no inverse; it answers with one that sends every point far away.
  Transform inverse() const;

  /// First `inner`, then this.
  Transform operator*(const Transform& inner) const;
};

}  // namespace sg
