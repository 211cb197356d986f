/*
 * Turns automatic reconnection on for the tower scene, builds its root layer, and reloads the view
 * only after the base class has handled the transition's end.
 */
#include "app/controllers/TowerController.h"

#include "app/utils/AppBase.h"
#include "app/views/tower/TowerRootLayer.h"

namespace sg {

TowerController::TowerController() {
  setEnableAutoLogin(true);
}

std::shared_ptr<SceneRootLayer> TowerController::initSceneRootLayer() {
  return create<TowerRootLayer>(*this);
}

void TowerController::onEnterTransitionFinish() {
  VipControllerBase::onEnterTransitionFinish();
  reloadView();
}

void TowerController::backOnClicked() {
  app->popScene();
}

}  // namespace sg
