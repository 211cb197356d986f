#include "app/controllers/HomeController.h"

#include <fmt/format.h>

#include "app/views/AlertRootLayer.h"
#include "app/views/GuideRootLayer.h"
#include "app/views/SceneRootLayer.h"
#include "app/views/ToastRootLayer.h"

namespace sg {

HomeController::HomeController(SceneParams params) : params_(std::move(params)) {
  setEnableAutoLogin(true);
}

void HomeController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  if (params_.toast) {
    getToastRootLayer()->addToast(*params_.toast);
  } else if (params_.failedCode) {
    getAlertRootLayer()->showNetworkError(fmt::format("其它界面:{}", *params_.failedCode));
  }
}

void HomeController::backOnClicked() {
  if (getGuideRootLayer()->getGuideLayer() || getSceneRootLayer()->backOnClicked()) return;
  getAlertRootLayer()->showExit();
}

}  // namespace sg
