/*
 * Carries nodes through entering, arriving, starting to exit, leaving and cleanup, and ties their
 * actions to that cycle. The flags isRunning_, hasArrived_ and isLeaving_ record the stage, so
 * entering, arriving or leaving twice has no second effect. Each of these steps goes to the nodes
 * below through passDown before announce calls the node's own method and then its observers.
 * Actions started while the node isn't running wait in actions_ or update_ until enter hands them
 * to the director's runner.
 */
#include <algorithm>
#include <utility>

#include "engine/anim/ActionRunner.h"
#include "engine/anim/Actions.h"
#include "engine/base/Diagnostics.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace sg {
namespace {

bool isStopped(const std::shared_ptr<RunningAction>& running) {
  return running->playback.isStopped;
}

}  // namespace

// Any callback may add or remove nodes, this one too, so each step checks that it is still due.

void Node::enter() {
  if (isRunning_ || (parent_ && !parent_->isRunning_)) return;
  isRunning_ = true;
  isLeaving_ = false;
  resumeActions();
  noticeScreenSize();
  passDown(&Node::enter);
  // A callback further down may have made this node leave, in which case its exit has been
  // announced and an enter must not follow.
  if (isRunning_) announce(NodeEvent::kEnter, &Node::onEnter);
}

void Node::finishEnterTransition() {
  if (!isRunning_ || isLeaving_ || std::exchange(hasArrived_, true)) return;
  passDown(&Node::finishEnterTransition);
  if (isRunning_) announce(NodeEvent::kEnterTransitionFinish, &Node::onEnterTransitionFinish);
}

void Node::startExitTransition() {
  if (!isRunning_ || std::exchange(isLeaving_, true)) return;
  passDown(&Node::startExitTransition);
  announce(NodeEvent::kExitTransitionStart, &Node::onExitTransitionStart);
}

void Node::leave() {
  // Does nothing if the exit has already begun; otherwise observers still hear of the exit's start
  // before the exit itself.
  startExitTransition();
  if (!std::exchange(isRunning_, false)) return;
  hasArrived_ = false;
  passDown(&Node::leave);
  announce(NodeEvent::kExit, &Node::onExit);
}

void Node::cleanup() {
  passDown(&Node::cleanup);
  announce(NodeEvent::kCleanup, &Node::onCleanup);
  // Comes last so that actions started by a cleanup callback are stopped too.
  stopAllActions();
}

void Node::noticeScreenSize() {
  const Size screenSize = gDirector->getVisibleSize();
  // The new size is stored before the comparison, so one change gives one call. A node that was
  // outside the running tree during a resize catches up when it enters.
  if (std::exchange(knownScreenSize_, screenSize) != screenSize) guarded([this] { onScreenResize(); });
}

void Node::followScreenSize() {
  noticeScreenSize();
  passDown(&Node::followScreenSize);
}

void Node::passDown(void (Node::*step)()) {
  for (const auto& node : snapshotBelow()) {
    // An earlier callback may have taken this node out or moved it elsewhere since the snapshot.
    if (node->parent_ == this) (node.get()->*step)();
  }
}

void Node::announce(NodeEvent event, void (Node::*method)()) {
  guarded([&] { (this->*method)(); });
  // Iterates over a copy because a callback may add observers, which would invalidate the
  // iterators. New ones are first called at the next event.
  for (const auto& [observed, callback] : std::vector(observers_)) {
    if (observed == event) guarded(callback);
  }
}

void Node::onNodeEvent(NodeEvent event, std::function<void()> callback) {
  observers_.emplace_back(event, std::move(callback));
}

std::shared_ptr<RunningAction> Node::start(ActionPtr action, std::optional<int> tag) {
  auto running = std::make_shared<RunningAction>(RunningAction{std::move(action), Playback{*this}, tag});
  if (isRunning_) gDirector->actions().add(running);
  return running;
}

void Node::resumeActions() {
  if (update_) gDirector->actions().add(update_);
  for (const auto& running : actions_) gDirector->actions().add(running);
}

ActionHandle Node::runAction(ActionPtr action, std::optional<int> tag) {
  // Stopped actions stay in the list until this sweep, which is why getNumberOfRunningActions
  // subtracts them.
  std::erase_if(actions_, isStopped);
  return ActionHandle(actions_.emplace_back(start(std::move(action), tag)));
}

void Node::stopAllActions() {
  for (const auto& running : std::exchange(actions_, {})) running->playback.isStopped = true;
}

void Node::stopActionByTag(int tag) {
  for (const auto& running : actions_) {
    if (running->tag == tag) running->playback.isStopped = true;
  }
}

size_t Node::getNumberOfRunningActions() const {
  return actions_.size() - std::ranges::count_if(actions_, isStopped);
}

ActionHandle Node::schedule(std::function<void()> callback, double interval) {
  return runAction(repeatForever(sequence(delay(interval), call(std::move(callback)))));
}

ActionHandle Node::performWithDelay(std::function<void()> callback, double delay) {
  return runAction(sequence(sg::delay(delay), call(std::move(callback))));
}

void Node::scaleAndReverse() {
  stopAllActions();
  // A pulse cut off midway would otherwise leave the node at some scale between 1 and 1.5 as the
  // start of the next one.
  setScale(1);
  runAction(sequence(scaleTo(0.1, 1.5), scaleTo(0.2, 1)));
}

void Node::forSubtree(const std::function<void(Node&)>& visit) {
  visit(*this);
  for (const auto& node : snapshotBelow()) node->forSubtree(visit);
}

// The node itself changes as well, since forSubtree visits it before those below; the same holds
// for the three methods that follow.
void Node::setChildrenColor(Color color) {
  forSubtree([color](Node& node) { node.setColor(color); });
}

void Node::tintChildrenToColor(double seconds, Color color) {
  forSubtree([seconds, color](Node& node) { node.runAction(tintTo(seconds, color)); });
}

void Node::setChildrenOpacity(int opacity) {
  forSubtree([opacity](Node& node) { node.setOpacity(opacity); });
}

void Node::fadeChildrenToOpacity(double seconds, int opacity) {
  forSubtree([seconds, opacity](Node& node) { node.runAction(fadeTo(seconds, opacity)); });
}

void Node::scheduleUpdate() {
  // Kept apart from actions_, so stopAllActions leaves the frame update going and only
  // unscheduleUpdate ends it.
  if (!update_) update_ = start(everyFrame([this](double seconds) { update(seconds); }), {});
}

void Node::unscheduleUpdate() {
  if (update_) std::exchange(update_, nullptr)->playback.isStopped = true;
}

}  // namespace sg
