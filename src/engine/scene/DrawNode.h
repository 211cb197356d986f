#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace sg {

struct ShapeStyle {
  Color fillColor = kWhite;
  /// The border reaches this far to either side of the edge.
  float borderWidth = 0;
  Color borderColor = kBlack;
};

/// Plain coloured shapes, drawn in the order in which they were added.
class DrawNode : public Node {
 public:
  /// Fills a closed convex polygon.
  DrawNode& drawPolygon(const std::vector<Vec2>& points, const ShapeStyle& style = {});
  DrawNode& drawDot(Vec2 centre, float radius, Color color);
  /// A line with round ends.
  DrawNode& drawSegment(Vec2 from, Vec2 to, float radius, Color color);
  void clear() { shapes_.clear(); }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;
  NodePtr cloneSelf() const override;

 private:
  struct Shape {
    std::vector<Vec2> triangles;
    Color color;
  };

  std::vector<Shape> shapes_;
};

/// How far the corners of a rectangle are cut along each edge, clockwise from the left end of the top edge.
using Bevels = std::array<float, 8>;

std::vector<Vec2> bevelledRectPoints(const Rect& rect, const Bevels& bevels);

/// The node's content size stays empty.
std::shared_ptr<DrawNode> newRectNode(const Rect& rect, const ShapeStyle& style = {},
                                      const Bevels& bevels = {});
/// Around the node's origin.
std::shared_ptr<DrawNode> newCircleNode(float radius, const ShapeStyle& style = {});
/// The node takes the rectangle's size.
std::shared_ptr<DrawNode> newRoundRectNode(const Rect& rect, float radius, const ShapeStyle& style = {});

}  // namespace sg
