#pragma once

#include "engine/scene/Node.h"

namespace sg {

/// A node of the screen's size. It follows the screen until it is given a size of its own.
class Layer : public Node {
 public:
  Layer();

 protected:
  void onScreenResize() override;
  NodePtr cloneSelf() const override;

 private:
  Size screenSize_;
};

/// A layer filled with a colour. The colour's alpha is the fill's alone and leaves the children as they are.
class ColorLayer : public Layer {
 public:
  explicit ColorLayer(Color fill = kBlack) : fill_(fill) {}

  Color getFillColor() const { return fill_; }
  void setFillColor(Color fill) { fill_ = fill; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;
  NodePtr cloneSelf() const override;

 private:
  Color fill_;
};

/// The root of what the director shows.
class Scene : public Layer {};

}  // namespace sg
