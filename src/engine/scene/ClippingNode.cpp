/*
 * Limits drawing to a rectangle or to a stencil's shape. The stencil hangs under a hidden holder,
 * so the usual drawing passes it by, and `drawSubtree` draws it directly to mark out the area for
 * the rest.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace sg {

NodePtr ClippingRectangleNode::cloneSelf() const {
  return create<ClippingRectangleNode>(region_);
}

ClippingNode::ClippingNode(const NodePtr& stencil) : holder_(addPart()) {
  holder_->setVisible(false);
  setStencil(stencil);
}

void ClippingNode::setStencil(const NodePtr& stencil) {
  if (stencil == stencil_) return;
  holder_->removeAllChildren();
  stencil_ = stencil;
  if (stencil) holder_->addChild(stencil);
}

void ClippingNode::drawSubtree(Renderer& renderer, const DrawState& state, const Tint& inherited) {
  const auto drawStencil = [&] {
    // The stencil gets this node's transform but not the inherited tint, so a faded ancestor does
    // not change the shape that the alpha threshold cuts.
    if (stencil_) drawNode(*stencil_, renderer, state.transform, {});
  };
  renderer.clipToStencil(
      {.drawShape = drawStencil, .isInverted = isInverted_, .alphaThreshold = alphaThreshold_},
      [&] { Node::drawSubtree(renderer, state, inherited); });
}

NodePtr ClippingNode::cloneSelf() const {
  auto copy = create<ClippingNode>(stencil_ ? stencil_->clone() : nullptr);
  copy->isInverted_ = isInverted_;
  copy->alphaThreshold_ = alphaThreshold_;
  return copy;
}

}  // namespace sg
