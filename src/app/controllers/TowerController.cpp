#include "app/controllers/TowerController.h"

#include "app/controllers/VipEvents.h"
#include "app/utils/AppBase.h"
#include "app/views/tower/TowerRootLayer.h"

namespace sg {

TowerController::TowerController() {
  setEnableAutoLogin(true);
}

std::shared_ptr<SceneRootLayer> TowerController::initSceneRootLayer() {
  return create<TowerRootLayer>(*this);
}

void TowerController::initEventListener() {
  ControllerBase::initEventListener();
  regMsg(kOnPublishVipPointChange, &TowerController::onPublishVipPointChange);
  regMsg(kResponseGetPayRecord, &TowerController::handlePayRecord);
}

void TowerController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  reloadView();
}

void TowerController::backOnClicked() {
  app->popScene();
}

void TowerController::onPublishVipPointChange() {
  refreshVipInfo();
}

void TowerController::handlePayRecord() {
  refreshVipInfo();
}

void TowerController::refreshVipInfo() {
  if (auto* root = dynamic_cast<TowerRootLayer*>(getSceneRootLayer())) root->updateVipInfo();
  reloadView();
}

}  // namespace sg
