/*
 * Runs a login on two tracks that meet: a timed first step of the progress bar, and a chain of
 * server replies that starts when the transition into the scene has ended. Reply outcomes pass
 * through reportStatus, which stores the latest until finishFirstStep opens the gate and acts on
 * it at once afterwards. A time-out, a failed HTTP request or a network change skips the gate and
 * goes straight to didLoginFailed. The delayed calls share one set of actions, so each turning
 * point stops the old ones before it schedules its own.
 */
#include "app/controllers/LoginController.h"

#include <utility>

#include <fmt/format.h>

#include "app/configs/EventConfig.h"
#include "app/configs/UmengConfig.h"
#include "app/controllers/protocals/ConnectProtocal.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/login/LoginManager.h"
#include "app/models/st/STManager.h"
#include "app/models/user/CloudCopy.h"
#include "app/network/NetEvents.h"
#include "app/network/SocketClient.h"
#include "app/utils/AppBase.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/login/LoginSceneRootLayer.h"
#include "engine/base/Clock.h"
#include "launch/configs/LaunchGlobals.h"

namespace sg {
namespace {

constexpr StoreKey<bool> kIsAgreePrivacyPolicy{"isAgreePrivacyPolicy"};

constexpr double kLoginTimeout = 10;
constexpr double kFirstStepTime = 0.5;
constexpr double kLastStepTime = 0.6;
// 0.6 + 0.01 = 0.61 seconds, so the bar is full just before the scene changes.
constexpr double kHomeDelay = kLastStepTime + 0.01;
constexpr double kFirstStepProgress = 0.25;
constexpr double kWaitingProgress = 0.9;

// Failures that no server reports.
constexpr int kTimedOut = -2;
constexpr int kHttpFailed = -6;
constexpr int kNetworkChanged = -7;

}  // namespace

LoginController::LoginController() {
  // With this off, ConnectProtocal::autoConnectAgain refuses with a reason, so a lost socket
  // brings the error popup instead of a silent new attempt.
  setEnableAutoLogin(false);
}

bool LoginController::isNeedAgreePrivacyPolicy() {
  return gParamsManager->getBoolValue(kConfigPrivacyPolicyOpen) && !getValue(kIsAgreePrivacyPolicy);
}

std::shared_ptr<SceneRootLayer> LoginController::initSceneRootLayer() {
  auto screen = create<LoginSceneRootLayer>(*this);
  screen_ = screen.get();
  return screen;
}

void LoginController::init() {
  ControllerBase::init();
  screen_->setProgressValueTo(kFirstStepProgress, kFirstStepTime);
  performWithDelay([this] { finishFirstStep(); }, kFirstStepTime);
}

void LoginController::initEventListener() {
  ControllerBase::initEventListener();
  // Success of these two replies only moves the chain on, so only their failures count as an
  // outcome. The fetch-data reply below ends the chain and is reported either way.
  const auto reportFailure = [this](const auto& reply) {
    if (!reply.ok()) reportStatus(reply.code);
  };
  regMsg(kResponseAuth, [this](const Reply<AuthGrant>& reply) { handleResponseAuth(reply.code); });
  regMsg(kResponseSwitch, reportFailure);
  regMsg(kResponseDownload, reportFailure);
  regMsg(kResponseFetchData, [this](const Reply<>& reply) { reportStatus(reply.code); });
}

void LoginController::handleHttpRequestFail() {
  didLoginFailed(kHttpFailed);
}

void LoginController::handleNetworkChange() {
  didLoginFailed(kNetworkChanged);
}

void LoginController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  loginStartTime_ = gClock->steadyTime();
  gMgr->getLoginManager().connectGateServer();
}

void LoginController::onExitTransitionStart() {
  ControllerBase::onExitTransitionStart();
  stopAllActions();
  gXKSTMgr->stLELoadingTime(fmt::format("{:.2f}", gClock->steadyTime() - loginStartTime_));
}

// An outcome that came early is acted on here. Otherwise the bar creeps to 0.9 over the rest of
// the time allowed, 10 - 0.5 = 9.5 seconds, and then the login fails with kTimedOut.
void LoginController::finishFirstStep() {
  stopAllActions();
  isFirstStepOver_ = true;
  if (loginStatus_) return reportStatus(*loginStatus_);

  constexpr double kWait = kLoginTimeout - kFirstStepTime;
  screen_->setProgressValueTo(kWaitingProgress, kWait);
  performWithDelay([this] { didLoginFailed(kTimedOut); }, kWait);
}

void LoginController::handleResponseAuth(int code) {
  if (code == NetCode::OK) return;
  // Must be set before reportStatus, which may open the popup at once, and didLoginFailed picks
  // the popup by this flag.
  refuseLogin_ = code == NetCode::LOGIN_REFUSED;
  reportStatus(code);
  if (code == NetCode::UNKNOWN_ACCOUNT) {
    gMgr->getLoginManager().closeConnect();
    returnToAuthorization();
  }
}

void LoginController::reportStatus(int code) {
  loginStatus_ = code;
  if (!isFirstStepOver_) return;
  if (code == NetCode::OK) {
    didLoginSuccessful();
  } else {
    didLoginFailed(code);
  }
}

void LoginController::didLoginSuccessful() {
  // The socket was lost during the first step, and the popup that says so is waiting for the player.
  if (!gSocketClient->isOpen()) return;

  // The exchange sets the flag and returns its old value, so a later login in the same launch
  // sends no second report.
  if (!std::exchange(gLaunch->LaunchReportState.role_loaded, true)) {
    gAppMiddleMgr->report_vusk_info("role_loaded", getValue(kPhUuid));
  }
  // Drops the pending time-out. It has to come before the delayed scene change below, which it
  // would otherwise cancel too.
  stopAllActions();
  screen_->setProgressValueTo(1, kLastStepTime);
  gMgr->getLoginManager().didLoginSuccess();
  // The session is the home scene's from here: it reconnects a socket lost on the way once it has entered,
  // where this scene's popup would go with it.
  getConnection().stopListening();
  performWithDelay([] { app->enterScene(SceneId::kHome); }, kHomeDelay);
}

void LoginController::didLoginFailed(int code) {
  // Also cancels finishFirstStep if that is still pending, so after a failure during the first
  // step later replies are stored but not acted on.
  stopAllActions();
  hasLoginFailed_ = true;
  AlertRootLayer& alerts = *getAlertRootLayer();
  if (refuseLogin_) {
    alerts.addAlertLayerWithConfig(AlertId::kLoginRefuse);
  } else {
    alerts.showNetworkError(fmt::format("code={}", code));
  }
}

/// A server nearby can answer before the switch to this scene has ended.
void LoginController::returnToAuthorization() {
  if (!app->enterScene(SceneId::kAuthorize, {}, kNoTransition)) {
    performWithDelay([this] { returnToAuthorization(); }, kFrameTime);
  }
}

}  // namespace sg
