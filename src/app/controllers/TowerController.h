#pragma once

#include <memory>

#include "app/controllers/ControllerBase.h"

namespace sg {

/// The controller of the tower of stages, on the older road. The back key goes back a scene.
class TowerController : public ControllerBase {
 public:
  TowerController();

  void backOnClicked() override;

 protected:
  std::shared_ptr<SceneRootLayer> initSceneRootLayer() override;
  void initEventListener() override;
  void onEnterTransitionFinish() override;

 private:
  void onPublishVipPointChange();
  void handlePayRecord();
  void refreshVipInfo();
};

}  // namespace sg
