/*
 * Keeps the fight mode that the scene was opened with, reloads the view once the transition has
 * ended, and enters the fight scene with its guide on.
 */
#include "app/controllers/StartController.h"

#include "app/views/start/StartRootLayer.h"

namespace sg {

StartController::StartController(const SceneParams& params) : fightMode_(params.fightMode) {
  setEnableAutoLogin(true);
}

std::shared_ptr<SceneRootLayer> StartController::initSceneRootLayer() {
  return create<StartRootLayer>(*this);
}

void StartController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  reloadView();
}

void StartController::gotoFightScene() {
  app->enterScene(SceneId::kFight, {.guide = true});
}

}  // namespace sg
