#pragma once

#include "app/utils/MsgManager.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

namespace sg {

class ControllerBase;

/// A node that owns a controller: a scene.
class ControllerOwner {
 public:
  virtual ~ControllerOwner() = default;
  virtual ControllerBase* getController() const = 0;
};

/// The controller of the scene that holds the node; null for a node outside every scene.
inline ControllerBase* getSceneController(const Node& node) {
  for (const Node* ancestor = &node; ancestor; ancestor = ancestor->getParent()) {
    if (const auto* owner = dynamic_cast<const ControllerOwner*>(ancestor)) return owner->getController();
  }
  return nullptr;
}

/// A node that hears the event bus while it is on stage: from the end of its entry to the start of its exit.
template <class Base>
class ViewBase : public Base, public MsgListener {
 protected:
  /// The place for a view's `regMsg` calls. Nobody needs to undo them.
  virtual void initEventListener() {}

  void onEnterTransitionFinish() override { initEventListener(); }

  void onExitTransitionStart() override {
    unregAllMsg();
    this->stopAllActions();
  }
};

using NodeBase = ViewBase<Node>;
/// As big as the screen.
using LayerBase = ViewBase<Layer>;

}  // namespace sg
