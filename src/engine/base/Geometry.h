/*
 * Plain value types for axis-aligned layout: a rectangle is stored as its lower left corner plus
 * its extent, and the far edges and the center are computed on each call.
 */
#pragma once

#include <glm/vec2.hpp>

namespace sg {

/// A point or a movement, in design units. The origin is at the bottom left and y points up.
using Vec2 = glm::vec2;

struct Size {
  float width = 0;
  float height = 0;

  constexpr Vec2 center() const { return {width / 2, height / 2}; }
  bool operator==(const Size&) const = default;
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr float maxX() const { return x + width; }
  constexpr float maxY() const { return y + height; }
  constexpr Vec2 origin() const { return {x, y}; }
  constexpr Size size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }

  // All four edges count as inside, so a point on the border between two adjacent rectangles is in
  // both.
  constexpr bool contains(Vec2 point) const {
    return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
  }
  constexpr bool contains(const Rect& other) const {
    return other.x >= x && other.maxX() <= maxX() && other.y >= y && other.maxY() <= maxY();
  }
  // Touching is enough: x from 0 to 10 and x from 10 to 20 intersect.
  constexpr bool intersects(const Rect& other) const {
    return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace sg
