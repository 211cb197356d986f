/*
 * Manages the touch listeners that a node owns, and builds two special kinds on top of them: one
 * that reports every phase to a single handler, and one that blocks touches and wheel turns over
 * the node's area.
 */
#include <utility>

#include "engine/scene/Node.h"

namespace sg {

TouchListener* Node::addTouchListener(TouchListener listener) {
  // Each listener has its own allocation, so the returned pointer stays valid while the vector
  // grows, until the listener is removed.
  return touchListeners_.emplace_back(std::make_shared<TouchListener>(std::move(listener))).get();
}

void Node::removeTouchListener(const TouchListener* listener) {
  std::erase_if(touchListeners_, [listener](const auto& held) { return held.get() == listener; });
}

TouchListener* Node::addNodeEventListener(std::function<bool(const NodeTouchEvent&)> handler, bool swallows) {
  // The four callbacks share one handler, so state it captures carries over from one phase to the
  // next.
  const auto sharedHandler = std::make_shared<decltype(handler)>(std::move(handler));
  const auto reportAs = [&sharedHandler](TouchPhase phase) {
    return [sharedHandler, phase](const Touch& touch) {
      return *sharedHandler && (*sharedHandler)({touch, phase});
    };
  };
  // A cancelled touch arrives as kEnded, so the handler needs no separate case to finish its work.
  return addTouchListener({.onBegan = reportAs(TouchPhase::kBegan),
                           .onMoved = reportAs(TouchPhase::kMoved),
                           .onEnded = reportAs(TouchPhase::kEnded),
                           .onCancelled = reportAs(TouchPhase::kEnded),
                           .swallows = swallows});
}

void Node::setBlock(bool isOn) {
  if (!isOn) {
    removeTouchListener(std::exchange(blockListener_, nullptr));
  } else if (!blockListener_) {
    // Evaluated at each touch, so the block follows the node as it moves, hides or shows.
    const auto covers = [this](Vec2 point) { return isRealVisible() && containsWorldPoint(point); };
    blockListener_ =
        addTouchListener({.onBegan = [covers](const Touch& touch) { return covers(touch.position); },
                          .onWheel = [covers](Vec2 position, Vec2) { return covers(position); }});
  }
}

void Node::setChildrenDisableTouch(bool isDisabled) {
  walk([isDisabled](Node& node) { node.disableTouch_ = isDisabled; });
}

}  // namespace sg
