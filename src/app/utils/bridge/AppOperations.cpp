/*
 * Covers the package, its host platform's login, the player's id and the way to the store. Most
 * questions ask the native side and put a default in place of a missing answer, so a caller can't
 * tell a real "no" from silence. Leaving the game, login and rating do more: without a native
 * answer they carry out the action or simulate its outcome here.
 */
#include "app/utils/Log.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/Utils.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/utils/bridge/NativeReports.h"
#include "common/Settings.h"

namespace sg {
namespace {

constexpr double kDesktopLoginTime = 0.6;

}  // namespace

void AppMiddleManager::app_setUid(std::optional<int64_t> uid) {
  // Without an id the saved kPid is used. value_or evaluates its argument first, so the saved
  // value is read even when an id is given.
  const int64_t player = uid.value_or(getValue(kPid));
  if (!backEnd_.tell("app_setUid", player)) print_app("uid:{}", player);
}

bool AppMiddleManager::app_isNetworkConnected() {
  return backEnd_.ask<bool>("app_isNetworkConnected").value_or(true);
}

int AppMiddleManager::app_getLaunchDuration() {
  return backEnd_.ask<int>("app_getLaunchDuration").value_or(0);
}

bool AppMiddleManager::app_isAppStore() {
  return backEnd_.ask<bool>("app_isAppStore").value_or(false);
}

std::string AppMiddleManager::app_getAppName() {
  // The desktop name steps in only when there is no answer; an empty native name is kept.
  return backEnd_.ask<std::string>("app_getAppName").value_or(settings_.desktopAppName);
}

std::string AppMiddleManager::app_getPackageName() {
  return backEnd_.ask<std::string>("app_getPackageName").value_or(settings_.desktopPackageName);
}

MuteStatus AppMiddleManager::app_getMuteStatus() {
  return backEnd_.ask<MuteStatus>("app_getMuteStatus").value_or(MuteStatus::kUndetermined);
}

bool AppMiddleManager::app_exit() {
  // Any answer, even false, goes back to the caller and the game isn't ended here.
  if (const auto answer = backEnd_.ask<bool>("app_exit")) return *answer;
  utils::exit();
  return true;
}

bool AppMiddleManager::app_showExit() {
  return backEnd_.ask<bool>("app_showExit").value_or(false);
}

// When the native side takes the request, the result comes later as an event. Otherwise a
// successful login is simulated after kDesktopLoginTime, so the answer arrives after this method
// has returned in both cases.
void AppMiddleManager::app_authorizeLoginWithType(int authorizeType) {
  if (backEnd_.tell("app_authorizeLoginWithType", authorizeType)) return;
  delayed_.after(kDesktopLoginTime, [this] {
    // iOS reports loginType 0 with no ticket; every other platform gets loginType 1 with the
    // ticket and platform name from the settings.
    if (platform_ == Platform::Ios)
      return sendMsg(kMiddleAuthFinished, {.code = 200, .data = {.loginType = 0}});
    sendMsg(kMiddleAuthFinished, {.code = 200,
                                  .data = {.loginType = 1,
                                           .ticket = settings_.desktopTestTicket,
                                           .platform = settings_.desktopPlatformName}});
  });
}

std::vector<int> AppMiddleManager::app_authorizeTypeList() {
  auto types = parseNumberList(backEnd_.ask<std::string>("app_authorizeTypeList").value_or(""));
  // A phone always offers at least type 0: an empty list becomes {0}. On the desktop it stays
  // empty.
  if (types.empty() && !isDesktop(platform_)) types.push_back(0);
  return types;
}

bool AppMiddleManager::app_authorizeDidEnterScene(int authorizeType) {
  return backEnd_.ask<bool>("app_authorizeDidEnterScene", authorizeType).value_or(false);
}

bool AppMiddleManager::app_isAuthorizeIniting() {
  return backEnd_.ask<bool>("app_isAuthorizeIniting").value_or(false);
}

bool AppMiddleManager::app_isAuthorizeInitSuccess() {
  return backEnd_.ask<bool>("app_isAuthorizeInitSuccess").value_or(false);
}

bool AppMiddleManager::app_isAuthorizeLogining() {
  return backEnd_.ask<bool>("app_isAuthorizeLogining").value_or(false);
}

bool AppMiddleManager::app_isAuthorizeLoginSuccess() {
  return backEnd_.ask<bool>("app_isAuthorizeLoginSuccess").value_or(false);
}

bool AppMiddleManager::app_isWaitAuthorizeLogin() {
  return backEnd_.ask<bool>("app_isWaitAuthorizeLogin").value_or(false);
}

bool AppMiddleManager::app_showLogin() {
  return backEnd_.ask<bool>("app_showLogin").value_or(false);
}

std::string AppMiddleManager::app_getChannelNickname() {
  return backEnd_.ask<std::string>("app_getChannelNickname").value_or("");
}

std::string AppMiddleManager::app_getChannelHeadUrl() {
  return backEnd_.ask<std::string>("app_getChannelHeadUrl").value_or("");
}

void AppMiddleManager::app_openQrGame(std::string_view text) {
  backEnd_.tell("app_openQrGame", text);
}

void AppMiddleManager::app_goToSocialCenter() {
  backEnd_.tell("app_goToSocialCenter");
}

bool AppMiddleManager::customized_isLaunchFromCenter() {
  return backEnd_.ask<bool>("customized_isLaunchFromCenter")
      .value_or(isDesktop(platform_) && getValue(kDebugLaunchFromCenter));
}

bool AppMiddleManager::customized_openGameCenter() {
  return backEnd_.ask<bool>("customized_openGameCenter").value_or(false);
}

void AppMiddleManager::update_player_info(std::string_view first, std::string_view second) {
  backEnd_.tell("update_player_info", first, second);
}

void AppMiddleManager::update_player_more_info(std::string_view first, std::string_view second,
                                               std::string_view third) {
  backEnd_.tell("update_player_more_info", first, second, third);
}

bool AppMiddleManager::rateToMarketApp(std::string_view appId, std::string_view urlPrefix) {
  // A native false also ends here; just a missing answer opens the page below.
  if (const auto answer = backEnd_.ask<bool>("rateToMarketApp", appId, urlPrefix)) return *answer;
  // iOS joins the two arguments, so prefix "store/id" and appId "42" give "store/id42". Elsewhere
  // both are ignored in favour of the page from the settings.
  native_.openUrl(platform_ == Platform::Ios ? std::string(urlPrefix).append(appId) : settings_.storePageUrl);
  return true;
}

bool AppMiddleManager::isApplicationExist(std::string_view pkg) {
  // Silence counts as installed, so a false comes from the native side alone.
  return backEnd_.ask<bool>("isApplicationExist", pkg).value_or(true);
}

}  // namespace sg
