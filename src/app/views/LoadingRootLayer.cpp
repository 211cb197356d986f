/*
 * Keeps at most one loading overlay on screen and fills it from presets of text, delays and
 * time-out handlers. The presets all end in showLoading, which creates an overlay when none is up
 * and otherwise passes the new options to the one there. loadingLayer_ is a plain pointer that
 * only didCloseAlertLayer clears, so it stays set from the call of hide until the overlay reports
 * that it has closed.
 */
#include "app/views/LoadingRootLayer.h"

#include "app/configs/BuildConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/utils/AppBase.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/views/AlertRootLayer.h"
#include "engine/scene/Label.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {

void LoadingRootLayer::init() {
  LayerBase::init();
  // A release build stops here, so it neither loads the version layout nor has a "labVersion" to
  // fill.
  if (kIsRelease) return;
  addChild(loadLayout("ccs/app/public/layer_version"), 1);
  view<Label>("labVersion")->setString("版本：" + gAppMiddleMgr->getVersion());
}

void LoadingRootLayer::showLoading(const LoadingOptions& options) {
  if (!loadingLayer_) {
    loadingLayer_ = add<LoadingLayer>();
    // The overlay reports its closing to this target. Without it, loadingLayer_ would go on
    // pointing at an overlay that is gone.
    loadingLayer_->setAlertTarget(this);
    loadingLayer_->show(options.delayShowTime);
  }
  // Runs for a new overlay and for one already up, whereas show runs once, when the overlay is
  // created.
  loadingLayer_->reset(options);
}

void LoadingRootLayer::hideLoading() {
  if (loadingLayer_) loadingLayer_->hide();
}

bool LoadingRootLayer::backKeyOnClicked() {
  if (!loadingLayer_) return false;
  loadingLayer_->backKeyOnClicked();
  return true;
}

void LoadingRootLayer::didCloseAlertLayer(AlertLayerBase& alert) {
  // Compared by address, so that the closing of another alert leaves the pointer alone.
  if (&alert == loadingLayer_) loadingLayer_ = nullptr;
}

std::function<void(LoadingLayer&)> LoadingRootLayer::failWith(std::string reason) {
  // The closure owns its copy of the reason, because it runs long after the caller's string has
  // gone.
  return [this, reason = std::move(reason)](LoadingLayer& overlay) {
    controller_.getAlertRootLayer()->showNetworkError(reason);
    overlay.hide();
  };
}

void LoadingRootLayer::showLoginAgain() {
  showLoading({.text = "正在登录...",
               .delayShowTime = 0.2,
               .delayTime = 15,
               .callBack = failWith("重新连接超时"),
               .needBlock = true});
}

void LoadingRootLayer::showSwitchAccount() {
  showLoading(
      {.text = "切换账号中...", .delayTime = 15, .callBack = failWith("登录超时"), .needBlock = true});
}

void LoadingRootLayer::showPayLoading() {
  showLoading(
      {.text = "正在支付...", .delayTime = gAppMiddleMgr->app_isAppStore() ? 15 : 2, .needBlock = true});
}

void LoadingRootLayer::showRestoreLoading() {
  showLoading({.text = "正在回到牌局...", .delayTime = 30, .needBlock = true});
}

void LoadingRootLayer::showCheckVersionLoading(std::function<void()> onTimeout) {
  const auto giveUp = [onTimeout = std::move(onTimeout)](LoadingLayer& overlay) {
    overlay.hide();
    // An empty onTimeout is allowed; the time-out then only hides the overlay.
    if (onTimeout) onTimeout();
  };
  showLoading({.text = "正在检查版本更新...", .delayTime = 15, .callBack = giveUp, .needBlock = true});
}

void LoadingRootLayer::showGetingActivityInfoLoading() {
  showLoading({.text = "正在获取活动信息中..."});
}

void LoadingRootLayer::showNetworkLoading(std::string text, double delayShowTime) {
  showLoading({.text = std::move(text), .delayShowTime = delayShowTime, .delayTime = 10, .needBlock = true});
}

LoadingRootLayer& loadingRoot() {
  return *app->getController()->getLoadingRootLayer();
}

}  // namespace sg
