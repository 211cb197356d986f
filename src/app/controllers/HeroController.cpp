/*
 * Builds the hero scene's layer, reloads it after the base has finished the entry transition, and
 * goes back a scene on the back key.
 */
#include "app/controllers/HeroController.h"

#include "app/utils/AppBase.h"
#include "app/views/hero/HeroRootLayer.h"

namespace sg {

HeroController::HeroController() {
  setEnableAutoLogin(true);
}

std::shared_ptr<SceneRootLayer> HeroController::initSceneRootLayer() {
  return create<HeroRootLayer>(*this);
}

void HeroController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  reloadView();
}

void HeroController::backOnClicked() {
  app->popScene();
}

}  // namespace sg
