/*
 * Runs the fight scene: builds its layer, stops the back key from leaving once the entry
 * transition has ended, and leads on to the home, previous or tower scene.
 */
#include "app/controllers/FightController.h"

#include "app/views/fight/FightRootLayer.h"

namespace sg {
namespace {

// A fight without a mode doesn't count as started from home, so it goes back a scene.
bool isStartedFromHome(std::optional<int> fightMode) {
  return fightMode && (*fightMode == 2 || *fightMode == 3);
}

}  // namespace

FightController::FightController(const SceneParams& params) : fightMode_(params.fightMode) {
  setEnableAutoLogin(true);
}

std::shared_ptr<SceneRootLayer> FightController::initSceneRootLayer() {
  return create<FightRootLayer>(*this);
}

void FightController::onEnterTransitionFinish() {
  // The base switches the back key on, so it must run before setEnableBack(false).
  VipControllerBase::onEnterTransitionFinish();
  // A press during the fight must not leave it.
  setEnableBack(false);
  reloadView();
}

void FightController::backOnClicked() {
  if (isStartedFromHome(fightMode_)) {
    app->enterScene(SceneId::kHome);
  } else {
    app->popScene();
  }
}

void FightController::refightOnClicked() {
  app->enterScene(SceneId::kTower, {.refight = true});
}

void FightController::nextGkOnClicked() {
  app->enterScene(SceneId::kTower, {.nextGk = true});
}

void FightController::handleDidResponseSelfInfo() {
  VipControllerBase::handleDidResponseSelfInfo();
  refreshVipInfo();
}

void FightController::handleDidResponseUserInfo(const UserInfoNotice& msg) {
  VipControllerBase::handleDidResponseUserInfo(msg);
  if (msg.isSelfInfo) refreshVipInfo();
}

}  // namespace sg
