#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/utils/bridge/BridgeEvents.h"
#include "launch/bridge/NativeBridge.h"

namespace sg {

/// What the native side wants of the music and sound switches.
enum class MuteStatus { kUndetermined = 0, kMuted = 1, kAudible = 2 };

/// The application's only road to the native side. Every operation answers at once, with a default when the
/// native call fails; what comes later arrives as one of the events of `BridgeEvents.h`. On the desktop the
/// bridge answers by itself.
class AppMiddleManager : public launch::NativeBridge {
 public:
  AppMiddleManager(const Settings& settings, NativeCaller& native, Platform platform);
  ~AppMiddleManager() override;

  /// A second handler for native code, for the reports of a chess engine.
  void handleChess(std::string_view eventKey, std::string_view resultStr);

  int device_getApnType() override;
  std::string device_getUUID() override;

  /// Density-independent points in design units.
  double getDipXToDesignXPx(int dp);
  double getDipYToDesignYPx(int dp);
  int native_dip2px(int dpValue);

  void device_setResVersion();
  std::string device_getDeviceName();
  void device_vibrate(int duration);
  bool device_callService(int64_t uid = 0, std::string_view phoneNumber = {});
  /// The picture arrives as `kMiddleImagePickerResult`.
  bool device_camera(int imageType);
  bool device_isSupportSmsPay();
  bool device_copyString(const std::string& str);
  std::string device_getPasteString();

  bool device_notification(std::string_view title, std::string_view text, int delay);
  bool device_clearAllNotification();
  /// JSON text, as is the list of those clicked.
  std::string device_getNotificationSent();
  void device_clearNotificationSent();
  std::string device_getNotificationClicked();
  void device_clearNotificationClicked();

  std::string device_getPushToken();
  void device_setPushAlias(std::string_view alias, std::string_view aliasType);
  void device_addPushAlias(std::string_view alias, std::string_view aliasType);
  void device_deletePushAlias(std::string_view alias, std::string_view aliasType);
  void device_getPushTags();
  void device_addPushTags(std::string_view tags);
  void device_deletePushTags(std::string_view tags);
  void device_getPushWeightedTags();
  void device_addPushWeightedTags(std::string_view tags);
  void device_deletePushWeightedTags(std::string_view tags);

  bool speech_startRecord();
  bool speech_stopRecord(bool isCancel);
  void speech_play(const std::string& path);

  /// Without an id, the saved one.
  void app_setUid(std::optional<int64_t> uid = std::nullopt);
  bool app_isNetworkConnected();
  int app_getLaunchDuration();
  bool app_isAppStore();
  std::string app_getAppName();
  std::string app_getPackageName();
  MuteStatus app_getMuteStatus();
  /// True when the bridge takes care of ending the game.
  bool app_exit();
  bool app_showExit();

  /// The answer is `kMiddleAuthFinished`.
  void app_authorizeLoginWithType(int authorizeType);
  std::vector<int> app_authorizeTypeList();
  bool app_authorizeDidEnterScene(int authorizeType = 0);
  bool app_isAuthorizeIniting();
  bool app_isAuthorizeInitSuccess();
  bool app_isAuthorizeLogining();
  bool app_isAuthorizeLoginSuccess();
  bool app_isWaitAuthorizeLogin();
  bool app_showLogin();
  std::string app_getChannelNickname();
  std::string app_getChannelHeadUrl();

  /// The platform's descriptor of this device: JSON text with `tuid` and `tk`.
  std::string cash_vuskGetDeviceInfo();

  void app_openQrGame(std::string_view text);
  void app_goToSocialCenter();
  bool customized_isLaunchFromCenter();
  bool customized_openGameCenter();
  void update_player_info(std::string_view first, std::string_view second);
  void update_player_more_info(std::string_view first, std::string_view second, std::string_view third);
  bool rateToMarketApp(std::string_view appId, std::string_view urlPrefix);
  bool isApplicationExist(std::string_view pkg);

 private:
  void postEvent(const launch::NativeEvent& event) override;
  int debugChannelId() const override;
  void Pay_callBack(const std::string& text);
};

inline AppMiddleManager* gAppMiddleMgr = nullptr;

}  // namespace sg
