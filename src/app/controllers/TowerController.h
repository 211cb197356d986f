#pragma once

#include <memory>

#include "app/controllers/VipControllerBase.h"

namespace sg {

/// The controller of the tower of stages, on the older road. The back key goes back a scene.
class TowerController : public VipControllerBase {
 public:
  TowerController();

  void backOnClicked() override;

 protected:
  std::shared_ptr<SceneRootLayer> initSceneRootLayer() override;
  void onEnterTransitionFinish() override;
};

}  // namespace sg
