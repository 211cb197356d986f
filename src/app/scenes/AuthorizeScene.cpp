/*
 * Runs the authorisation as soon as the entering transition ends: it asks the platform, has the
 * ticket verified and enters the login scene. Control comes back through two events, one with the
 * platform's result and one with the reply to the verification. A failure at either step shows the
 * buttons, and a click on the login button starts the round again.
 */
#include "app/scenes/AuthorizeScene.h"

#include <fmt/format.h>

#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/login/LoginManager.h"
#include "app/utils/AppBase.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/views/LoadingRootLayer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

/// How long an authorisation may take before the player is offered a way out.
constexpr double kPatience = 3;
constexpr double kLoadingDelay = 0.2;
constexpr int kPlatformAuthorization = 1;

constexpr int kPlatformNotReady = 3002;
constexpr int kPlatformUnreachable = 3003;

// Codes without a text of their own are shown as a number: 7 gives "授权失败(code=7)".
std::string failureToast(int code) {
  if (code == kPlatformNotReady) return "数据加载中，请稍后再点击登录";
  if (code == kPlatformUnreachable) return "网络异常，请确保手机网络通畅后，再点击登录";
  return fmt::format("授权失败(code={})", code);
}

}  // namespace

AuthorizeScene::AuthorizeScene() {
  setMusicName("");
}

void AuthorizeScene::init() {
  // The base makes the controller here, so this call has to come before the two settings on it.
  SceneBase::init();
  getController()->setNeedShowNetworkError(false);
  getController()->setEnableAutoLogin(false);

  Node* layout = addChild(loadLayout("ccs/app/authorize/scene_authorize"), -1);
  // Empty until now, and the handlers below use it without a check.
  background_.emplace(*layout->view("layer_loading_bg"));
  background_->setTips("登录授权中……");

  btnRelogin_ = layout->view<Button>("btn_relogin");
  btnRelogin_->setClickHandler([this] { reLoginOnClicked(); });
  btnCall_ = layout->view<Button>("btn_call");
  btnCall_->setClickHandler([] { gAppMiddleMgr->device_callService(); });
}

void AuthorizeScene::initEventListener() {
  SceneBase::initEventListener();
  regMsg(kMiddleAuthFinished, &AuthorizeScene::handleSdkAuthFinished);
  regMsg(kResponseSdkAuthLogin, &AuthorizeScene::handleResponseSdkAuthLogin);
}

void AuthorizeScene::onEnterTransitionFinish() {
  SceneBase::onEnterTransitionFinish();
  reLoginOnClicked();
}

void AuthorizeScene::reLoginOnClicked() {
  // The timer of an earlier try is an action of this button, so stopping the button's actions
  // cancels it.
  btnRelogin_->stopAllActions();
  btnRelogin_->setVisible(false);
  // Running out of patience only offers the buttons. The authorisation isn't cancelled, and a late
  // result is still handled.
  btnRelogin_->performWithDelay([this] { showButtons(); }, kPatience);
  background_->setTips("登录授权中……");
  gAppMiddleMgr->app_authorizeLoginWithType(kPlatformAuthorization);
}

void AuthorizeScene::handleSdkAuthFinished(const AuthResult& result) {
  const AuthTicket& data = result.data;
  // The code is tested before the login type, so a failed result never has its ticket sent on.
  if (result.code != NetCode::OK) {
    showFailure(fmt::format("登录授权失败({})", result.code));
    app->addToast(failureToast(result.code));
  } else if (static_cast<LoginType>(data.loginType) == LoginType::kPlatform) {
    background_->setTips("授权验签中……");
    gMgr->getLoginManager().authorizer().requestSdkAuthLogin({.authType = data.authType,
                                                              .ticket = data.ticket.value_or(""),
                                                              .platform = data.platform.value_or("")});
  } else {
    // Any login type but the platform's has no ticket to verify here; it is set to the device
    // login and goes straight on.
    Authorizer::setLoginType(LoginType::kDevice);
    showLoginScene();
  }
}

void AuthorizeScene::handleResponseSdkAuthLogin(const Reply<VerifiedAccount>& reply) {
  if (!reply.ok()) return showFailure(fmt::format("授权验签失败({})", reply.code));
  background_->setTips("授权成功");
  showLoginScene();
}

void AuthorizeScene::showFailure(const std::string& tips) {
  // Ends the wait of `reLoginOnClicked`, since the buttons are shown right now.
  btnRelogin_->stopAllActions();
  showButtons();
  background_->setTips(tips);
}

void AuthorizeScene::showButtons() {
  btnRelogin_->setVisible(true);
  btnCall_->setVisible(true);
}

void AuthorizeScene::showLoginScene() {
  // Remembers whether the scene was entered: after a success further calls do nothing, while after
  // a refusal the next call tries again.
  if (!loginSuccess_) loginSuccess_ = app->enterScene(SceneId::kLogin, {}, kNoTransition);
}

void AuthorizeScene::showAuthorizeLoading() {
  getController()->getLoadingRootLayer()->showLoading({.text = "授权登录中......",
                                                       .delayShowTime = kLoadingDelay,
                                                       .delayTime = kPatience,
                                                       .needBlock = true});
}

}  // namespace sg
