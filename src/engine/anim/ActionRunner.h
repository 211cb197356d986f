#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Action.h"

namespace sg {

/// An action and its node. The node owns it; the runner holds it only while the node is in the scene.
struct RunningAction {
  ActionPtr action;
  Playback playback;
  std::optional<int> tag;
  bool isListed = false;
};

/// Advances the actions of the running scene in the order in which they began, so that a frame costs only as
/// much as there is going on.
class ActionRunner {
 public:
  void add(std::shared_ptr<RunningAction> action);

  /// Fixes which actions the next `advance` moves: those that begin later wait for the frame after.
  void beginFrame() { dueCount_ = actions_.size(); }
  void advance(double seconds);
  /// Lets go of the actions that are stopped or whose nodes have left the scene.
  void dropIdleActions();

  size_t size() const { return actions_.size(); }

 private:
  std::vector<std::shared_ptr<RunningAction>> actions_;
  size_t dueCount_ = 0;
};

}  // namespace sg
