#pragma once

#include <type_traits>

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

/// Writes the line that tells, in a debug build's log, which layer has just been made.
void logLayerMade(const Node& layer);

/// A node that hears the event bus while it is on stage: from the end of its entry to the start of its exit.
template <class Base>
class ViewBase : public Base, public MsgListener {
 protected:
  /// A layer names itself in the log once it is made; a layer that overrides this calls it first.
  void init() override {
    if constexpr (std::is_base_of_v<Layer, Base>) logLayerMade(*this);
  }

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
