#pragma once

#include "app/views/SceneRootLayer.h"

namespace sg {

/// The start scene's own layer, from which the first fight was entered. It shows nothing any more.
class StartRootLayer : public SceneRootLayer {
 public:
  using SceneRootLayer::SceneRootLayer;
};

}  // namespace sg
