#include "app/models/login/LoginManager.h"

#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/alert/NormalAlertConfig.h"
#include "app/models/login/HandOut.h"
#include "app/models/task/TaskManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/SocketClient.h"
#include "app/utils/AppBase.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "engine/net/Network.h"
#include "launch/configs/LaunchGlobals.h"

namespace sg {
namespace {

/// Just over the second within which the socket client refuses another connect.
constexpr double kSecondTryDelay = 1.1;
constexpr double kReconnectTimeout = 15;
constexpr double kTaskFetchDelay = 2;
constexpr double kFirstUploadDelay = 4;

constexpr SendResult kLoginIsRunning = SendResult::refused("is logining......");

constexpr StoreKey<bool> kIsGuidedSecondWeekSign{"kIsGuidedSecondWeekSign"};
constexpr StoreKey<Json> kRechargeCarnivalInfo{"rechargeCarnivalInfo"};
constexpr StoreKey<bool> kDidViewMoneyPool{"didViewMoneyPool"};

bool connectToLoginServer(std::function<void()> onOpen) {
  return gSocketClient->connect(gLaunch->LaunchUserUrl.value_or(""), std::move(onOpen));
}

Json authData() {
  AppMiddleManager& bridge = *gAppMiddleMgr;
  return {{"t", Authorizer::getLoginType()},         {"svr_ticket", Authorizer::getSvrTicket()},
          {"udid", bridge.device_getUDID()},         {"idfa", bridge.device_getIDFA()},
          {"channel", bridge.device_getChannelId()}, {"ver", bridge.getVersion()},
          {"isp", bridge.device_getOperator()},      {"phone", bridge.device_getDeviceInfo()},
          {"net_state", bridge.device_getApnType()}};
}

}  // namespace

LoginManager& ManagerRegistry::getLoginManager() {
  return getManager<LoginManager>();
}

LoginManager::LoginManager() : lastLaunchTime_(XKTime::GetCurrentTime()) {}

bool LoginManager::connectGateServer() {
  maxReconnectCount_ = kReconnectAllowance;
  closeConnect();
  isLogining_ = true;
  delayConnectHandle_.cancel();
  if (!openGate()) delayConnectHandle_ = gScheduler->after(kSecondTryDelay, [this] { openGate(); });
  return true;
}

bool LoginManager::openGate() {
  return connectToLoginServer([this] {
    delayConnectHandle_.cancel();
    requestAuth();
    initReconnect();
  });
}

SendResult LoginManager::requestAuth() {
  const auto sent = gSocketClient->sendGameServer(authData(), replyTo(&LoginManager::responseAuth), "Auth");
  isLogining_ = sent.ok;
  // An Auth that cannot go out ends the session as a refused one does.
  if (!sent.ok) isLogin_ = false;
  return sent;
}

void LoginManager::responseAuth(const Reply<AuthGrant>& reply) {
  if (reply.ok()) {
    playerUrl_ = reply.data->playerUrl;
    XKTime::InitCheckIsSameDay();
    requestSwitch();
  } else {
    isLogin_ = isLogining_ = false;
  }
  sendMsg(kResponseAuth, reply);
}

bool LoginManager::requestSwitch() {
  return request("Switch", {}, &LoginManager::responseSwitch);
}

void LoginManager::responseSwitch(const Reply<>& reply) {
  if (reply.ok()) {
    hasAskedDataAgain_ = false;
    requestFetchData();
  }
  sendMsg(kResponseSwitch, reply);
}

bool LoginManager::requestFetchData() {
  return request<Json>("FetchData", {}, &LoginManager::responseFetchData);
}

void LoginManager::responseFetchData(const Reply<Json>& reply) {
  // A reply that could not be read, such as one with a balance below zero, is asked for once more before the
  // login fails on it.
  if (reply.code == NetCode::MISSHAPEN && !std::exchange(hasAskedDataAgain_, true) && requestFetchData())
    return;
  Reply<> outcome{.code = reply.ok() ? NetCode::NO_PLAYER_DATA : reply.code};
  if (reply.ok() && JsonView(*reply.data)["player"]["pid"].as<int64_t>()) {
    handOutFetchData(*reply.data);
    outcome = {.code = NetCode::OK, .data = NoPayload{}};
  }
  isLogining_ = false;
  sendMsg(kResponseFetchData, outcome);
}

SendResult LoginManager::loginAgain(bool force) {
  return isLogining_ && !force ? kLoginIsRunning : requestAuth();
}

void LoginManager::didLoginSuccess() {
  isLogin_ = true;
  gSocketClient->startSendHeadbeat();
  if (std::exchange(isSwitchSuccess_, true)) return;

  followUps_.after(kTaskFetchDelay, [] { gMgr->getTaskManager().requestFetchDailyTaskData(); });
  followUps_.after(kFirstUploadDelay, [] { gMgr->getUserManager().cloudCopy().requestUpload(); });
}

void LoginManager::setIsLogin(bool isLogin) {
  isLogin_ = isLogin;
  // One more ping on the way to a new login would tell the server that the player had never been away.
  if (!isLogin) gSocketClient->stopSendHeadbeat();
}

void LoginManager::closeConnect() {
  isLogin_ = isLogining_ = false;
  gSocketClient->close(/*silent=*/true);
}

SendResult LoginManager::autoLoginAgain() {
  if (isLogining_) return kLoginIsRunning;
  app->addToast("自动重连中......");

  if (maxReconnectCount_ <= reconnectCount_) {
    const bool hadAllowance = maxReconnectCount_ > 0;
    initReconnect();
    return SendResult::refused(hadAllowance ? "重连次数超出限制" : "非重连逻辑");
  }

  // It runs for a refused connect too, after which nothing else would tell the player that the socket is
  // gone.
  if (!timeoutHandle_.active()) {
    timeoutHandle_ = gScheduler->after(kReconnectTimeout, [this] {
      initReconnect();
      sendMsg(EVENT_RECONNECT_TIMEOUT);
    });
  }
  if (!connectToLoginServer([this] { requestReconnect(); })) return SendResult::refused();
  ++reconnectCount_;
  return {};
}

void LoginManager::requestReconnect() {
  Json data{{"pid", getValue(kPid)}};
  if (const auto& session = gSocketClient->getHostSesstion()) data["session"] = *session;
  request("Reconnect", data, &LoginManager::responseReconnect);
}

void LoginManager::responseReconnect(const Reply<>& reply) {
  timeoutHandle_.cancel();
  if (reply.ok()) {
    gSocketClient->startSendHeadbeat();
  } else {
    toastRefusal("重连返回, code = {}", reply.code);
  }
  sendMsg(kResponseReconnect, reply);
}

void LoginManager::initReconnect() {
  reconnectCount_ = maxReconnectCount_ = 0;
  timeoutHandle_.cancel();
}

bool LoginManager::requestUpdNotice() {
  noticeCall_ = gNetwork->get(gLaunch->LaunchParamHttpUrl() + "/login_block_notice.json",
                              [](const HttpResponse& response) {
                                if (response.isSuccess()) responseUpdNotice(response.body);
                              });
  return true;
}

void LoginManager::responseUpdNotice(const std::string& text) {
  const Json notice = parseJson(text);
  const JsonView content = JsonView(notice)["content"];
  if (!content.isText() || content.text().empty()) return;

  app->removeAlertLayerWithId(AlertId::kNetworkError);
  if (app->isAlertOpen(AlertId::kLoginBlockNotice)) return;
  app->addAlertLayer({.id = AlertId::kLoginBlockNotice,
                      .titleImg = "alert_title_tfts",
                      .msg = content.text(),
                      .leftBtnIcon = "btn_word_tuichu",
                      .rightBtnIcon = "btn_word_chongshi"});
}

void LoginManager::clearUserCache() {
  setValue(kIsGuidedSecondWeekSign, false);
  gUserDefaultMgr->removeValueForKey(kRechargeCarnivalInfo);
  setTodayValue(kDidViewMoneyPool, false);
}

std::optional<int64_t> LoginManager::getRegisterTime() {
  return gUserDefaultMgr->findValueForKey(kRegisterTime);
}

int64_t LoginManager::getRegisterDay() {
  const int64_t now = XKTime::GetCurrentTime();
  return XKTime::getDeltaDay(now, getRegisterTime().value_or(now)) + 1;
}

bool LoginManager::isFirstDayOfRegister() {
  const auto registerTime = getRegisterTime();
  return registerTime && XKTime::IsToday(*registerTime);
}

}  // namespace sg
