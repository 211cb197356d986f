/*
 * Adds package download controls, advertising and debug channels to the shared native bridge.
 * Calls go to the back end by method name, and where the platform has no row for one, the value
 * given after the call applies. On the desktop a timer plays the download out instead and reports
 * it through launch messages.
 */
#include "launch/bridge/LaunchAppMiddleManager.h"

#include "launch/LaunchManager.h"
#include "launch/bridge/UpdateEvents.h"
#include "launch/utils/LaunchLog.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/utils/LaunchUserDefaultManager.h"

namespace sg::launch {
namespace {

constexpr int kIosDebugChannel = 999;
constexpr double kSimulatedPercentPerSecond = 10;

constexpr NativeMethod kAndroidMethods[] = {
    {.name = "update_isSupportUpdate", .form = "()Z"},
    {.name = "update_pauseDownload", .form = "()V"},
    {.name = "update_resumeDownload", .form = "()V"},
    {.name = "update_install", .form = "()Z"},
    {.name = "update_setWifiOnlyDownload", .form = "(Z)V"},
    {.name = "update_setSilenceDownload", .form = "(Z)V"},
    {.name = "ad_getSurportSdkIds", .form = "()Ljava/lang/String;", .fallsBackToDesktop = true},
    {.name = "ad_loadAndShowSplash", .form = "(ILjava/lang/String;)V"},
};

// iOS has no rows for the update methods, so there the controls do nothing, and
// update_isSupportUpdate and update_install answer true.
constexpr NativeMethod kIosMethods[] = {
    {.name = "ad_getSurportSdkIds", .fallsBackToDesktop = true},
    {.name = "ad_loadAndShowSplash", .form = "sdkId adId"},
};

}  // namespace

// The base constructor has added the shared rows by now, so a row of the same name added here
// would replace one of them. With kKeep, an event callback that is already set stays in place.
LaunchAppMiddleManager::LaunchAppMiddleManager(const Settings& settings, NativeCaller& native,
                                               Platform platform)
    : NativeBridge(settings, native, platform, CallbackTakeover::kKeep) {
  if (platform == Platform::Android) backEnd_.addMethods(kAndroidMethods);
  if (platform == Platform::Ios) backEnd_.addMethods(kIosMethods);
}

int LaunchAppMiddleManager::device_getChannelId() {
  // A debug build on iOS answers without asking native code or looking at the stored debug
  // channel.
  return kIsDebug && platform_ == Platform::Ios ? kIosDebugChannel : NativeBridge::device_getChannelId();
}

int LaunchAppMiddleManager::debugChannelId() const {
  // 0 means no debug channel, as the base class takes only a value above 0, and only on the test
  // server.
  return kIsDebug ? gLaunchMgr->getUserDefaultManager().getValueForKey(kDebugChannelId) : 0;
}

bool LaunchAppMiddleManager::update_isSupportUpdate() {
  // True applies only where there is no row. A failed Android call answers false, because its row
  // doesn't fall back to the desktop.
  return backEnd_.ask<bool>("update_isSupportUpdate").value_or(true);
}

bool LaunchAppMiddleManager::update_download(const std::string& url, std::string_view /*md5*/) {
  return native_.openUrl(url);
}

void LaunchAppMiddleManager::update_pauseDownload() {
  backEnd_.tell("update_pauseDownload");
}

void LaunchAppMiddleManager::update_resumeDownload() {
  if (isDesktop(platform_)) return simulateDownload();
  backEnd_.tell("update_resumeDownload");
}

bool LaunchAppMiddleManager::update_install() {
  return backEnd_.ask<bool>("update_install").value_or(true);
}

void LaunchAppMiddleManager::update_setWifiOnlyDownload(bool isWifiOnly) {
  backEnd_.tell("update_setWifiOnlyDownload", isWifiOnly);
}

void LaunchAppMiddleManager::update_setSilenceDownload(bool isSilent) {
  backEnd_.tell("update_setSilenceDownload", isSilent);
}

std::optional<std::string> LaunchAppMiddleManager::ad_getSurportSdkIds() {
  // A phone whose call fails answers nothing; only the desktop has a list of its own.
  if (isDesktop(platform_)) return "1,2,3,4,5,6,7,8,9,99";
  return backEnd_.ask<std::string>("ad_getSurportSdkIds");
}

void LaunchAppMiddleManager::ad_loadAndShowSplash(int sdkId, const std::string& adId) {
  // The notice prints only where no row exists; a native call that fails still counts as told.
  if (!backEnd_.tell("ad_loadAndShowSplash", sdkId, adId)) printConsole("模拟器连，暂时不显示开屏广告");
}

void LaunchAppMiddleManager::simulateDownload() {
  // A stored start value lets the download begin part way. From 75 the ticks send 85, 95 and 105,
  // and the third one also sends the finish.
  const double start = gLaunchMgr->getUserDefaultManager().getValueForKey(kTestTimeOut);
  simulation_ = gScheduler->every(1, [this, progress = start]() mutable {
    progress += kSimulatedPercentPerSecond;
    sendLaunchMsg(kMiddleDownloadProgress, {.progress = progress});
    if (progress < 100) return;
    // Without this the timer would tick on and send the finish again each second.
    simulation_.cancel();
    sendLaunchMsg(kMiddleDownloadFinished, {.result = 1});
  });
}

}  // namespace sg::launch
