#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace sg {

class Sprite;

/// The tutorial's pointing hand. Its position is the tip of the finger.
class GuideHand : public Node {
 public:
  GuideHand();

  /// Presses at `from` and slides to `to`: once when `done` is given, otherwise over and over.
  void runGuideAction(Vec2 from, Vec2 to, std::function<void()> done = {});

 private:
  Sprite* hand_;
};

}  // namespace sg
