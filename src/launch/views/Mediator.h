#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "engine/scene/Node.h"
#include "launch/utils/LaunchMsgManager.h"

namespace sg::launch {

/// Brings a node of a layout to life. Make one with `mediate`.
class Mediator : public LaunchListener {
 public:
  explicit Mediator(Node& component) : component_(component) {}

  Node& getComponent() const { return component_; }

 protected:
  template <class T = Node>
  T* view(std::string_view name) const {
    return component_.view<T>(name);
  }

 private:
  Node& component_;
};

/// Makes a mediator that lives as long as the node, and listens until the node is cleaned up.
template <std::derived_from<Mediator> T>
T* mediate(Node& component) {
  const auto mediator = std::make_shared<T>(component);
  component.onNodeEvent(NodeEvent::kCleanup, [mediator] { mediator->unregAllLaunchMsg(); });
  return mediator.get();
}

}  // namespace sg::launch
