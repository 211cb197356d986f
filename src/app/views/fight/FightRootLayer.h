#pragma once

#include "app/views/VipRootLayer.h"

namespace sg {

/// The fight scene's own layer. The fights of this road are not drawn any more: it shows nothing.
class FightRootLayer : public VipRootLayer {
 public:
  explicit FightRootLayer(ControllerBase& controller) : VipRootLayer(controller, "FightRootLayer") {}
};

}  // namespace sg
