#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Node.h"

namespace sg {

class Label;

/// Add it to a node to drag that node about and read its position off the screen, as when placing it by eye.
class Draggable : public Node {
 public:
  void setDraggableEnable(bool isEnabled) { isEnabled_ = isEnabled; }
  void showPosition();
  void hidePosition();
  /// Called after every move.
  void setUpdateCallback(std::function<void()> callback) { onUpdate_ = std::move(callback); }

 private:
  void init() override;
  void onEnter() override { refreshLabel(); }
  void follow(const Touch& touch);
  void refreshLabel();

  Label* label_ = nullptr;
  bool isEnabled_ = true;
  std::function<void()> onUpdate_;
};

}  // namespace sg
