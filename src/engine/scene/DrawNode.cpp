/*
 * Turns outlines into lists of triangles that are kept and handed to the renderer at each draw.
 * Polygons, dots, thick lines and the ready-made nodes all come to `drawPolygon`, which tidies the
 * points, fills them as a fan and lays a border strip over the fill. The fan needs convex
 * outlines, and the border needs neighbouring points to be distinct.
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/render/Renderer.h"

namespace sg {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

/// A segment for each unit of the radius, within bounds.
int segmentsPerQuarter(float radius) {
  // Radius 0.5 gives 2 segments, 10.7 gives 10 and 500 gives 64.
  constexpr int kMostSegmentsPerQuarter = 64;
  return std::clamp(static_cast<int>(radius), 2, kMostSegmentsPerQuarter);
}

/// Adds the points of an arc that runs clockwise from `startAngle` over `quarters` quarter turns.
void addArc(std::vector<Vec2>& points, Vec2 centre, float radius, float startAngle, int quarters,
            int segments) {
  // Both ends are included, so a full circle of radius 10 gives 41 points, the last upon the
  // first; `withoutRepeats` drops it.
  for (int i = 0; i <= segments * quarters; ++i) {
    const float angle = startAngle - kQuarterTurn * static_cast<float>(i) / static_cast<float>(segments);
    points.push_back(centre + radius * Vec2{std::cos(angle), std::sin(angle)});
  }
}

std::vector<Vec2> circlePoints(Vec2 centre, float radius) {
  std::vector<Vec2> points;
  addArc(points, centre, radius, 0, 4, segmentsPerQuarter(radius));
  return points;
}

std::vector<Vec2> withoutRepeats(std::vector<Vec2> points) {
  const auto isSame = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.001F; };
  // Repeated points would make edges of no length, which `mitreAt` cannot normalize. `std::unique`
  // compares neighbours only, so the closing pair of last and first is checked separately.
  points.erase(std::unique(points.begin(), points.end(), isSame), points.end());
  if (points.size() > 1 && isSame(points.front(), points.back())) points.pop_back();
  return points;
}

std::vector<Vec2> fanTriangles(const std::vector<Vec2>& points) {
  std::vector<Vec2> triangles;
  // The triangles share the first point: five corners give three of them, 0-1-2, 0-2-3 and 0-3-4.
  for (size_t i = 2; i < points.size(); ++i)
    triangles.insert(triangles.end(), {points[0], points[i - 1], points[i]});
  return triangles;
}

/// From a corner to where the edges meet when both are moved out by 1.
Vec2 mitreAt(const std::vector<Vec2>& points, size_t index) {
  const auto normalAfter = [&points](size_t i) {
    const Vec2 along = glm::normalize(points[(i + 1) % points.size()] - points[i % points.size()]);
    return Vec2{-along.y, along.x};
  };
  constexpr float kSharpestCorner = 0.1F;
  const Vec2 before = normalAfter(index + points.size() - 1);
  const Vec2 after = normalAfter(index);
  // The sum of the normals, divided by 1 plus their dot product, reaches the meeting point: at a
  // square corner, (0, 1) and (1, 0) give (1, 1) / 1. The floor on the divisor keeps the tip from
  // shooting far out where the edges nearly double back.
  return (before + after) / std::max(1 + glm::dot(before, after), kSharpestCorner);
}

std::vector<Vec2> borderTriangles(const std::vector<Vec2>& points, float width) {
  std::vector<Vec2> triangles;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 from = points[i];
    const Vec2 to = points[(i + 1) % points.size()];
    // Each edge becomes two triangles, from `width` on one side to `width` on the other.
    // Neighbouring edges share the mitre at their common corner, so the strip has no gaps there,
    // and going both ways makes the direction of the outline irrelevant.
    const Vec2 fromOut = mitreAt(points, i) * width;
    const Vec2 toOut = mitreAt(points, i + 1) * width;
    triangles.insert(triangles.end(),
                     {from - fromOut, from + fromOut, to + toOut, from - fromOut, to + toOut, to - toOut});
  }
  return triangles;
}

std::shared_ptr<DrawNode> newPolygonNode(const std::vector<Vec2>& points, const ShapeStyle& style) {
  auto node = create<DrawNode>();
  node->drawPolygon(points, style);
  return node;
}

}  // namespace

DrawNode& DrawNode::drawPolygon(const std::vector<Vec2>& points, const ShapeStyle& style) {
  const std::vector<Vec2> corners = withoutRepeats(points);
  if (corners.size() < 3) return *this;
  shapes_.push_back({fanTriangles(corners), style.fillColor});
  if (style.borderWidth > 0)
    shapes_.push_back({borderTriangles(corners, style.borderWidth), style.borderColor});
  return *this;
}

DrawNode& DrawNode::drawDot(Vec2 centre, float radius, Color color) {
  return drawPolygon(circlePoints(centre, radius), {.fillColor = color});
}

DrawNode& DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color color) {
  const float heading = std::atan2(to.y - from.y, to.x - from.x);
  std::vector<Vec2> points;
  // Half a turn round each end; the straight sides arise where the arcs are joined. From (0, 0) to
  // (10, 0) with radius 2, the first arc runs from (10, 2) to (10, -2) and the second from (0, -2)
  // to (0, 2).
  addArc(points, to, radius, heading + kQuarterTurn, 2, segmentsPerQuarter(radius));
  addArc(points, from, radius, heading - kQuarterTurn, 2, segmentsPerQuarter(radius));
  return drawPolygon(points, {.fillColor = color});
}

void DrawNode::draw(Renderer& renderer, const DrawState& state) {
  for (const Shape& shape : shapes_) renderer.fillTriangles(shape.triangles, shape.color, state);
}

NodePtr DrawNode::cloneSelf() const {
  auto copy = create<DrawNode>();
  copy->shapes_ = shapes_;
  return copy;
}

std::vector<Vec2> bevelledRectPoints(const Rect& rect, const Bevels& bevels) {
  const auto [left, bottom, right, top] = Bounds::of(rect);
  // Two points a corner. With bevels of 0 they coincide, and `drawPolygon` reduces the eight to a
  // plain rectangle's four.
  return {{left, top - bevels[7]},    {left + bevels[0], top},     {right - bevels[1], top},
          {right, top - bevels[2]},   {right, bottom + bevels[3]}, {right - bevels[4], bottom},
          {left + bevels[5], bottom}, {left, bottom + bevels[6]}};
}

std::shared_ptr<DrawNode> newRectNode(const Rect& rect, const ShapeStyle& style, const Bevels& bevels) {
  return newPolygonNode(bevelledRectPoints(rect, bevels), style);
}

std::shared_ptr<DrawNode> newCircleNode(float radius, const ShapeStyle& style) {
  // One corner for each half unit of the radius, the first on the positive x axis.
  constexpr double kPi = 3.1415926;
  const double corners = 2.0 * radius;
  std::vector<Vec2> points;
  for (int k = 0; k < corners; ++k) {
    const double angle = k * 2 * kPi / corners;
    points.push_back(radius * Vec2{static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))});
  }
  return newPolygonNode(points, style);
}

std::shared_ptr<DrawNode> newRoundRectNode(const Rect& rect, float radius, const ShapeStyle& style) {
  // As many segments a corner as the radius has units. A radius beyond half a side would cross the corners
  // over one another, so it stops there.
  const int segments = std::max(1, static_cast<int>(radius));
  // In a rectangle of 100 by 40, a radius of 30 becomes 20, so the short sides turn into half
  // circles; the segment count stays 30, as it was taken before.
  radius = std::min({radius, rect.width / 2, rect.height / 2});
  const Bounds centres{rect.x + radius, rect.y + radius, rect.maxX() - radius, rect.maxY() - radius};
  std::vector<Vec2> points;
  addArc(points, {centres.left, centres.top}, radius, 2 * kQuarterTurn, 1, segments);
  addArc(points, {centres.right, centres.top}, radius, kQuarterTurn, 1, segments);
  addArc(points, {centres.right, centres.bottom}, radius, 0, 1, segments);
  addArc(points, {centres.left, centres.bottom}, radius, -kQuarterTurn, 1, segments);
  auto node = newPolygonNode(points, style);
  node->setContentSize(rect.size());
  return node;
}

}  // namespace sg
