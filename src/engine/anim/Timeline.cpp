/*
 * Turns keyframe text into poses and applies them to nodes. Parsing gives a Track, a Binding ties
 * it to one node and remembers that node's resting state, and showAt computes each pose from that
 * state and the time alone, so time may jump either way. Only the shift depends on what was shown
 * before. The action at play drives a shared timeline and leaves its last pose standing when it
 * ends.
 */
#include "engine/anim/Timeline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/scene/Sprite.h"
#include "engine/widgets/layout/Attributes.h"

namespace sg {
namespace {

std::optional<Easing> parseEasing(std::string_view name) {
  // Holds the earlier key's value until the next key is reached.
  if (name == "step") return [](float t) { return t < 1 ? 0.0F : 1.0F; };
  Easing found = easing::byName(name);
  // An unknown name gives an empty function, which must not get into a key, as calling it would
  // throw.
  return found ? std::optional(std::move(found)) : std::nullopt;
}

std::optional<std::string> parseFrame(std::string_view name) {
  return fmt::format("#{}", name);
}

/// "0:1 0.3:1.2:backOut", in the order of time.
template <class Value>
std::optional<Keyframes<Value>> parseKeys(std::string_view text, const Easing& usual,
                                          std::optional<Value> (*parseValue)(std::string_view)) {
  // One malformed word makes the whole text unreadable. In "0.3:1.2:backOut" the fields are time,
  // value and the easing of the way to this key; without a third field the usual easing holds.
  Keyframes<Value> keys;
  for (const std::string_view word : splitWords(text)) {
    const auto fields = splitWords(word, ':');
    if (fields.size() != 2 && fields.size() != 3) return std::nullopt;
    const auto time = parseFloat(fields[0]);
    const auto value = parseValue(fields[1]);
    const auto easing = fields.size() == 3 ? parseEasing(fields[2]) : usual;
    // Times may repeat but not fall, since nextKey searches by halving. Two keys at one time make
    // a jump, and the later of them wins.
    if (!time || !value || !easing || (!keys.empty() && *time < keys.back().time)) return std::nullopt;
    keys.push_back({*time, *value, *easing});
  }
  return keys;
}

/// The first key that is still to come.
template <class Value>
auto nextKey(const Keyframes<Value>& keys, float time) {
  // A key that lies ahead by no more than the tolerance already counts as reached.
  return std::ranges::upper_bound(keys, time + static_cast<float>(kTimeTolerance), {},
                                  &Keyframe<Value>::time);
}

template <class Value>
Value heldAt(const Keyframes<Value>& keys, float time) {
  const auto next = nextKey(keys, time);
  // Before the first key, that key's value holds already. The keys must not be empty, or this
  // would read past the end; callers check for that.
  return (next == keys.begin() ? next : next - 1)->value;
}

float valueAt(const Keyframes<float>& keys, float time, float withoutKeys) {
  if (keys.empty()) return withoutKeys;
  const auto next = nextKey(keys, time);
  if (next == keys.begin() || next == keys.end()) return heldAt(keys, time);
  const auto last = next - 1;
  // A key counted as reached may lie a hair ahead, hence the maximum. The divisor is positive, as
  // the next key is later than the last one reached. Keys "0:0 1:10" at 0.25 give a linear value
  // of 2.5.
  const float progress = std::max(time - last->time, 0.0F) / (next->time - last->time);
  return std::lerp(last->value, next->value, next->easing(progress));
}

class PlayTimeline final : public Action {
 public:
  PlayTimeline(std::shared_ptr<Timeline> timeline, bool loops, double start)
      : timeline_(std::move(timeline)), loops_(loops), elapsed_(start) {
    // Shows the starting pose when the action is made, not with its first step.
    timeline_->showAt(start);
  }

  std::optional<double> advance(Playback& /*playback*/, double seconds) override {
    const double length = timeline_->length();
    elapsed_ += seconds;
    // Without the check for a length, a timeline of 0 s would make fmod return NaN.
    if (loops_ && length > 0) elapsed_ = std::fmod(elapsed_, length);
    timeline_->showAt(std::min(elapsed_, length));
    if (loops_ || elapsed_ + kTimeTolerance < length) return std::nullopt;
    // Reports the time beyond the end, 0.25 s when 1.25 s have run of a length of 1 s, and rewinds
    // to 0, so that another run starts from the beginning. The tolerance may end it slightly
    // early, hence the maximum.
    return std::max(std::exchange(elapsed_, 0) - length, 0.0);
  }

