/*
 * Subscribes to a node's clean-up through a weak handle that expires with the mediator, after
 * which the callback does nothing.
 */
#include "app/uikit/Mediator.h"

namespace sg {

Mediator::Mediator(Node& component) : component_(&component) {
  component.onNodeEvent(NodeEvent::kCleanup, [weak = std::weak_ptr(self_)] {
    if (const auto self = weak.lock()) (*self)->onCleanup();
  });
}

void Mediator::setVisible(bool isVisible) {
  if (component_) component_->setVisible(isVisible);
}

}  // namespace sg
