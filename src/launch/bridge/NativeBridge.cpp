/*
 * Answers questions about the device, the channel and the network, mostly by asking the phone's
 * native code. An answer comes from one of three places: the native call, the row's failure text
 * or zero if that call fails, or the value given to value_or if there is no row or the row falls
 * back to the desktop. Events travel the other way: native code calls a global callback with a
 * text, which is parsed and posted after a delay.
 */
#include "launch/bridge/NativeBridge.h"

#include <fmt/format.h>

#include "common/Settings.h"
#include "engine/base/Crypto.h"
#include "engine/files/Files.h"
#include "launch/bridge/UpdateEvents.h"
#include "launch/configs/LaunchGlobals.h"
#include "launch/utils/LaunchLog.h"

namespace sg::launch {
namespace {

constexpr char kEventCallBack[] = "Event_callBack";
constexpr int kDesktopChannel = 997;

// A cached method calls native code at most once for each back end. The others, such as the
// network type, are asked anew every time.
constexpr NativeMethod kAndroidMethods[] = {
    {.name = "config_getStringForKey",
     .form = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
     .fallsBackToDesktop = true},
    {.name = "device_getVersion", .form = "()Ljava/lang/String;", .failureText = "0.0", .isCached = true},
    {.name = "device_getVersionCode", .form = "()I", .isCached = true},
    {.name = "device_getDeviceInfo",
     .form = "()Ljava/lang/String;",
     .failureText = "Not Android Info",
     .isCached = true},
    {.name = "device_getChannelId", .form = "()I", .isCached = true},
    {.name = "device_getOperator", .form = "()I", .isCached = true},
    {.name = "device_getApnType", .form = "()I", .isCached = true},
    {.name = "device_getUDID", .form = "()Ljava/lang/String;", .fallsBackToDesktop = true},
    {.name = "device_getUUID", .form = "(Ljava/lang/String;)Ljava/lang/String;", .fallsBackToDesktop = true},
    {.name = "device_getIDFA", .form = "()Ljava/lang/String;"},
    {.name = "device_getIMEI", .form = "()Ljava/lang/String;"},
    {.name = "app_getNetworkType", .form = "()I"},
    {.name = "report_vusk_info", .form = "(Ljava/lang/String;Ljava/lang/String;)V"},
};

// device_getIMEI and report_vusk_info have no row here: the first is answered on iOS without the
// back end, and the second only prints to the console.
constexpr NativeMethod kIosMethods[] = {
    {.name = "config_getStringForKey", .form = "key defaultValue", .fallsBackToDesktop = true},
    {.name = "device_getVersion", .failureText = "0.0", .isCached = true},
    {.name = "device_getVersionCode", .isCached = true},
    {.name = "device_getDeviceInfo", .failureText = "Not iOS Info", .isCached = true},
    {.name = "device_getChannelId", .isCached = true},
    {.name = "device_getOperator", .isCached = true},
    {.name = "device_getApnType", .isCached = true},
    {.name = "device_getUDID", .fallsBackToDesktop = true},
    // Its argument has no name, and goes by its position.
    {.name = "device_getUUID", .form = "1", .fallsBackToDesktop = true},
    {.name = "device_getIDFA", .failureText = "IOS_IDFA_GET_ERROR"},
    {.name = "app_getNetworkType"},
};

/// On the test server a device that is wiped counts as a new one, by its launch device number.
std::string testDeviceNumber() {
  // Empty off the test server, and also until LaunchMain::start has set the number, so an id asked
  // for before that comes without it.
  return gLaunch->isTestServer() && gLaunch->LaunchDeviceNo ? std::to_string(*gLaunch->LaunchDeviceNo) : "";
}

}  // namespace

NativeBridge::NativeBridge(const Settings& settings, NativeCaller& native, Platform platform,
                           CallbackTakeover takeover, const ScriptHandler& scriptLog)
    : settings_(settings),
      native_(native),
      platform_(platform),
      backEnd_(native, platform, settings.iosBridgeClass),
      definesEventCallBack_(takeover == CallbackTakeover::kReplace || !native.hasCallback(kEventCallBack)) {
  if (platform == Platform::Android) backEnd_.addMethods(kAndroidMethods);
  if (platform == Platform::Ios) backEnd_.addMethods(kIosMethods);
  if (definesEventCallBack_) {
    // The callback captures this object, so it must not stay registered once the object is gone.
    native_.setCallback(kEventCallBack, [this](const std::string& text) { Event_callBack(text); });
  }
  backEnd_.registerScriptHandler(scriptLog);
}

NativeBridge::~NativeBridge() {
  // A callback that was already there and was kept belongs to someone else, and is left alone.
  if (definesEventCallBack_) native_.removeCallback(kEventCallBack);
}

int NativeBridge::getPlatform() const {
  // Knows only two groups: Android and Windows give 1, while iOS, Mac and Linux give 2.
  return platform_ == Platform::Android || platform_ == Platform::Windows ? 1 : 2;
}

std::string_view NativeBridge::getAudioFileSuffix() const {
  return platform_ == Platform::Android ? "ogg" : "mp3";
}

int64_t NativeBridge::getResVersion() const {
  return gLaunch->kResVersion;
}

std::string NativeBridge::getVersion() {
  // Version 1.4 with resource version 37 gives 1.4.37. If the phone's call fails, the row's
  // failure text makes it 0.0.37.
  return fmt::format("{}.{}", device_getVersion(), getResVersion());
}

std::string NativeBridge::getOperatorName() {
  // A failed call and a platform without a row both give 0, which falls to the default name.
  switch (device_getOperator()) {
    case 1: return "移动";
    case 2: return "联通";
    case 3: return "电信";
    default: return "未知";
  }
}

std::string NativeBridge::getApnTypeName() {
  // A failed call gives 0 and so the default name, but the desktop answers 1 and is shown as WiFi.
  switch (device_getApnType()) {
    case -1: return "无网络";
    case 1: return "WiFi";
    case 2: return "G";
    case 3: return "2/3G";
    case 4: return "4G";
    default: return "未知";
  }
}

std::string NativeBridge::config_getStringForKey(std::string_view key, const std::string& defaultValue) {
  // The default is sent along for native code to use, and applies again here if the call fails,
  // since both rows fall back.
  return backEnd_.ask<std::string>("config_getStringForKey", key, defaultValue).value_or(defaultValue);
}

std::string NativeBridge::device_getVersion() {
  return backEnd_.ask<std::string>("device_getVersion").value_or("t.1.2.1");
}

int NativeBridge::device_getVersionCode() {
  return backEnd_.ask<int>("device_getVersionCode").value_or(102001);
}

std::string NativeBridge::device_getDeviceInfo() {
  return backEnd_.ask<std::string>("device_getDeviceInfo").value_or("Simulator Mac|Mac 10|1136*640");
}

int NativeBridge::device_getChannelId() {
  // The debug channel comes from a virtual method, so a derived bridge supplies it. Past this line
  // a failed call on a phone gives 0, and a platform without a row gives 997.
  if (gLaunch->isTestServer() && debugChannelId() > 0) return debugChannelId();
  return backEnd_.ask<int>("device_getChannelId").value_or(kDesktopChannel);
}

int NativeBridge::device_getOperator() {
  return backEnd_.ask<int>("device_getOperator").value_or(0);
}

int NativeBridge::device_getApnType() {
  return backEnd_.ask<int>("device_getApnType").value_or(1);
}

std::string NativeBridge::device_getUserDataSavePath() {
  return gFiles->getWritablePath();
}

std::string NativeBridge::device_getUDID() {
  // The desktop id is worked out on every call, even when the phone answers, because value_or
  // takes a finished value. It is used when there is no row or the call fails.
  const std::string udid = backEnd_.ask<std::string>("device_getUDID").value_or(desktopUDID());
  const std::string deviceNumber = testDeviceNumber();
  // On a phone, number 1700 and id abc give 1700_abc. The desktop returns its id as it is, since
  // desktopUDID has already mixed the number in.
  return isDesktop(platform_) || deviceNumber.empty() ? udid : deviceNumber + "_" + udid;
}

std::string NativeBridge::device_getUUID() {
  const char* prefix = isDesktop(platform_) ? "mac_" : platform_ == Platform::Ios ? "ios_" : "android_";
  // The prefix belongs to the fallback alone; a native answer is returned as it came.
  return backEnd_.ask<std::string>("device_getUUID", "").value_or(prefix + desktopUDID());
}

std::string NativeBridge::device_getIDFA() {
  // A failed call gives the row's error text on iOS but an empty text on Android, whose row sets
  // none.
  return backEnd_.ask<std::string>("device_getIDFA").value_or("MAC_SIMULATOR_IDFA_IS_NIL");
}

std::string NativeBridge::device_getIMEI() {
  // Without this line iOS, having no row, would answer "simulator" like the desktop.
  if (platform_ == Platform::Ios) return "ios_imei_is_not_set";
  return backEnd_.ask<std::string>("device_getIMEI").value_or("simulator");
}

NetworkStatus NativeBridge::app_getNetworkType() {
  // WiFi is assumed only where there is no row. A failed call on a phone gives the status whose
  // value is 0.
  return backEnd_.ask<NetworkStatus>("app_getNetworkType").value_or(kCCNetworkStatusReachableViaWiFi);
}

void NativeBridge::report_vusk_info(std::string_view event, std::string_view data) {
  // Prints wherever there is no row, so on iOS too; a failed call on Android goes unnoticed here.
  if (!backEnd_.tell("report_vusk_info", event, data)) printConsole(fmt::format("栗果报数据上报 {}", event));
}

void NativeBridge::postEvent(const NativeEvent& event) {
  postUpdateEvent(event);
}

void NativeBridge::Event_callBack(const std::string& text) {
  // The text is parsed at once, as the capture is built, and only the posting waits.
  delayed_.after(kEventDelay, [this, event = NativeEvent::parse(text)] { postEvent(event); });
}

std::string NativeBridge::desktopUDID() {
  // The id stays the same as long as the save path does. On the test server a new launch device
  // number changes it, so a wiped device gets a new id.
  return md5(device_getUserDataSavePath() + testDeviceNumber());
}

}  // namespace sg::launch
