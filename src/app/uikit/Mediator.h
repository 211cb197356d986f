#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Node.h"

namespace sg {

/// Drives a piece of a layout that somebody else owns, and lets go of it when that piece is cleaned up.
class Mediator {
 public:
  explicit Mediator(Node& component);
  virtual ~Mediator() = default;
  Mediator(const Mediator&) = delete;
  Mediator& operator=(const Mediator&) = delete;

  /// Null after the clean-up.
  Node* getComponent() const { return component_.get(); }
  void setVisible(bool isVisible);

  template <class T = Node>
  T* findViewByName(std::string_view name) const {
    return component_ ? component_->findViewByName<T>(name) : nullptr;
  }

 protected:
  virtual void onCleanup() { component_ = {}; }

 private:
  WeakNode<> component_;
  /// The component may outlive its mediator, so its callback holds only a weak copy of this.
  std::shared_ptr<Mediator*> self_ = std::make_shared<Mediator*>(this);
};

}  // namespace sg
