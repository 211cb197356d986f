/*
 * Plays named animations on a figure built from a layout document. The constructor builds the
 * nodes and binds a timeline to them for each animation; setAnimation chooses one, and update
 * moves its clock, shows the pose, then tells events and lastly completion. Listeners may replace
 * the animation or remove the skeleton, so the state is settled before they run and checked after
 * each event.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/widgets/layout/Attributes.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {

Skeleton::Skeleton(std::string_view name, float scale) : figureName_(name), figure_(addPart<Node>()) {
  figure_->setScale(scale);
  scheduleUpdate();
  if (name.empty()) return;

  const Element& root = gLayouts->document(fmt::format("spines/{}.json", name));
  // Nodes come first, in a pass of their own: a timeline looks up its nodes by name and records
  // their set-up pose when it is made.
  for (const Element& child : root.children) {
    if (child.tag != "animation") gLayouts->build(child, *figure_);
  }
  for (const Element& child : root.children) {
    if (child.tag != "animation") continue;
    Attributes attributes(child);
    // A repeated name replaces the earlier animation. A map keeps its elements in place, which
    // `animation_` relies on.
    animations_.insert_or_assign(attributes.text("name").value_or(""), Timeline(attributes, *figure_));
  }
}

void Skeleton::setAnimation(std::string_view name, bool loop) {
  const auto found = animations_.find(name);
  if (found == animations_.end()) return;
  // This clears `animationName_`, which `name` may be a view of, so only `found` is used from here
  // on.
  setToSetupPose();
  animationName_ = found->first;
  animation_ = &found->second;
  loops_ = loop;
  hasEnded_ = false;
  elapsed_ = 0;
  // Below 0, so that an event at time 0 is still told in the first update.
  toldUntil_ = -1;
  animation_->showAt(0);
}

void Skeleton::setToSetupPose() {
  if (animation_) animation_->reset();
  animation_ = nullptr;
  animationName_.clear();
}

void Skeleton::setFlippedX(bool isFlipped) {
  // The height's scale is the measure for both directions, so flipping twice the same way changes
  // nothing.
  figure_->setScaleX(isFlipped ? -figure_->getScaleY() : figure_->getScaleY());
}

void Skeleton::update(double seconds) {
  if (!animation_ || hasEnded_) return;
  const double length = animation_->length();
  elapsed_ += seconds * timeScale_;
  const bool completes = elapsed_ + kTimeTolerance >= length;
  const double reached = completes ? length : elapsed_;
  if (completes) {
    hasEnded_ = !loops_;
    // A loop of 1 s that reaches 1.3 goes on at 0.3. The maximum covers completion a hair early,
    // within the tolerance, where the difference is negative.
    elapsed_ = loops_ && length > 0 ? std::fmod(std::max(elapsed_ - length, 0.0), length) : length;
  }
  animation_->showAt(elapsed_);

  if (onEvent_ && !animation_->events().empty()) {
    if (!tellEvents(toldUntil_, reached)) return;
    // tellEvents also tells events up to the tolerance past its end, so the mark moves as far, or
    // such an event would be told twice.
    toldUntil_ = reached + kTimeTolerance;
    if (completes && loops_) {
      // The round has wrapped within this frame: the rest of the old one was told above, and now
      // comes the beginning of the new one.
      if (!tellEvents(-1, elapsed_)) return;
      toldUntil_ = elapsed_ + kTimeTolerance;
    }
  } else if (completes && loops_) {
    toldUntil_ = -1;
  }

  if (!completes) return;
  // Copies, since the listener may replace both itself and the animation.
  if (const auto listener = onComplete_) listener(std::string(animationName_));
}

bool Skeleton::tellEvents(double from, double until) {
  const WeakNode<Skeleton> self(this);
  const Timeline* playing = animation_;
  // Copies, since the listener may replace both itself and the animation.
  const auto listener = onEvent_;
  const std::string animation = animationName_;
  for (const TimelineEvent& event : playing->events()) {
    if (event.time <= from) continue;
    // Breaking off is right because the timeline keeps its events sorted.
    if (event.time > until + kTimeTolerance) break;
    listener(animation, event.name);
    // `self` is asked first, since after destruction no member may be read, nor the loop
    // continued.
    if (!self || self->getParent() == nullptr || animation_ != playing) return false;
  }
  return true;
}

NodePtr Skeleton::cloneSelf() const {
  auto copy = create<Skeleton>(figureName_, figure_->getScaleY());
  // The constructor got the upright scale; this carries over a flip.
  copy->figure_->setScaleX(figure_->getScaleX());
  copy->setTimeScale(timeScale_);
  copy->setAnimation(animationName_, loops_);
  return copy;
}

Skeleton* addSpine(Node* parent, const SpineOptions& options) {
  auto* skeleton = parent->add<Skeleton>(options.name, options.scale);
  skeleton->setPosition(options.mid ? parent->getContentSize().center() : options.pos);
  skeleton->setAnimation(options.anim, options.loop);
  return skeleton;
}

}  // namespace sg
