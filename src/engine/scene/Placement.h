#pragma once

#include <array>
#include <optional>

#include "engine/base/Geometry.h"

namespace sg {

class Node;

/// A share of the parent's side plus design units: "100%-40" is {1, -40}.
struct Length {
  float share = 0;
  float units = 0;

  constexpr float of(float whole) const { return share * whole + units; }
};

/// A width and a height, either of which may be left to the node.
using GivenSize = std::array<std::optional<float>, 2>;

/// Place and size along one axis. With nothing set, a node keeps its size and its anchor is centred.
struct AxisRule {
  /// From the left or bottom edge.
  std::optional<Length> low;
  /// From the right or top edge.
  std::optional<Length> high;
  Length offset;
  std::optional<Length> size;
  /// Along a row or column, the node takes the room that the others leave.
  bool fills = false;

  bool followsParent() const { return size ? size->share != 0 : low && high; }
  std::optional<float> sizeIn(float room) const;
};

/// How a node stands in its parent. Axis 0 is x and axis 1 is y.
class Placement {
 public:
  std::array<AxisRule, 2> axes;
  /// The node's scale and anchor at rest, so that a press or a pulse disturbs nothing. None: the present
  /// ones.
  std::optional<Vec2> scale;
  std::optional<Vec2> anchor;
  /// In a row, column or grid, the node stays out of the line.
  bool floats = false;

  /// Sizes and places the node within a rectangle of its parent.
  void apply(Node& node, const Rect& area);

  GivenSize sizeIn(Size room) const { return {axes[0].sizeIn(room.width), axes[1].sizeIn(room.height)}; }
  /// Asking again for the same size leaves alone what code has set since.
  void resize(Node& node, const GivenSize& size);
  /// How much room the node takes.
  Vec2 extentOf(const Node& node) const;
  /// Without edges to keep to, the node's box lies at the shares `align` of the free room; without those, its
  /// anchor is centred. A node that code has moved shifts only by as much as its place does.
  void place(Node& node, const Rect& area, std::optional<Vec2> align = {});

 private:
  GivenSize lastSize_;
  std::optional<Vec2> lastPlace_;
};

}  // namespace sg
