/*
 * Asks the phone's back end for device facts and services, and settles what the caller gets when
 * no answer comes. Reads go through ask(), and a missing answer often becomes a default such as 0
 * or false. Commands go through tell() or attempt(), whose result shows whether the call was
 * taken. The channel id is kept in channelId_ between calls, and a push command that is not taken
 * is answered on the bus with a 404.
 */
#include "app/configs/BuildConfig.h"
#include "app/utils/AppBase.h"
#include "app/utils/AudioManager.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "engine/scene/Director.h"
#include "launch/configs/LaunchGlobals.h"

namespace sg {
namespace {

constexpr int kIosDebugChannel = 999;

// Gives a listener a result where the back end did not take a push command; when it takes one,
// nothing is posted here.
void postUnsupported(Event<BridgeResult> event) {
  sendMsg(event, {.code = 404, .msg = "设备不支持"});
}

}  // namespace

// A release build gives 0 whatever the stored setting holds, and device_getChannelId() takes 0 as
// no override.
int AppMiddleManager::debugChannelId() const {
  return kIsRelease ? 0 : getValue(kDebugChannelId);
}

// The desktop leaves before the cache is touched. Elsewhere the back end is asked only while
// channelId_ is still empty.
int AppMiddleManager::device_getChannelId() {
  if (isDesktop(platform_)) return NativeBridge::device_getChannelId();
  if (!channelId_) channelId_ = backEnd_.ask<int>("device_getChannelId");
  // Returns without writing the cache, so channelId_ keeps what the back end answered.
  if (platform_ == Platform::Ios && !kIsRelease) return kIosDebugChannel;
  // Overwrites the cache: with a debug channel of 7 on the test server, channelId_ becomes 7 and
  // stays 7 even if the setting is cleared later.
  if (gLaunch->isTestServer() && debugChannelId() > 0) channelId_ = debugChannelId();
  return *channelId_;
}

// A release build does not ask and takes the path of NativeBridge, as does an empty answer. A path
// from the back end gets a closing slash if it has none, so "/data/a" becomes "/data/a/".
std::string AppMiddleManager::device_getUserDataSavePath() {
  const std::string path =
      kIsRelease ? "" : backEnd_.ask<std::string>("device_getUserDataSavePath").value_or("");
  if (path.empty()) return NativeBridge::device_getUserDataSavePath();
  return path.ends_with('/') ? path : path + '/';
}

int AppMiddleManager::device_getApnType() {
  return backEnd_.ask<int>("device_getApnType").value_or(0);
}

std::string AppMiddleManager::device_getUUID() {
  // Android is handed the account's id; iOS's row names no key, so it is asked with an empty record.
  if (const auto uuid = backEnd_.ask<std::string>("device_getUUID", getValue(kUuid))) return *uuid;
  return (platform_ == Platform::Ios ? "ios_mac_" : "mac_") + device_getUDID();
}

// Goes from dp to the phone's pixels, then scales by design width over window width: if 50 dp are
// 150 pixels, the design is 750 wide and the window 1500, the result is 75.
double AppMiddleManager::getDipXToDesignXPx(int dp) {
  return native_dip2px(dp) * gDirector->getDesignResolution().size.width /
         gDirector->getViewport().window.width;
}

double AppMiddleManager::getDipYToDesignYPx(int dp) {
  return native_dip2px(dp) * gDirector->getDesignResolution().size.height /
         gDirector->getViewport().window.height;
}

// No answer gives 0, so both conversions above then give 0 too.
int AppMiddleManager::native_dip2px(int dpValue) {
  return backEnd_.ask<int>("native_dip2px", dpValue).value_or(0);
}

void AppMiddleManager::device_setResVersion() {
  backEnd_.tell("device_setResVersion", std::to_string(getResVersion()));
}

// No answer gives the simulator's name, while an empty answer is replaced on iOS only. There a
// second call decides the text: "iPhone" if it goes through, "iPhone UN" if not.
std::string AppMiddleManager::device_getDeviceName() {
  std::string name = backEnd_.ask<std::string>("device_getDeviceName").value_or("Simulator Mac");
  if (platform_ != Platform::Ios || !name.empty()) return name;
  return backEnd_.attempt("device_getDeviceName") ? "iPhone" : "iPhone UN";
}

std::string AppMiddleManager::cash_vuskGetDeviceInfo() {
  return backEnd_.ask<std::string>("cash_vuskGetDeviceInfo").value_or(R"({"tuid":"000","tk":"000"})");
}

void AppMiddleManager::device_vibrate(int duration) {
  backEnd_.tell("device_vibrate", duration);
}

bool AppMiddleManager::device_callService(int64_t uid, std::string_view phoneNumber) {
  if (const auto answer = backEnd_.ask<bool>("device_callService", uid, phoneNumber)) return *answer;
  app->addToast("找客服");
  return false;
}

bool AppMiddleManager::device_camera(std::optional<int> imageType) {
  return backEnd_.ask<bool>("device_camera", imageType).value_or(false);
}

bool AppMiddleManager::device_isSupportSmsPay() {
  return backEnd_.ask<bool>("device_isSupportSmsPay").value_or(false);
}

bool AppMiddleManager::device_copyString(const std::string& str) {
  // The desktop has no pasteboard of the phone's, so the callers' failure toast is the truth there.
  return backEnd_.ask<bool>("device_copyString", str).value_or(false);
}

std::string AppMiddleManager::device_getPasteString() {
  return backEnd_.ask<std::string>("device_getPasteString").value_or("");
}

bool AppMiddleManager::device_notification(std::string_view title, std::string_view text,
                                           std::optional<double> delay) {
  return backEnd_.ask<bool>("device_notification", title, text, delay).value_or(false);
}

bool AppMiddleManager::device_clearAllNotification() {
  return backEnd_.ask<bool>("device_clearAllNotification").value_or(false);
}

std::string AppMiddleManager::device_getNotificationSent() {
  return backEnd_.ask<std::string>("device_getNotificationSent").value_or("{}");
}

void AppMiddleManager::device_clearNotificationSent() {
  backEnd_.tell("device_clearNotificationSent");
}

std::string AppMiddleManager::device_getNotificationClicked() {
  return backEnd_.ask<std::string>("device_getNotificationClicked").value_or("{}");
}

void AppMiddleManager::device_clearNotificationClicked() {
  backEnd_.tell("device_clearNotificationClicked");
}

// An empty optional means that a phone gave no token, whereas the desktop answers with a value,
// the empty text.
std::optional<std::string> AppMiddleManager::device_getPushToken() {
  if (isDesktop(platform_)) return "";
  return backEnd_.ask<std::string>("device_getPushToken");
}

void AppMiddleManager::device_setPushAlias(std::string_view alias, std::string_view aliasType) {
  if (!backEnd_.tell("device_setPushAlias", alias, aliasType)) postUnsupported(kMiddlePushSetAlias);
}

void AppMiddleManager::device_addPushAlias(std::string_view alias, std::string_view aliasType) {
  if (!backEnd_.tell("device_addPushAlias", alias, aliasType)) postUnsupported(kMiddlePushAddAlias);
}

void AppMiddleManager::device_deletePushAlias(std::string_view alias, std::string_view aliasType) {
  if (!backEnd_.tell("device_deletePushAlias", alias, aliasType)) postUnsupported(kMiddlePushDeleteAlias);
}

void AppMiddleManager::device_getPushTags() {
  if (!backEnd_.tell("device_getPushTags")) postUnsupported(kMiddlePushGetTags);
}

void AppMiddleManager::device_addPushTags(std::string_view tags) {
  if (!backEnd_.tell("device_addPushTags", tags)) postUnsupported(kMiddlePushAddTags);
}

void AppMiddleManager::device_deletePushTags(std::string_view tags) {
  if (!backEnd_.tell("device_deletePushTags", tags)) postUnsupported(kMiddlePushDeleteTags);
}

void AppMiddleManager::device_getPushWeightedTags() {
  if (!backEnd_.tell("device_getPushWeightedTags")) postUnsupported(kMiddlePushGetWeightedTags);
}

void AppMiddleManager::device_addPushWeightedTags(std::string_view tags) {
  if (!backEnd_.tell("device_addPushWeightedTags", tags)) postUnsupported(kMiddlePushAddWeightedTags);
}

void AppMiddleManager::device_deletePushWeightedTags(std::string_view tags) {
  if (!backEnd_.tell("device_deletePushWeightedTags", tags)) postUnsupported(kMiddlePushDeleteWeightedTags);
}

// The result tells only whether the call went through. The start and the finished recording are
// reported through postNativeEvent().
bool AppMiddleManager::speech_startRecord() {
  return backEnd_.attempt("speech_startRecord");
}

bool AppMiddleManager::speech_stopRecord(bool isCancel) {
  return backEnd_.attempt("speech_stopRecord", isCancel);
}

void AppMiddleManager::speech_play(const std::string& path) {
  // Android plays the file through the game's audio manager without asking the back end; other
  // platforms do so only when the back end does not take the call.
  if (platform_ == Platform::Android) {
    gAudioMgr->playEffect(path);
  } else if (!backEnd_.tell("speech_play", path)) {
    gAudioMgr->playSpeechEffect(path);
  }
}

}  // namespace sg
