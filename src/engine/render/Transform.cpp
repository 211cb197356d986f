/*
 * Does the arithmetic of affine maps: building them from position, angle and scale, mapping boxes,
 * inverting and chaining.
 */
#include "engine/render/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace sg {

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float sine = std::sin(glm::radians(degrees));
  const float cosine = std::cos(glm::radians(degrees));
  // At 90 degrees the x axis becomes (0, -1) and the y axis (1, 0), which is clockwise with y up.
  return {{cosine * scale.x, -sine * scale.x}, {sine * scale.y, cosine * scale.y}, position};
}

Rect Transform::apply(const Rect& rect) const {
  const Vec2 corner = apply(rect.origin());
  const Vec2 across = xAxis * rect.width;
  const Vec2 up = yAxis * rect.height;
  // Negative parts of both sides pull the corner back: a width of 2 turned by 90 degrees gives
  // `across` (0, -2), so the box begins 2 lower.
  return {corner.x + std::min(across.x, 0.0F) + std::min(up.x, 0.0F),
          corner.y + std::min(across.y, 0.0F) + std::min(up.y, 0.0F), std::abs(across.x) + std::abs(up.x),
          std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
  constexpr float kFarAway = -1e9F;
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (determinant == 0) return {{0, 0}, {0, 0}, {kFarAway, kFarAway}};

  Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
  // The origin is still zero here, so `apply` only undoes the turn and scale.
  result.origin = -result.apply(origin);
  return result;
}

Transform Transform::operator*(const Transform& inner) const {
  const auto turn = [this](Vec2 axis) -> Vec2 {
    return {xAxis.x * axis.x + yAxis.x * axis.y, xAxis.y * axis.x + yAxis.y * axis.y};
  };
  // Axes are directions and must not be moved; only the origin takes this map's offset.
  return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.origin)};
}

}  // namespace sg
