/*
 * Gives a scene its controller, its music and the measure of its stay. `init` makes the controller
 * through the virtual `initController`, and the overlay methods reach through it, so they need
 * `init` to have run. Both authorisation events end in the same choice of the next scene.
 */
#include "app/scenes/SceneBase.h"

#include "app/configs/UmengConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/utils/AppBase.h"
#include "app/utils/AssetNames.h"
#include "app/utils/AudioManager.h"
#include "app/utils/Log.h"
#include "app/utils/OnlineParamManager.h"
#include "app/views/LoadingRootLayer.h"
#include "app/views/ToastRootLayer.h"
#include "engine/base/Clock.h"

namespace sg {

// A derived scene replaces this default in its constructor, in time for `onEnter` to play it.
SceneBase::SceneBase() : musicName_(audioFile("back_music/hall")) {}

void SceneBase::init() {
  app->checkIsSameDay();
  controller_ = addChild(initController());
}

std::shared_ptr<ControllerBase> SceneBase::initController() {
  // A scene that names no controller still gets a plain one, so the overlays work there too.
  return create<ControllerBase>();
}

void SceneBase::initEventListener() {
  regMsg(kAuthFinished, &SceneBase::handleAuthorizeFinished);
  regMsg(kAuthSwitchAccountFinished, &SceneBase::handleAuthorizeSwitchAccountFinished);
}

void SceneBase::onEnter() {
  // Taken anew at each entry, so `onExit` measures the latest stay alone: in at 500 and out at 560
  // gives 60.
  stTime_ = gClock->now();
  gAudioMgr->playBackgroundMusic(musicName_);
}

void SceneBase::onExit() {
  stSceneDuration(gClock->now() - stTime_);
}

void SceneBase::showLoading(const LoadingOptions& options) {
  controller_->getLoadingRootLayer()->showLoading(options);
}

void SceneBase::hideLoading() {
  controller_->getLoadingRootLayer()->hideLoading();
}

void SceneBase::addToast(const std::string& text, std::optional<double> seconds) {
  controller_->getToastRootLayer()->addToast(text, seconds);
}

void SceneBase::handleAuthorizeFinished(const Reply<>& reply) {
  print_app("SceneBase:handleAuthorizeFinished");
  followAuthorization(reply);
}

void SceneBase::handleAuthorizeSwitchAccountFinished(const Reply<>& reply) {
  print_app("SceneBase:handleAuthorizeSwitchAccountFinished");
  followAuthorization(reply);
}

void SceneBase::followAuthorization(const Reply<>& reply) {
  if (reply.ok()) {
    app->enterScene(SceneId::kLogin, {}, kNoTransition);
    return;
  }
  // The toast promises single play only while the online parameter allows it.
  app->enterScene(SceneId::kHome, {.toast = gParamsManager->getBoolValue(kConfigSingleOpen)
                                                ? "当前未登录账号,只能进行单机游戏"
                                                : "当前未登录账号"});
}

}  // namespace sg
