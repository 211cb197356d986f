/*
 * Drags its parent, not itself: a touch that begins on the parent is followed, and each move
 * shifts the parent, rewrites the label with the new position and then calls the callback.
 */
#include "engine/scene/Draggable.h"

#include <fmt/format.h>

#include "engine/scene/Label.h"

namespace sg {

void Draggable::init() {
  setLocalZOrder(10);
  label_ = add<Label>(LabelOptions{.size = 20, .color = Color::rgb(0xff0000)});
  label_->setAnchorPoint({0, 0});
  addTouchListener({.onBegan =
                        [this](const Touch& touch) {
                          // Asked only when a touch begins, so disabling during a drag does not
                          // end that drag.
                          return isEnabled_ && getParent()->containsWorldPoint(touch.position);
                        },
                    .onMoved = [this](const Touch& touch) { follow(touch); }});
}

void Draggable::showPosition() {
  label_->setVisible(true);
}

void Draggable::hidePosition() {
  label_->setVisible(false);
}

void Draggable::follow(const Touch& touch) {
  getParent()->setPosition(getParent()->getPosition() + touch.delta());
  refreshLabel();
  if (onUpdate_) onUpdate_();
}

void Draggable::refreshLabel() {
  label_->setString(
      fmt::format("[{:.1f}, {:.1f}]", getParent()->getPositionX(), getParent()->getPositionY()));
}

}  // namespace sg
