/*
 * Shares content with WeChat, QQ and a third-party service, and checks which apps are installed.
 * The WeChat and QQ methods look for the app, pick the event for the result and leave the rest to
 * share(). The returned ShareStart tells only whether sharing began; native code's later report is
 * posted by postNativeEvent().
 */
#include <fmt/format.h>

#include "app/utils/AppBase.h"
#include "app/utils/MsgManager.h"
#include "app/utils/bridge/AppMiddleManager.h"

namespace sg {
namespace {

constexpr int kNotInstalled = 404;
constexpr int kWeChatMoments = 0;

// 0 selects the event for Moments, any other number kMiddleWxShareResult.
Event<BridgeCode> weChatResult(int type) {
  return type == kWeChatMoments ? kMiddlePyqShareResult : kMiddleWxShareResult;
}

}  // namespace

// The arguments must come in the order that the native method expects. If the app is missing, a
// phone posts 404 so that a listener still gets a result, while the desktop stays silent; both
// return a default ShareStart.
template <class... Args>
ShareStart AppMiddleManager::share(bool isInstalled, Event<BridgeCode> result, std::string_view method,
                                   const Args&... args) {
  if (isInstalled)
    return {.isStarted = backEnd_.ask<bool>(method, args...).value_or(false), .isInstalled = true};
  if (!isDesktop(platform_)) sendMsg(result, {.code = kNotInstalled});
  return {};
}

bool AppMiddleManager::share_thirdSdk(std::string_view title, std::string_view desc, std::string_view iconUrl,
                                      std::string_view link) {
  // A false from native code counts as an answer too, so the toast appears only without one.
  if (const auto answer = backEnd_.ask<bool>("share_thirdSdk", title, desc, iconUrl, link)) return *answer;
  app->addToast(fmt::format("第三方分享:{}", title));
  return false;
}

ShareStart AppMiddleManager::share_text2WX(std::string_view text, int type) {
  return share(checkInstallWeChat(), weChatResult(type), "share_text2WX", text, type);
}

ShareStart AppMiddleManager::share_image2WX(std::string_view fileName, int type) {
  return share(checkInstallWeChat(), weChatResult(type), "share_image2WX", fileName, type);
}

ShareStart AppMiddleManager::share_web2WX(const SharedPage& page, int type) {
  return share(checkInstallWeChat(), weChatResult(type), "share_web2WX", page.url, page.title,
               page.description, page.fileName, type);
}

ShareStart AppMiddleManager::share_web2QQ(const SharedPage& page) {
  return shareToQQ("share_web2QQ", page);
}

ShareStart AppMiddleManager::share_web2QZone(const SharedPage& page) {
  return shareToQQ("share_web2QZone", page);
}

ShareStart AppMiddleManager::shareToQQ(std::string_view method, const SharedPage& page) {
  return share(checkInstallQQ(), kMiddleQqShareResult, method, page.url, page.title, page.description,
               page.fileName);
}

bool AppMiddleManager::apk_install(std::string_view apkUrl, std::string_view pkg) {
  return backEnd_.ask<bool>("apk_install", apkUrl, pkg).value_or(false);
}

// No answer counts as not installed, which keeps share() from calling native code.
bool AppMiddleManager::apk_checkInstall(std::string_view pkg) {
  return backEnd_.ask<bool>("apk_checkInstall", pkg).value_or(false);
}

bool AppMiddleManager::checkInstallAlipay() {
  return apk_checkInstall("alipay");
}

bool AppMiddleManager::checkInstallWeChat() {
  return apk_checkInstall("weixin");
}

bool AppMiddleManager::checkInstallQQ() {
  return apk_checkInstall(platform_ == Platform::Ios ? "mqq" : "com.tencent.mobileqq");
}

}  // namespace sg
