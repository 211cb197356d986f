#include "app/controllers/FightController.h"

#include "app/controllers/VipEvents.h"
#include "app/views/fight/FightRootLayer.h"

namespace sg {
namespace {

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

void FightController::initEventListener() {
  ControllerBase::initEventListener();
  regMsg(kOnPublishVipPointChange, &FightController::onPublishVipPointChange);
  regMsg(kResponseGetPayRecord, &FightController::handlePayRecord);
}

void FightController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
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
  ControllerBase::handleDidResponseSelfInfo();
  refreshVipInfo();
}

void FightController::handleDidResponseUserInfo(const UserInfoNotice& msg) {
  ControllerBase::handleDidResponseUserInfo(msg);
  if (msg.isSelfInfo) refreshVipInfo();
}

void FightController::onPublishVipPointChange() {
  refreshVipInfo();
}

void FightController::handlePayRecord() {
  refreshVipInfo();
}

void FightController::refreshVipInfo() {
  if (auto* root = dynamic_cast<FightRootLayer*>(getSceneRootLayer())) root->updateVipInfo();
  reloadView();
}

}  // namespace sg
