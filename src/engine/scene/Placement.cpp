/*
 * Turns a placement's rules into a size and a position. The size comes first, because the position
 * depends on the extent that results.
 */
#include "engine/scene/Placement.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/scene/Node.h"

namespace sg {

std::optional<float> AxisRule::sizeIn(float room) const {
  if (size) return std::max(size->of(room), 0.0F);
  if (low && high) return std::max(room - low->of(room) - high->of(room), 0.0F);
  return std::nullopt;
}

void Placement::apply(Node& node, const Rect& area) {
  resize(node, sizeIn(area.size()));
  place(node, area);
}

void Placement::resize(Node& node, const GivenSize& size) {
  if (size == lastSize_) return;
  lastSize_ = size;
  node.takeSize(size);
}

Vec2 Placement::extentOf(const Node& node) const {
  const Size size = node.getContentSize();
  return Vec2{size.width, size.height} * glm::abs(scale.value_or(Vec2{node.getScaleX(), node.getScaleY()}));
}

void Placement::place(Node& node, const Rect& area, std::optional<Vec2> align) {
  const Vec2 room{area.width, area.height};
  const Vec2 extent = extentOf(node);
  const Vec2 pivot = anchor.value_or(node.getAnchorPoint());

  Vec2 target = area.origin();
  for (const int axis : {0, 1}) {
    const AxisRule& rule = axes[axis];
    const bool isMirrored = scale && (*scale)[axis] < 0;
    // The distance from the box's low edge to the anchor. Mirroring swaps the sides, so an anchor
    // at 0.25 then lies at 0.75.
    const float lead = extent[axis] * (isMirrored ? 1 - pivot[axis] : pivot[axis]);
    const float slack = room[axis] - extent[axis];
    if (rule.low) {
      target[axis] += rule.low->of(room[axis]) + lead;
    } else if (rule.high) {
      // In a room of 200, a node 50 wide with a centred anchor and a high of 10 gets 150 - 10 + 25
      // = 165, so its box ends at 190.
      target[axis] += slack - rule.high->of(room[axis]) + lead;
    } else {
      target[axis] += align ? slack * (*align)[axis] + lead : room[axis] / 2;
    }
    target[axis] += rule.offset.of(room[axis]);
  }

  // If code moved a node from 100 to 110 and its place then shifts from 100 to 120, it goes to
  // 130.
  node.setPosition(lastPlace_ ? node.getPosition() + (target - *lastPlace_) : target);
  lastPlace_ = target;
}

}  // namespace sg
