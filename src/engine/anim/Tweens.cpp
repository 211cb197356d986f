/*
 * Builds the timed actions that move, scale, turn, fade and animate a node. Each factory wraps a
 * begin function, which Tween::advance calls when the tween first runs; that reads the node's
 * state and returns the function applied at each step with the share of the way. Start values are
 * thus those of the moment the tween gets going, not of its making, and are read anew on a repeat.
 * Movements go through travel, which works with offsets from the start.
 */
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/anim/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

/// Thirty frames of 1/30 s must make a whole second, whatever the rounding.
constexpr double kTimeTolerance = 1e-6;

using Path = std::function<Vec2(float progress)>;

TweenPtr makeTween(double seconds, Tween::Begin begin) {
  return std::make_unique<Tween>(seconds, std::move(begin));
}

/// `pathFrom` gives the offsets along the way for a node that starts at a position.
TweenPtr travel(double seconds, std::function<Path(Vec2 start)> pathFrom) {
  return makeTween(seconds, [pathFrom = std::move(pathFrom)](Node& node) -> Tween::Apply {
    const Vec2 position = node.getPosition();
    return [&node, path = pathFrom(position), start = position, last = position](float progress) mutable {
      // Whatever else moved the node since the last step shifts the start as well, so two
      // movements at once add up. If something pushes the node by 3, the whole remaining path, its
      // end included, lies 3 further on.
      start += node.getPosition() - last;
      last = start + path(progress);
      node.setPosition(last);
    };
  });
}

Path line(Vec2 offset) {
  return [offset](float t) { return offset * t; };
}

Path curve(const BezierPath& offsets) {
  return [offsets](float t) {
    const float rest = 1 - t;
    // A cubic Bézier curve whose first point is the zero offset, so that term drops out; at t = 1
    // only the end remains.
    return 3 * rest * rest * t * offsets.control1 + 3 * rest * t * t * offsets.control2 +
           t * t * t * offsets.end;
  };
}

/// Through every point, with each end taken as its own neighbour.
Path spline(std::vector<Vec2> points) {
  return [points = std::move(points)](float t) {
    const int last = static_cast<int>(points.size()) - 1;
    // A single point is a place to stand on, and no points mean no offset; the segments below need
    // at least two.
    if (last <= 0) return points.empty() ? Vec2{} : points.front();
    const float along = t * static_cast<float>(last);
    // Four points make three segments: t = 0.5 is 1.5 along, so segment 1 at s = 0.5. The clamp
    // lets t = 1 end segment 2 at s = 1 instead of opening a fourth.
    const int segment = std::clamp(static_cast<int>(along), 0, last - 1);
    const float s = along - static_cast<float>(segment);
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    const Vec2 p0 = at(segment - 1);
    const Vec2 p1 = at(segment);
    const Vec2 p2 = at(segment + 1);
    const Vec2 p3 = at(segment + 2);
    return 0.5F * (2.0F * p1 + s * (p2 - p0) + s * s * (2.0F * p0 - 5.0F * p1 + 4.0F * p2 - p3) +
                   s * s * s * (3.0F * p1 - p0 - 3.0F * p2 + p3));
  };
}

Path hops(Vec2 offset, float height, int jumps) {
  return [=](float t) {
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0F);
    // A parabola that peaks at `height` in the middle of each jump: with two jumps, t = 0.25 gives
    // phase 0.5. At t = 1 the phase is 0 again, so the node lands exactly on the offset.
    return offset * t + Vec2{0, 4 * height * phase * (1 - phase)};
  };
}

Tween::Apply scaling(Node& node, Vec2 to) {
  return [&node, from = Vec2{node.getScaleX(), node.getScaleY()}, to](float t) {
    node.setScale(std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t));
  };
}

Tween::Apply turning(Node& node, float degrees) {
  return [&node, from = node.getRotation(), degrees](float t) { node.setRotation(from + degrees * t); };
}

uint8_t mixChannel(int from, int to, float t) {
  // An easing that overshoots can lead outside the range: from 0 to 255 at 1.1 gives about 281,
  // which would wrap round in a byte without the clamp.
  return static_cast<uint8_t>(std::clamp(std::lround(std::lerp(from, to, t)), 0L, 255L));
}

}  // namespace

// Runs one step and returns nothing while the tween goes on, or the unused part of `seconds` once
// it is done. An empty `elapsed_` means not yet begun.
std::optional<double> Tween::advance(Playback& playback, double seconds) {
  if (!elapsed_ && begin_) apply_ = begin_(playback.node);
  const double elapsed = elapsed_.value_or(0) + seconds;
  // Also true at once for a duration of 0, so the division below never meets it.
  const bool isDone = elapsed >= duration_ - kTimeTolerance;
  // Cleared at the end, so that the next call begins a fresh run.
  elapsed_ = isDone ? std::nullopt : std::optional(elapsed);

  if (apply_) {
    const float share = isDone ? 1 : static_cast<float>(elapsed / duration_);
    // The last step applies exactly 1, past the easing, so the target is met even by a curve such
    // as elasticOut that ends slightly off.
    apply_(easing_ && !isDone ? easing_(share) : share);
  }
  if (!isDone) return std::nullopt;
  // With a duration of 0.5 s, a step of 0.3 s that reaches 0.7 leaves 0.2. Finishing early within
  // the tolerance would give a negative rest, hence the lower bound.
  return std::clamp(elapsed - duration_, 0.0, seconds);
}

