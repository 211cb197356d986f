#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/Action.h"
#include "engine/anim/Easing.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace sg {

struct FrameAnimation;

/// An action that takes a fixed time, and so can be eased.
class Tween final : public Action {
 public:
  /// Brings the node to a share of the way, 0 to 1.
  using Apply = std::function<void(float progress)>;
  /// Called when the tween's turn comes, to see where the node starts from.
  using Begin = std::function<Apply(Node&)>;

  Tween(double duration, Begin begin) : duration_(duration), begin_(std::move(begin)) {}

  void setEasing(Easing easing) { easing_ = std::move(easing); }
  std::optional<double> advance(Playback& playback, double seconds) override;

 private:
  double duration_;
  Begin begin_;
  Easing easing_;
  Apply apply_;
  std::optional<double> elapsed_;
};

using TweenPtr = std::unique_ptr<Tween>;

/// Control points and end of a cubic curve that starts where the node stands.
struct BezierPath {
  Vec2 control1;
  Vec2 control2;
  Vec2 end;
};

TweenPtr delay(double seconds);
/// Calls `apply` every frame with the progress, for what the node's own properties don't cover.
TweenPtr tween(double seconds, Tween::Apply apply);

/// Movements add up: two at once, or one and a `setPosition`, both take effect.
TweenPtr moveTo(double seconds, Vec2 position);
TweenPtr moveBy(double seconds, Vec2 offset);
TweenPtr bezierTo(double seconds, const BezierPath& path);
TweenPtr bezierBy(double seconds, const BezierPath& offsets);
/// A smooth curve through the positions, each reached after an equal share of the time.
TweenPtr catmullRomTo(double seconds, std::vector<Vec2> points);
TweenPtr jumpTo(double seconds, Vec2 position, float height, int jumps = 1);
TweenPtr jumpBy(double seconds, Vec2 offset, float height, int jumps = 1);

TweenPtr scaleTo(double seconds, float scale);
TweenPtr scaleTo(double seconds, float scaleX, float scaleY);
TweenPtr scaleBy(double seconds, float factor);
/// Takes the shorter way round; `rotateBy` makes whole turns.
TweenPtr rotateTo(double seconds, float degrees);
TweenPtr rotateBy(double seconds, float degrees);

TweenPtr fadeTo(double seconds, int opacity);
TweenPtr fadeIn(double seconds);
TweenPtr fadeOut(double seconds);
TweenPtr tintTo(double seconds, Color color);
TweenPtr blink(double seconds, int times);
/// For a `Sprite`: shows each frame of the animation once.
TweenPtr animate(std::shared_ptr<const FrameAnimation> animation);

/// `ease(moveTo(0.5, target), easing::sineIn)`, `ease(scaleTo(0.3, 1), easing::out(0.3))`
TweenPtr ease(TweenPtr tween, Easing easing);

ActionPtr call(std::function<void()> callback);
ActionPtr place(Vec2 position);
/// The action form of `Node::setVisible`.
ActionPtr visibility(bool isVisible);
ActionPtr removeSelf();
/// Never ends: calls back once a frame with the frame's length.
ActionPtr everyFrame(std::function<void(double seconds)> callback);

/// One after another; the time that one leaves over goes to the next.
ActionPtr sequence(std::vector<ActionPtr> actions);
/// All at once, until the longest is done.
ActionPtr spawn(std::vector<ActionPtr> actions);
ActionPtr repeat(ActionPtr action, int times);
/// An action that takes no time runs once a frame.
ActionPtr repeatForever(ActionPtr action);

template <std::derived_from<Action>... Kinds>
std::vector<ActionPtr> actionList(std::unique_ptr<Kinds>... actions) {
  std::vector<ActionPtr> list;
  (list.push_back(std::move(actions)), ...);
  return list;
}

template <std::derived_from<Action>... Kinds>
ActionPtr sequence(std::unique_ptr<Kinds>... actions) {
  return sequence(actionList(std::move(actions)...));
}

template <std::derived_from<Action>... Kinds>
ActionPtr spawn(std::unique_ptr<Kinds>... actions) {
  return spawn(actionList(std::move(actions)...));
}

}  // namespace sg