 private:
  std::shared_ptr<Timeline> timeline_;
  bool loops_;
  double elapsed_;
};

}  // namespace

Track Track::read(Attributes& attributes, std::string_view prefix, const Easing& easing) {
  const auto nameOf = [prefix](std::string_view property) { return std::string(prefix).append(property); };
  // An "ease" of the element itself goes before the one handed in, and an easing on a single key
  // before both.
  const Easing usual = attributes.read(nameOf("ease"), parseEasing).value_or(easing);
  const auto keys = [&]<class Value>(std::string_view property,
                                     std::optional<Value> (*parse)(std::string_view)) {
    const auto parseAll = [&](std::string_view text) { return parseKeys(text, usual, parse); };
    // Absent or unreadable text gives no keys, and a property without keys is left alone by show.
    return attributes.read(nameOf(property), parseAll).value_or(Keyframes<Value>());
  };
  return {.x = keys("x", parseFloat),
          .y = keys("y", parseFloat),
          .rotation = keys("rotation", parseFloat),
          .scale = keys("scale", parseFloat),
          .scaleX = keys("scaleX", parseFloat),
          .scaleY = keys("scaleY", parseFloat),
          .opacity = keys("opacity", parseFloat),
          .visible = keys("visible", parseFlag),
          .frame = keys("frame", parseFrame)};
}

std::optional<float> Track::end() const {
  const auto endOf = [](const auto& keys) {
    return keys.empty() ? std::nullopt : std::optional(keys.back().time);
  };
  // An empty optional compares below each time, so the result is empty only when no property has
  // keys.
  return std::max({endOf(x), endOf(y), endOf(rotation), endOf(scale), endOf(scaleX), endOf(scaleY),
                   endOf(opacity), endOf(visible), endOf(frame)});
}

// Records the node as it is now, so it must already have its set-up look. The resting shift stays
// 0, which lets reset take back whatever offset is applied.
Timeline::Binding::Binding(Track track, Node& node, float delay)
    : track(std::move(track)),
      node(&node),
      delay(delay),
      rest{.scale = {node.getScaleX(), node.getScaleY()},
           .rotation = node.getRotation(),
           .opacity = node.getOpacity(),
           .isVisible = node.isVisible()} {
  if (const auto* sprite = dynamic_cast<Sprite*>(&node)) rest.frame = sprite->getSpriteFrame().source;
}

Timeline::Pose Timeline::Binding::poseAt(float seconds) const {
  const float time = seconds - delay;
  const Vec2 stretch{valueAt(track.scaleX, time, 1), valueAt(track.scaleY, time, 1)};
  return {.shift = {valueAt(track.x, time, 0), valueAt(track.y, time, 0)},
          .scale = rest.scale * stretch * valueAt(track.scale, time, 1),
          .rotation = rest.rotation + valueAt(track.rotation, time, 0),
          .opacity = static_cast<int>(std::lround(valueAt(track.opacity, time, 0))),
          .isVisible = !track.visible.empty() && heldAt(track.visible, time),
          .frame = track.frame.empty() ? "" : heldAt(track.frame, time)};
}

void Timeline::Binding::show(const Pose& pose) {
  Node* target = node.get();
  // The node may be gone while the timeline lives on; its binding then does nothing.
  if (!target) return;
  // Moves by the change only: from a shift of 10 to one of 15, the node goes 5 further from
  // wherever it is now. Several bindings on one node add up in this way, while for the other
  // properties the last one wins.
  target->setPosition(target->getPosition() + (pose.shift - std::exchange(shift, pose.shift)));
  if (!track.scale.empty() || !track.scaleX.empty()) target->setScaleX(pose.scale.x);
  if (!track.scale.empty() || !track.scaleY.empty()) target->setScaleY(pose.scale.y);
  if (!track.rotation.empty()) target->setRotation(pose.rotation);
  if (!track.opacity.empty()) target->setOpacity(pose.opacity);
  if (!track.visible.empty()) target->setVisible(pose.isVisible);
  auto* sprite = track.frame.empty() ? nullptr : dynamic_cast<Sprite*>(target);
  if (sprite && sprite->getSpriteFrame().source != pose.frame) sprite->setSpriteFrame(pose.frame);
}

// The length is read in the initialiser, before the body moves the track away.
Timeline::Timeline(Track track, Node& node) : length_(track.end().value_or(0)) {
  bindings_.emplace_back(std::move(track), node, 0);
}

Timeline::Timeline(Attributes& attributes, Node& root) {
  const Easing usual = attributes.read("ease", parseEasing).value_or(easing::linear);
  for (const Element& child : attributes.element().children) {
    if (child.tag == "track") {
      bind(child, root, usual);
    } else if (child.tag == "event") {
      Attributes event(child);
      const float time = event.number("at").value_or(0);
      events_.push_back({event.text("name").value_or(""), time});
      length_ = std::max<double>(length_, time);
    } else {
      child.complain("only tracks and events belong here");
    }
  }
  // Skeleton stops at the first event that is still to come, so order matters; events at the same
  // time keep the order of the file.
  std::ranges::stable_sort(events_, {}, &TimelineEvent::time);
  // A given length overrides the measured one. If it is longer, the last pose is held; if shorter,
  // playback stops before the later keys.
  length_ = attributes.number("length").value_or(length_);
}

void Timeline::bind(const Element& element, Node& root, const Easing& easing) {
  Attributes attributes(element);
  const Track track = Track::read(attributes, "", easing);
  const float delay = attributes.number("delay").value_or(0);
  // Counts the delay in: 0.5 s of delay and a last key at 1 s need 1.5 s. This holds even if no
  // node is found below.
  length_ = std::max<double>(length_, delay + track.end().value_or(0));
  for (const std::string_view name : attributes.words("of")) {
    // Each node found gets its own copy of the track; names without a node are passed over.
    if (Node* node = root.findViewByName(name)) bindings_.emplace_back(track, *node, delay);
  }
}

void Timeline::showAt(double seconds) {
  for (Binding& binding : bindings_) binding.show(binding.poseAt(static_cast<float>(seconds)));
}

void Timeline::reset() {
  for (Binding& binding : bindings_) binding.show(binding.rest);
}

ActionPtr play(std::shared_ptr<Timeline> timeline, bool loops, double start) {
  return std::make_unique<PlayTimeline>(std::move(timeline), loops, start);
}

}  // namespace sg
