#pragma once

#include "app/utils/MsgManager.h"

namespace sg {

class HomeMainLayer;

/// One job of the home screen. It lives as long as the screen, through which it reaches the layout and the
/// other parts, and hears the bus while the screen is on stage.
class HomePart : public MsgListener {
 public:
  explicit HomePart(HomeMainLayer& screen) : screen_(screen) {}
  virtual ~HomePart() = default;

  virtual void initEventListener() {}
  /// The screen is leaving: whatever the part has scheduled must not happen any more.
  virtual void stop() {}

 protected:
  HomeMainLayer& screen_;
};

}  // namespace sg
