#include "app/models/login/Authorizer.h"

#include <fmt/format.h>

#include "app/utils/AppBase.h"
#include "app/utils/LaunchSeam.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaults.h"
#include "common/Settings.h"
#include "launch/configs/LaunchGameStateConfig.h"

namespace sg {
namespace {

constexpr StoreKey<std::string> kSvrTicket{"kSvrTicket"};

void rememberAccount(LoginType type, const std::string& uuid) {
  Authorizer::setLoginType(type);
  setValue(kPhUuid, uuid);
  AppToLaunch::setValueForKey(launch::kLuanchUuid, uuid);
}

}  // namespace

LoginType Authorizer::getLoginType() {
  return static_cast<LoginType>(getValue(kLoginType));
}

void Authorizer::setLoginType(LoginType type) {
  setValue(kLoginType, static_cast<int>(type));
}

std::string Authorizer::getSvrTicket() {
  return getValue(kSvrTicket);
}

SendResult Authorizer::requestSdkAuthLogin(SdkAuthParams params) {
  params.appId = gLaunchMgr->getSettings().appId;
  // The ticket of the last check that passed; there is none before the first.
  if (std::string ticket = getSvrTicket(); !ticket.empty()) params.svrTicket = std::move(ticket);
  return gHttpClient->sendSdkAuthServer(params, replyTo(&Authorizer::responseSdkAuthLogin), "SdkAuthLogin");
}

void Authorizer::responseSdkAuthLogin(const Reply<VerifiedAccount>& reply) {
  if (reply.ok()) {
    setValue(kSvrTicket, reply.data->svrTicket);
    rememberAccount(LoginType::kPlatform, reply.data->uuid);
  } else {
    app->addToast(fmt::format("授权登录验证失败(code={})", reply.code));
  }
  sendMsg(kResponseSdkAuthLogin, reply);
}

SendResult Authorizer::requestPhoneCode(const std::string& phone) {
  return gHttpClient->sendSmsAuthServer({.mt = "get_code", .phone = phone},
                                        replyTo(&Authorizer::responsePhoneCode), "PhoneCode");
}

void Authorizer::responsePhoneCode(const Reply<>& reply) {
  if (!reply.ok()) app->addToast(fmt::format("Get mobile verify code error! ({})", reply.code));
  sendMsg(kResponsePhoneCode, reply);
}

SendResult Authorizer::requestLoginByPhone(const std::string& phone, const std::string& code) {
  return gHttpClient->sendSmsAuthServer({.mt = "check_code", .phone = phone, .code = code},
                                        replyTo(&Authorizer::responseLoginByPhone), "PhoneLogin");
}

void Authorizer::responseLoginByPhone(const Reply<VerifiedAccount>& reply) {
  if (reply.ok()) {
    rememberAccount(LoginType::kPhone, reply.data->uuid);
  } else {
    app->addToast(fmt::format("Check mobile verify code error! ({})", reply.code));
  }
  sendMsg(kResponseLoginByPhone, reply);
}

SendResult Authorizer::requestBindPhone(const std::string& phone, const std::string& code) {
  return gHttpClient->sendSmsAuthServer({.mt = "bind", .phone = phone, .code = code},
                                        replyTo(&Authorizer::responseBindPhone), "BindPhone");
}

void Authorizer::responseBindPhone(const Reply<>& reply) {
  if (!reply.ok()) app->addToast(fmt::format("Bind mobile number error! ({})", reply.code));
  sendMsg(kResponseBindPhone, reply);
}

}  // namespace sg
