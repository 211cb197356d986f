/*
 * Keeps children where their placements put them: a change to a child's placement or visibility
 * makes the parent apply that placement again within its own content rectangle.
 */
#include "engine/scene/Node.h"

namespace sg {

void Node::takeSize(const GivenSize& size) {
  setContentSize({size[0].value_or(size_.width), size[1].value_or(size_.height)});
}

void Node::setPlacement(const Placement& placement) {
  placement_ = std::make_unique<Placement>(placement);
  if (parent_) parent_->onChildChanged(*this);
}

void Node::setVisible(bool isVisible) {
  if (isVisible == isVisible_) return;
  isVisible_ = isVisible;
  if (parent_) parent_->onChildChanged(*this);
}

void Node::layOutChildren() {
  // The qualified call skips any override, so each node is placed singly against this node's
  // rectangle.
  for (const NodePtr& node : snapshotBelow()) Node::onChildChanged(*node);
}

void Node::onChildChanged(Node& child) {
  if (child.placement_) child.placement_->apply(child, getContentRect());
}

}  // namespace sg
