#pragma once

#include "app/controllers/ControllerBase.h"
#include "app/utils/AppBase.h"

namespace sg {

/// The controller of the home scene.
class HomeController : public ControllerBase {
 public:
  explicit HomeController(SceneParams params);

  void backOnClicked() override;

 private:
  // TODO(#8): createSceneRootLayer() with the HomeRootLayer, the start-up chain and the reward replies.
  void onEnterTransitionFinish() override;

  SceneParams params_;
};

}  // namespace sg
