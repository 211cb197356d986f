#pragma once

#include "app/views/SceneRootLayer.h"

namespace sg {

/// The tower of stages' own layer. The stages of this road are not drawn any more: it shows nothing.
class TowerRootLayer : public SceneRootLayer {
 public:
  using SceneRootLayer::SceneRootLayer;

  /// The player's VIP points or payments changed. This game has no VIP ranks to show.
  virtual void updateVipInfo();
};

}  // namespace sg
