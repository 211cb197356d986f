#pragma once

#include <memory>
#include <optional>

namespace sg {

class Node;

/// One run of an action on a node.
struct Playback {
  Node& node;
  /// A callback may set this in the middle of a frame; nothing of the action runs after that.
  bool isStopped = false;
};

/// Something that a node does over time. Actions are made by the functions of Actions.h.
class Action {
 public:
  virtual ~Action() = default;

  /// Uses up to `seconds`. Once finished it answers with the time left over, and is ready to run again.
  virtual std::optional<double> advance(Playback& playback, double seconds) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

struct RunningAction;

/// Refers to an action that a node runs. Dropping the handle leaves the action running.
class ActionHandle {
 public:
  ActionHandle() = default;
  explicit ActionHandle(std::weak_ptr<RunningAction> action) : action_(std::move(action)) {}

  bool isRunning() const;
  void stop();

 private:
  std::weak_ptr<RunningAction> action_;
};

}  // namespace sg
