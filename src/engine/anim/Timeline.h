#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Easing.h"
#include "engine/scene/Node.h"

namespace sg {

class Attributes;
struct Element;

/// Absorbs rounding, so that a key at 0.3 s is reached in the ninth frame and not the tenth.
inline constexpr double kTimeTolerance = 1e-5;

template <class Value>
struct Keyframe {
  float time;
  Value value;
  /// Shapes the way from the key before to this one.
  Easing easing;
};

template <class Value>
using Keyframes = std::vector<Keyframe<Value>>;

/// The keys of one node's properties.
struct Track {
  Keyframes<float> x, y, rotation, scale, scaleX, scaleY, opacity;
  Keyframes<bool> visible;
  Keyframes<std::string> frame;

  /// Reads the attributes that are named `prefix` and a property.
  static Track read(Attributes& attributes, std::string_view prefix = {},
                    const Easing& easing = easing::linear);
  /// The time of the last key; none without keys.
  std::optional<float> end() const;
};

/// A named moment of a timeline, for code to act on, such as the blow of a swing.
struct TimelineEvent {
  std::string name;
  float time;
};

/// Tracks bound to their nodes. What the nodes are like when they are bound is the pose that keys build on.
class Timeline {
 public:
  /// One track on one node.
  Timeline(Track track, Node& node);
  /// The `track`s of a `timeline` or `animation` element, on the nodes of those names below `root`, and its
  /// `event`s.
  Timeline(Attributes& attributes, Node& root);

  double length() const { return length_; }
  /// In the order of their times.
  const std::vector<TimelineEvent>& events() const { return events_; }
  void showAt(double seconds);
  /// Puts back everything that the tracks change.
  void reset();

 private:
  struct Pose {
    Vec2 shift{0, 0};
    Vec2 scale;
    float rotation;
    int opacity;
    bool isVisible;
    std::string frame;
  };

  struct Binding {
    Binding(Track track, Node& node, float delay);
    Pose poseAt(float seconds) const;
    /// Sets only the properties that the track has keys for.
    void show(const Pose& pose);

    Track track;
    WeakNode<> node;
    float delay;
    Pose rest;
    /// The position is changed by differences, so that the layout may move the node meanwhile.
    Vec2 shift{0, 0};
  };

  void bind(const Element& element, Node& root, const Easing& easing);

  std::vector<Binding> bindings_;
  std::vector<TimelineEvent> events_;
  double length_ = 0;
};

/// Runs through a timeline from `start` seconds, once or for ever.
ActionPtr play(std::shared_ptr<Timeline> timeline, bool loops, double start = 0);

}  // namespace sg