TweenPtr delay(double seconds) {
  // An empty begin function leaves nothing to apply, so only time passes.
  return makeTween(seconds, {});
}

TweenPtr tween(double seconds, Tween::Apply apply) {
  return makeTween(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

TweenPtr moveTo(double seconds, Vec2 position) {
  return travel(seconds, [position](Vec2 start) { return line(position - start); });
}

TweenPtr moveBy(double seconds, Vec2 offset) {
  return travel(seconds, [offset](Vec2) { return line(offset); });
}

TweenPtr bezierTo(double seconds, const BezierPath& path) {
  return travel(seconds, [path](Vec2 start) {
    return curve({path.control1 - start, path.control2 - start, path.end - start});
  });
}

TweenPtr bezierBy(double seconds, const BezierPath& offsets) {
  return travel(seconds, [offsets](Vec2) { return curve(offsets); });
}

TweenPtr catmullRomTo(double seconds, std::vector<Vec2> points) {
  return travel(seconds, [points = std::move(points)](Vec2 start) {
    std::vector<Vec2> offsets;
    offsets.reserve(points.size());
    // The points are positions, while travel wants offsets. The node's own place is not among
    // them, so the path starts at the first point and the node jumps there if it stands elsewhere.
    for (const Vec2 point : points) offsets.push_back(point - start);
    return spline(std::move(offsets));
  });
}

TweenPtr jumpTo(double seconds, Vec2 position, float height, int jumps) {
  return travel(seconds, [=](Vec2 start) { return hops(position - start, height, jumps); });
}

TweenPtr jumpBy(double seconds, Vec2 offset, float height, int jumps) {
  return travel(seconds, [=](Vec2) { return hops(offset, height, jumps); });
}

TweenPtr scaleTo(double seconds, float scale) {
  return scaleTo(seconds, scale, scale);
}

TweenPtr scaleTo(double seconds, float scaleX, float scaleY) {
  return makeTween(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

TweenPtr scaleBy(double seconds, float factor) {
  return makeTween(seconds, [factor](Node& node) {
    return scaling(node, Vec2{node.getScaleX(), node.getScaleY()} * factor);
  });
}

TweenPtr rotateTo(double seconds, float degrees) {
  return makeTween(seconds, [degrees](Node& node) {
    // The remainder lies between -180 and 180 and so takes the shorter way: from 350 to 10 degrees
    // it turns by 20 and ends at 370.
    return turning(node, std::remainder(degrees - node.getRotation(), 360.0F));
  });
}

TweenPtr rotateBy(double seconds, float degrees) {
  // Taken as given, so 720 degrees make two full turns.
  return makeTween(seconds, [degrees](Node& node) { return turning(node, degrees); });
}

TweenPtr fadeTo(double seconds, int opacity) {
  return makeTween(seconds, [opacity](Node& node) -> Tween::Apply {
    return [&node, from = node.getOpacity(), opacity](float t) {
      node.setOpacity(mixChannel(from, opacity, t));
    };
  });
}

TweenPtr fadeIn(double seconds) {
  return fadeTo(seconds, 255);
}

TweenPtr fadeOut(double seconds) {
  return fadeTo(seconds, 0);
}

TweenPtr tintTo(double seconds, Color color) {
  return makeTween(seconds, [color](Node& node) -> Tween::Apply {
    return [&node, from = node.getColor(), color](float t) {
      node.setColor(
          {mixChannel(from.r, color.r, t), mixChannel(from.g, color.g, t), mixChannel(from.b, color.b, t)});
    };
  });
}

TweenPtr blink(double seconds, int times) {
  return makeTween(seconds, [times](Node& node) -> Tween::Apply {
    return [&node, wasVisible = node.isVisible(), times](float t) {
      // Each cycle is hidden in its first half and shown in its second. The end restores the
      // visibility found at the start, so a hidden node stays hidden.
      node.setVisible(t >= 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.0F) >= 0.5F);
    };
  });
}

TweenPtr animate(std::shared_ptr<const FrameAnimation> animation) {
  const auto count = static_cast<int>(animation->frames.size());
  // Without frames there is no last index to clamp to below, and nothing to show.
  if (count == 0) return delay(0);
  return makeTween(animation->frameTime * count, [animation, count](Node& node) -> Tween::Apply {
    // The node must be a Sprite; the cast to a reference throws otherwise. `shown` starts at -1,
    // which no index equals, so the first frame is set in any case.
    return [&sprite = dynamic_cast<Sprite&>(node), animation, count, shown = -1](float t) mutable {
      // Of four frames, t = 0.6 picks index 2. At t = 1 the product is 4, one past the end, and
      // the clamp holds the last frame.
      const int index = std::clamp(static_cast<int>(t * static_cast<float>(count)), 0, count - 1);
      if (std::exchange(shown, index) != index) sprite.setSpriteFrame(animation->frames[index]);
    };
  });
}

TweenPtr ease(TweenPtr tween, Easing easing) {
  tween->setEasing(std::move(easing));
  return tween;
}

}  // namespace sg
