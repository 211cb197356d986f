/*
 * Sizes a node to the director's visible area, and can fill it with a colour.
 */
#include "engine/scene/Layer.h"

#include <utility>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace sg {

Layer::Layer() : screenSize_(gDirector->getVisibleSize()) {
  setContentSize(screenSize_);
}

void Layer::onScreenResize() {
  // The content size is compared with the old screen size, so a layer that was given another size
  // keeps it.
  if (std::exchange(screenSize_, gDirector->getVisibleSize()) == getContentSize())
    setContentSize(screenSize_);
}

NodePtr Layer::cloneSelf() const {
  return create<Layer>();
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
  renderer.fillRect(getContentRect(), fill_, state);
}

NodePtr ColorLayer::cloneSelf() const {
  return create<ColorLayer>(fill_);
}

}  // namespace sg
