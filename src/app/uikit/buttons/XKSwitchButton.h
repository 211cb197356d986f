#pragma once

#include <functional>
#include <memory>

#include "app/uikit/ViewBase.h"

namespace sg {

/// What a switch is made of. The mask gives it its size and shape; `off` and `on` slide behind it.
struct SwitchNodes {
  NodePtr mask;
  NodePtr off;
  NodePtr on;
  /// The rest is optional, and one of a pair alone shows in both positions.
  NodePtr offThumb;
  NodePtr onThumb;
  NodePtr offFrame;
  NodePtr onFrame;
};

/// An on/off switch. A tap flips it, and a drag leaves it on the side it was last moving to.
class XKSwitchButton : public NodeBase {
 public:
  /// Null when the mask, the off node or the on node is missing.
  static std::shared_ptr<XKSwitchButton> createWithNodes(const SwitchNodes& nodes);
  explicit XKSwitchButton(SwitchNodes nodes);

  bool getOn() const { return on_; }
  /// Tells no listener.
  void setOn(bool isOn);
  /// Called after a touch that changed the value.
  void setChangeValueListener(std::function<void(bool isOn)> listener) { callback_ = std::move(listener); }
  Node* getThumbNode() const { return thumb_; }

 private:
  void addStrip();
  Node* addHolder(const NodePtr& off, const NodePtr& on);
  bool onTouch(const NodeTouchEvent& touch);
  void settle();
  void slideTo(float x);

  SwitchNodes nodes_;
  Node* strip_ = nullptr;
  Node* thumb_ = nullptr;
  float minX_ = 0;
  float maxX_ = 0;
  bool on_ = false;
  bool isMove_ = false;
  bool movedRight_ = true;
  std::function<void(bool)> callback_;
};

}  // namespace sg
