#pragma once

#include "app/views/VipRootLayer.h"

namespace sg {

/// The tower of stages' own layer. The stages of this road are not drawn any more: it shows nothing.
class TowerRootLayer : public VipRootLayer {
 public:
  explicit TowerRootLayer(ControllerBase& controller) : VipRootLayer(controller, "TowerRootLayer") {}
};

}  // namespace sg
