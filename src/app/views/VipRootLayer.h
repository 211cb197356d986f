#pragma once

#include <string_view>

#include "app/views/SceneRootLayer.h"

namespace sg {

/// The root layer of a scene that shows the player's VIP rank. This game has no VIP ranks to show, so it only
/// notes that it was asked.
class VipRootLayer : public SceneRootLayer {
 public:
  /// `name` is the layer's own, for the log.
  VipRootLayer(ControllerBase& controller, std::string_view name) : SceneRootLayer(controller), name_(name) {}

  /// The player's VIP points or payments changed.
  virtual void updateVipInfo();

 private:
  std::string_view name_;
};

}  // namespace sg
