#include "app/views/AlertRootLayer.h"

#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/alert/AlertManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/st/STManager.h"
#include "app/uikit/alert/NormalAlertLayer.h"
#include "app/utils/AppBase.h"
#include "app/views/GuideRootLayer.h"
#include "app/views/LoadingRootLayer.h"

namespace sg {

AlertLayerBase* AlertRootLayer::addAlertLayer(NormalAlertConfig config) {
  return open<NormalAlertLayer>(std::move(config));
}

AlertLayerBase* AlertRootLayer::addAlertLayerWithConfig(AlertId id, const TextParams& params) {
  auto config = gMgr->getAlertManager().getAlertData(id, params);
  return config ? addAlertLayer(std::move(*config)) : nullptr;
}

AlertLayerBase* AlertRootLayer::showNetworkError(const std::string& errorMsg) {
  const ControllerBase& controller = getController();
  if (!controller.getNeedShowNetworkError() || controller.getDidShowWebView()) return nullptr;
  if (getAlertLayerWithId(AlertId::kNetworkError)) return nullptr;

  popAllAlertLayer();
  // What a closing popup set off may have run into the same trouble.
  if (getAlertLayerWithId(AlertId::kNetworkError)) return nullptr;
  controller.getGuideRootLayer()->removeGuideLayer();

  AlertLayerBase* popup = nullptr;
  if (auto config = gMgr->getAlertManager().getAlertData(AlertId::kNetworkError)) {
    config->needCloseBtn = config->enableBack = config->enableOutside = false;
    popup = addAlertLayer(std::move(*config));
    gXKSTMgr->stLENetworkError(errorMsg);
  }
  controller.getLoadingRootLayer()->hideLoading();
  gMgr->getLoginManager().closeConnect();
  return popup;
}

AlertRootLayer& alertRoot() {
  return *app->getController()->getAlertRootLayer();
}

}  // namespace sg
