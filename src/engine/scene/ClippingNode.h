#pragma once

#include "engine/scene/Node.h"

namespace sg {

/// Shows its children only inside a rectangle of its own coordinates. Any node can clip to its content
/// rectangle with `setClippingEnabled`.
class ClippingRectangleNode : public Node {
 public:
  explicit ClippingRectangleNode(const Rect& region = {}) : region_(region) {}

  const Rect& getClippingRegion() const { return region_; }
  void setClippingRegion(const Rect& region) { region_ = region; }

 protected:
  std::optional<Rect> getClipRect() const override { return region_; }
  NodePtr cloneSelf() const override;

 private:
  Rect region_;
};

/// Shows its children only where its stencil would draw or, when inverted, only where it would not. The
/// stencil is placed like a child and may run actions.
class ClippingNode : public Node {
 public:
  explicit ClippingNode(const NodePtr& stencil = nullptr);

  Node* getStencil() const { return stencil_.get(); }
  void setStencil(const NodePtr& stencil);
  void setInverted(bool isInverted) { isInverted_ = isInverted; }
  /// The stencil's pictures count only where their opacity, 0 to 1, is above this.
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

 protected:
  void drawSubtree(Renderer& renderer, const DrawState& state, const Tint& inherited) override;
  NodePtr cloneSelf() const override;

 private:
  /// A hidden part, which keeps the stencil in the scene and out of the picture.
  Node* holder_;
  NodePtr stencil_;
  bool isInverted_ = false;
  float alphaThreshold_ = 0;
};

}  // namespace sg
