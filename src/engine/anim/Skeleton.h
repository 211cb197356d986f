#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/anim/Timeline.h"
#include "engine/scene/Node.h"

namespace sg {

/// A jointed figure or effect from "spines/", playing one animation at a time. It goes on playing while it is
/// hidden, and `stopAllActions` leaves it alone.
class Skeleton : public Node {
 public:
  /// `scale` is the figure's own, apart from the node's.
  explicit Skeleton(std::string_view name = {}, float scale = 1);

  /// The figure's name in "spines/".
  const std::string& getFigureName() const { return figureName_; }
  bool hasAnimation(std::string_view name) const { return animations_.contains(name); }
  /// Starts from the set-up pose. The animation that it replaces never completes; an unknown name does
  /// nothing.
  void setAnimation(std::string_view name, bool loop = false);
  /// What is playing, or holding its last pose; empty for nothing.
  const std::string& getAnimationName() const { return animationName_; }
  /// Ends the animation, without completing it, and returns to the set-up pose.
  void setToSetupPose();

  float getTimeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale; }
  void setFlippedX(bool isFlipped);
  /// A bone or picture of the figure, for code to turn or dress where no animation does.
  template <class T = Node>
  T* part(std::string_view name) {
    return figure_->view<T>(name);
  }

  /// Called at the end of an animation, and of each round of one that loops. It may start another animation
  /// or remove the skeleton.
  void setCompleteListener(std::function<void(const std::string& animation)> listener) {
    onComplete_ = std::move(listener);
  }
  /// Called at each `event` of the playing animation as its time is passed, before the animation's end is
  /// told. It may start another animation or remove the skeleton; the events of that frame after it are then
  /// not told.
  void setEventListener(
      std::function<void(const std::string& animation, const std::string& event)> listener) {
    onEvent_ = std::move(listener);
  }

 protected:
  void update(double seconds) override;
  NodePtr cloneSelf() const override;

 private:
  std::string figureName_;
  Node* figure_;
  std::map<std::string, Timeline, std::less<>> animations_;
  std::string animationName_;
  Timeline* animation_ = nullptr;
  double elapsed_ = 0;
  float timeScale_ = 1;
  bool loops_ = false;
  bool hasEnded_ = false;
  /// The time of the round up to which events have been told; below 0 before the first frame of a round.
  double toldUntil_ = -1;
  std::function<void(const std::string&)> onComplete_;
  std::function<void(const std::string&, const std::string&)> onEvent_;

  /// False when the listener removed the skeleton or started another animation.
  bool tellEvents(double from, double until);
};

struct SpineOptions {
  std::string name;
  std::string anim;
  bool loop = false;
  float scale = 1;
  Vec2 pos{0, 0};
  /// At the centre of the parent, in place of `pos`.
  bool mid = false;
};

Skeleton* addSpine(Node* parent, const SpineOptions& options);

}  // namespace sg
