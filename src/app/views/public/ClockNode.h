#pragma once

#include "app/uikit/ViewBase.h"

namespace sg {

class Sprite;

/// A clock face whose hands go round for ever: the second hand every 4 s, the minute hand every 48 s.
class ClockNode : public NodeBase {
 public:
  ClockNode();

  /// Starts both hands again from where they stand.
  void resetSpeed();

  Sprite* getMinSprite() const { return minSprite_; }
  Sprite* getSecSprite() const { return secSprite_; }

 private:
  void init() override;

  Sprite* minSprite_ = nullptr;
  Sprite* secSprite_ = nullptr;
};

}  // namespace sg
