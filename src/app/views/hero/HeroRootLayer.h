#pragma once

#include "app/views/SceneRootLayer.h"

namespace sg {

/// The hero scene's own layer. The heroes of this road are not drawn any more: it shows nothing.
class HeroRootLayer : public SceneRootLayer {
 public:
  using SceneRootLayer::SceneRootLayer;
};

}  // namespace sg
