/*
 * Implements instant effects, per-frame callbacks and the containers that combine actions. An
 * advance without a value means that the action needs more frames; a number is the time it did not
 * use, which a container passes on, so that chains don't drift by parts of a frame. Containers
 * remember their place between frames and reset it when they finish, which lets a Repeat run them
 * again. They check isStopped after each child, because a callback inside it may have ended the
 * whole playback.
 */
#include "engine/anim/Actions.h"

#include <algorithm>
#include <utility>

#include "engine/base/Diagnostics.h"
#include "engine/scene/Node.h"

namespace sg {
namespace {

// Callbacks are guarded one by one, so that a fault in one does not end the timer or sequence around it.

class Instant final : public Action {
 public:
  explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

  std::optional<double> advance(Playback& playback, double seconds) override {
    guarded([&] { effect_(playback.node); });
    return seconds;
  }

 private:
  std::function<void(Node&)> effect_;
};

class EveryFrame final : public Action {
 public:
  explicit EveryFrame(std::function<void(double)> callback) : callback_(std::move(callback)) {}

  std::optional<double> advance(Playback&, double seconds) override {
    guarded([&] { callback_(seconds); });
    return std::nullopt;
  }

 private:
  std::function<void(double)> callback_;
};

class Sequence final : public Action {
 public:
  explicit Sequence(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {}

  std::optional<double> advance(Playback& playback, double seconds) override {
    // Resumes at the child that was unfinished last frame. If a child uses 0.04 s of a 0.1 s
    // frame, the next one gets 0.06 s in the same call.
    for (; current_ < actions_.size(); ++current_) {
      const auto left = actions_[current_]->advance(playback, seconds);
      if (!left || playback.isStopped) return std::nullopt;
      seconds = *left;
    }
    current_ = 0;
    return seconds;
  }

 private:
  std::vector<ActionPtr> actions_;
  size_t current_ = 0;
};

class Spawn final : public Action {
 public:
  // The size comes from the member, as the parameter is already emptied, so actions_ must stay
  // declared before isDone_.
  explicit Spawn(std::vector<ActionPtr> actions) : actions_(std::move(actions)), isDone_(actions_.size()) {}

  std::optional<double> advance(Playback& playback, double seconds) override {
    // The child that ends last decides what is left: if two end in this frame with 0.07 s and 0.02
    // s over, the answer is 0.02. An empty list hands back the full time.
    double leastLeft = seconds;
    for (size_t i = 0; i < actions_.size(); ++i) {
      if (isDone_[i]) continue;
      const auto left = actions_[i]->advance(playback, seconds);
      if (playback.isStopped) return std::nullopt;
      isDone_[i] = left.has_value();
      leastLeft = std::min(leastLeft, left.value_or(0));
    }
    if (std::ranges::count(isDone_, false) > 0) return std::nullopt;
    isDone_.assign(actions_.size(), false);
    return leastLeft;
  }

 private:
  std::vector<ActionPtr> actions_;
  std::vector<bool> isDone_;
};

class Repeat final : public Action {
 public:
  Repeat(ActionPtr action, int times) : action_(std::move(action)), times_(times) {}

  std::optional<double> advance(Playback& playback, double seconds) override {
    // Several rounds fit into one call: an instant child with times 3 runs three times at once.
    // With times 0 or less nothing runs and the time passes through.
    for (; rounds_ < times_; ++rounds_) {
      const auto left = action_->advance(playback, seconds);
      if (!left || playback.isStopped) return std::nullopt;
      seconds = *left;
    }
    rounds_ = 0;
    return seconds;
  }

 private:
  ActionPtr action_;
  int times_;
  int rounds_ = 0;
};

class RepeatForever final : public Action {
 public:
  explicit RepeatForever(ActionPtr action) : action_(std::move(action)) {}

  std::optional<double> advance(Playback& playback, double seconds) override {
    for (;;) {
      const auto left = action_->advance(playback, seconds);
      // A child that takes no time would keep this loop going forever, so it ends the frame. With
      // 0.1 s and a child of 0.04 s, two rounds leave 0.06 s and then 0.02 s, and the third stays
      // unfinished until the next frame.
      const bool tookTime = left && *left < seconds;
      if (!tookTime || playback.isStopped) return std::nullopt;
      seconds = *left;
    }
  }

 private:
  ActionPtr action_;
};

}  // namespace

ActionPtr call(std::function<void()> callback) {
  return std::make_unique<Instant>([callback = std::move(callback)](Node&) {
    // An empty callback is allowed and does nothing; calling an empty std::function would throw.
    if (callback) callback();
  });
}

ActionPtr place(Vec2 position) {
  return std::make_unique<Instant>([position](Node& node) { node.setPosition(position); });
}

ActionPtr visibility(bool isVisible) {
  return std::make_unique<Instant>([isVisible](Node& node) { node.setVisible(isVisible); });
}

ActionPtr removeSelf() {
  // std::function accepts the pointer to a member and calls it on the node it is given.
  return std::make_unique<Instant>(&Node::removeFromParent);
}

ActionPtr everyFrame(std::function<void(double)> callback) {
  return std::make_unique<EveryFrame>(std::move(callback));
}

ActionPtr sequence(std::vector<ActionPtr> actions) {
  return std::make_unique<Sequence>(std::move(actions));
}

ActionPtr spawn(std::vector<ActionPtr> actions) {
  return std::make_unique<Spawn>(std::move(actions));
}

ActionPtr repeat(ActionPtr action, int times) {
  return std::make_unique<Repeat>(std::move(action), times);
}

ActionPtr repeatForever(ActionPtr action) {
  return std::make_unique<RepeatForever>(std::move(action));
}

}  // namespace sg
