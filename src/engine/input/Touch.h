#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace sg {

/// The finger, in scene coordinates.
struct Touch {
  Vec2 position{0, 0};
  /// Where the event before this one found it; at the beginning, `position`.
  Vec2 previous{0, 0};
  Vec2 start{0, 0};

  Vec2 delta() const { return position - previous; }
};

/// Listeners are asked in drawing order, front first, wherever the touch is and whether or not their node is
/// visible: the hit test is the listener's own. Any callback may be left out.
struct TouchListener {
  /// True claims the touch: the listener then gets its moves and its end.
  std::function<bool(const Touch&)> onBegan;
  std::function<void(const Touch&)> onMoved;
  std::function<void(const Touch&)> onEnded;
  std::function<void(const Touch&)> onCancelled;
  /// The mouse wheel at a point; y is above 0 for notches away from the player. True uses the turn up.
  std::function<bool(Vec2 position, Vec2 notches)> onWheel;
  /// Whether a claimed touch is hidden from the listeners behind. It is read after `onBegan`.
  bool swallows = true;
};

enum class TouchPhase { kBegan, kMoved, kEnded };

/// What the one handler of `Node::addNodeEventListener` receives. A cancelled touch is reported as ended.
struct NodeTouchEvent : Touch {
  TouchPhase phase = TouchPhase::kBegan;
};

enum class Key { kBack, kEnter, kBackspace, kDelete, kLeft, kRight, kUp, kDown, kHome, kEnd };

/// Told of a released key; true hides it from the listeners behind.
using KeyListener = std::function<bool(Key)>;

}  // namespace sg
