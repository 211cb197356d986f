#pragma once

#include <memory>

#include "app/controllers/ControllerBase.h"

namespace sg {

/// The hero scene's controller, on the older road. The back key goes back a scene.
class HeroController : public ControllerBase {
 public:
  HeroController();

  void backOnClicked() override;

 protected:
  std::shared_ptr<SceneRootLayer> initSceneRootLayer() override;
  void onEnterTransitionFinish() override;
};

}  // namespace sg
