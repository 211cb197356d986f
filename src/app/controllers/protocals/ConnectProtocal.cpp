/*
 * Keeps a scene's session connected, or tells the player that it can't be. Socket events lead to
 * autoConnectAgain, which tries a new login, leaves the caller to retry, or shows the error popup.
 * Both ways of showing a failure go through giveUp first, so no retry or loading overlay outlives
 * the message. The reconnect counters live in LoginManager, and are therefore shared by the
 * scenes' instances.
 */
#include "app/controllers/protocals/ConnectProtocal.h"

#include <fmt/format.h>

#include "app/configs/EventConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/login/LoginManager.h"
#include "app/network/NetEvents.h"
#include "app/network/SocketClient.h"
#include "app/utils/AppBase.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/LoadingRootLayer.h"
#include "app/views/ToastRootLayer.h"

namespace sg {
namespace {

constexpr double kConnectingTimeout = 15;
/// The socket refuses a connect that follows the last one more closely.
constexpr double kConnectInterval = 1;

LoginManager& login() {
  return gMgr->getLoginManager();
}

}  // namespace

void ConnectProtocal::startListening() {
  regMsg(EVENT_SOCKET_CLOSE, [this](const SocketLoss& loss) { socketClosed(loss.isLogin); });
  regMsg(EVENT_SOCKET_CONNECT_FAIL, [this] { socketConnectFailed(); });
  // HTTP failures and network changes go through the controller, so that a scene can answer in its
  // own way: LoginController fails the login instead of reconnecting.
  regMsg(EVENT_HTTP_REQUEST_FAIL, [this] { controller_.handleHttpRequestFail(); });
  regMsg(EVENT_RECONNECT_TIMEOUT, [this] { showConnectFailed("重新连接超时"); });
  regMsg(EVENT_NETWORK_STATUS_CHANGE, [this] { controller_.handleNetworkChange(); });
  regMsg(kResponseReconnect, [this](const Reply<>& reply) {
    if (!reply.ok()) showConnectFailed(fmt::format("code={}", reply.code));
  });
  // No scene listens during the fade from one to the next: a session lost meanwhile is taken up now.
  if (getIsLogin() && !gSocketClient->isHeld()) socketClosed(true);
}

void ConnectProtocal::stopListening() {
  unregAllMsg();
  // The pending retry calls back into this object, and would reconnect for a scene that no longer
  // listens.
  retry_.cancel();
}

bool ConnectProtocal::getIsLogin() {
  return login().getIsLogin();
}

// Besides answering, tells the player why an action can't go on: the connecting overlay while a
// login runs, a toast at home without a network, the error popup otherwise.
bool ConnectProtocal::checkConnectStatus() {
  if (getIsLogin()) return true;
  if (login().getIsLogining()) {
    showConnecting();
  } else if (app->getSceneId() == SceneId::kHome &&
             gNetworkManager->getNetStatus() == kCCNetworkStatusNotReachable) {
    showConnectFailedToast();
  } else {
    showConnectFailed("检测网络错误");
  }
  return false;
}

void ConnectProtocal::connectAgain() {
  // Without an overlay: nothing takes one down when the new session stands, and its time-out would end it.
  login().loginAgain();
}

// True means that the matter is dealt with, by an attempt or by a popup, and not that a connection
// stands. False means that nothing was started or shown, and the caller may try again.
bool ConnectProtocal::autoConnectAgain() {
  retry_.cancel();
  const SendResult result =
      controller_.getEnableAutoLogin() ? login().autoLoginAgain() : SendResult::refused("场景不自动重连");
  // A refusal without a reason is no failure to show. One with a reason, such as that of a scene
  // that doesn't reconnect, goes on to the popup.
  if (!result && result.reason.empty()) return false;

  AlertRootLayer& alerts = *controller_.getAlertRootLayer();
  if (!result) {
    showConnectFailed(std::string(result.reason));
  } else if (alerts.getAlertLayerWithId(AlertId::kNetworkError)) {
    // A new attempt is under way, so the old error popup is out of date. All open popups go with
    // it.
    alerts.popAllAlertLayer();
    if (login().getIsLogining()) showConnecting();
  }
  return true;
}

void ConnectProtocal::socketClosed(bool wasLogin) {
  hideLoading();
  // Only the loss of a standing session renews the allowance. A socket that drops during a login
  // uses up what is left, so the attempts come to an end.
  if (wasLogin) login().setMaxReconnectCount(LoginManager::kReconnectAllowance);
  autoConnectAgain();
}

void ConnectProtocal::socketConnectFailed() {
  hideLoading();
  // With a maximum of 3, a count of 2 allows another attempt, while a count of 3 ends in the
  // popup.
  if (login().getMaxReconnectCount() > login().getReconnectCount()) {
    autoConnectAgain();
  } else {
    showConnectFailed("长连接失败");
  }
  login().requestUpdNotice();
}

void ConnectProtocal::httpRequestFailed() {
  showConnectFailed("http请求失败");
}

void ConnectProtocal::networkStatusChanged() {
  // "Reconnect" goes out only on a new socket.
  if (controller_.getEnableAutoLogin()) gSocketClient->close(true);
  login().setMaxReconnectCount(LoginManager::kReconnectAllowance);
  // The close was silent, so no event would come to start another attempt.
  if (!autoConnectAgain()) retry_ = gScheduler->after(kConnectInterval, [this] { networkStatusChanged(); });
}

// The overlay limits the wait: after 15 seconds its callback gives up and shows the error popup.
void ConnectProtocal::showConnecting() {
  controller_.getLoadingRootLayer()->showLoading(
      {.text = "正在连接服务器...", .delayTime = kConnectingTimeout, .callBack = [this](auto&) {
         showConnectFailed("重新连接超时");
       }});
}

void ConnectProtocal::showConnectFailed(const std::string& reason) {
  giveUp();
  controller_.getAlertRootLayer()->showNetworkError(reason);
}

void ConnectProtocal::showConnectFailedToast() {
  giveUp();
  const bool canPlayAlone = gParamsManager->getBoolValueWithVersionCode(kConfigSingleOpen);
  controller_.getToastRootLayer()->addToast(canPlayAlone ? "当前未连接网络或网络异常，可先去单机挑战一下哦"
                                                         : "当前未连接网络或网络异常");
}

void ConnectProtocal::showConnectSuccessful() {
  controller_.getToastRootLayer()->addToast("连接成功");
}

// Clears the retry, the reconnect state and the overlay together, so that no attempt already
// scheduled here starts behind the message that follows.
void ConnectProtocal::giveUp() {
  retry_.cancel();
  login().initReconnect();
  hideLoading();
}

void ConnectProtocal::hideLoading() {
  controller_.getLoadingRootLayer()->hideLoading();
}

}  // namespace sg
