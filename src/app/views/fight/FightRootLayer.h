#pragma once

#include "app/views/SceneRootLayer.h"

namespace sg {

/// The fight scene's own layer. The fights of this road are not drawn any more: it shows nothing.
class FightRootLayer : public SceneRootLayer {
 public:
  using SceneRootLayer::SceneRootLayer;

  /// The player's VIP points or payments changed. This game has no VIP ranks to show.
  virtual void updateVipInfo();
};

}  // namespace sg
