#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/utils/bridge/AdRequests.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "launch/bridge/NativeBridge.h"

namespace sg {

/// What the native side wants of the music and sound switches.
enum class MuteStatus { kUndetermined = 0, kMuted = 1, kAudible = 2 };

struct PayOrder {
  int64_t uid = 0;
  int gid = 0;
  int price = 0;
  /// 1 SMS, 2 Alipay, 4 WeChat, 8 mobile banking, 16 any other.
  int payType = 0;
  std::string productName{};
  std::string productDesc{};
  /// The game's own number for the order.
  std::string orderRandNum{};
  // Only iOS is given these.
  std::optional<int> give{};
  std::optional<std::string> orderId{};
};

struct SharedPage {
  std::string url{};
  std::string title{};
  std::string description{};
  /// Its picture.
  std::string fileName{};
};

struct ShareStart {
  bool isStarted = false;
  /// Whether the app to share with is there.
  bool isInstalled = false;
};

/// The application's only road to the native side. Every operation answers at once, with a default when the
/// native call fails; what comes later arrives as one of the events of `BridgeEvents.h`. On the desktop the
/// bridge answers by itself.
class AppMiddleManager : public launch::NativeBridge {
 public:
  AppMiddleManager(const Settings& settings, NativeCaller& native, Platform platform);
  ~AppMiddleManager() override;

  /// A second handler for native code, for the reports of a chess engine.
  void handleChess(std::string_view eventKey, std::string_view resultStr);

  int device_getChannelId() override;
  int device_getApnType() override;
  std::string device_getUserDataSavePath() override;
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
  bool device_camera(std::optional<int> imageType = std::nullopt);
  bool device_isSupportSmsPay();
  bool device_copyString(const std::string& str);
  std::string device_getPasteString();

  /// Without a delay the platform chooses one.
  bool device_notification(std::string_view title, std::string_view text, std::optional<double> delay);
  bool device_clearAllNotification();
  /// JSON text, as is the list of those clicked.
  std::string device_getNotificationSent();
  void device_clearNotificationSent();
  std::string device_getNotificationClicked();
  void device_clearNotificationClicked();

  /// The desktop has none, the empty text; a phone whose call fails gives no value.
  std::optional<std::string> device_getPushToken();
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

  /// The advertising networks of this build, with commas between them.
  /// No value when iOS fails to answer.
  std::optional<std::string> ad_getSurportSdkIds();
  bool ad_isSpecifyPhone();
  bool ad_getIsHasSdk();
  /// Only Android has native videos, and only while "showTestAd" is off; else the simulated one opens.
  void ad_loadAndShowVideo(const VideoRequest& params);
  void ad_loadVideo(const VideoRequest& params);
  void ad_showVideo(const VideoRequest& params);
  void ad_loadAndShowSplash(const SplashRequest& params);

  void ad_loadAndShowNative(std::string_view adId, int positionId, AdFrame frame,
                            std::string_view adStyleInfo, bool needClose, bool isShowLastAd);
  void ad_loadNative(std::string_view adId, int positionId);
  void ad_showNative(std::string_view adId, int positionId, AdFrame frame, std::string_view adStyleInfo,
                     bool needClose);
  void ad_loadAndShowNativeExpress(std::string_view adId, int positionId, AdFrame frame, bool needClose,
                                   bool isShowLastAd);
  void ad_loadNativeExpress(std::string_view adId, int positionId);
  void ad_showNativeExpress(std::string_view adId, int positionId, AdFrame frame, bool needClose);
  void ad_loadAndShowBanner(std::string_view adId, int positionId, AdFrame frame, bool needClose);
  void ad_loadBanner(std::string_view adId, int positionId);
  void ad_showBanner(int positionId, AdFrame frame);
  void ad_loadAndShowInterstitial(std::string_view adId, int positionId);
  void ad_loadInterstitial(std::string_view adId, int positionId);
  void ad_showInterstitial(std::string_view adId, int positionId);

  bool ad_clearNative(std::string_view adId, int positionId);
  bool ad_clearNativeExpress(std::string_view adId, int positionId);
  bool ad_clearBanner(std::string_view adId, int positionId);
  bool ad_clearInterstitial(std::string_view adId, int positionId);
  bool ad_clearVideo(std::string_view adId, int positionId);
  void ad_clearAll();
  void ad_setNativeVisible(int positionId, bool visible);
  void ad_setNativeExpressVisible(int positionId, bool visible);
  void ad_setBannerVisible(int positionId, bool visible);

  /// The outcome is `kMiddleDidPay`; on the desktop it is a failure.
  std::string pay_pay(const PayOrder& order);
  /// Absent when the native side doesn't say.
  std::optional<std::vector<int>> pay_getEnableSmsPayGoodsIdList();
  void pay_setGoodsJfidListString(std::string_view goodsJfidListString);
  void pay_setWechat(std::string_view payWechat);
  /// Binds the WeChat (20000) or Alipay (20001) account. The outcome is `kMiddleCashBindFinished`.
  bool cash_vuskBind(int way, int64_t amount);

  bool share_thirdSdk(std::string_view title, std::string_view desc, std::string_view iconUrl,
                      std::string_view link);
  /// `type` 0 shares to the moments, any other with a friend.
  ShareStart share_text2WX(std::string_view text, int type);
  ShareStart share_image2WX(std::string_view fileName, int type);
  ShareStart share_web2WX(const SharedPage& page, int type);
  ShareStart share_web2QQ(const SharedPage& page);
  ShareStart share_web2QZone(const SharedPage& page);
  bool apk_install(std::string_view apkUrl, std::string_view pkg);
  bool apk_checkInstall(std::string_view pkg);
  bool checkInstallAlipay();
  bool checkInstallWeChat();
  bool checkInstallQQ();

  void st_beginLogPageView(std::string_view pageName);
  void st_endLogPageView(std::string_view pageName);
  void st_event(std::string_view eventId, std::string_view label = {});
  void st_beginEvent(std::string_view eventId, std::string_view label = {});
  void st_endEvent(std::string_view eventId, std::string_view label = {});
  // The values go as they are given; a back end that takes whole numbers converts them itself.
  void st_pay(const NativeValue& cash, const NativeValue& source, const NativeValue& itemId,
              const NativeValue& amount, const NativeValue& price);
  void st_buy(const NativeValue& itemId, const NativeValue& amount, const NativeValue& price);
  void st_use(const NativeValue& itemId, const NativeValue& amount, const NativeValue& price);
  void st_bonus(const NativeValue& itemId, const NativeValue& amount, const NativeValue& price,
                const NativeValue& source);
  void st_setUserLevel(int level);
  void st_setUserInfo(std::string_view userId, int sex, int age, std::string_view platform);
  void st_onProfileSignIn(std::string_view first, std::string_view second);

 private:
  void postEvent(const launch::NativeEvent& event) override;
  int debugChannelId() const override;
  void Pay_callBack(const std::string& text);

  bool tellVideo(std::string_view method, const VideoRequest& params);
  template <class... Rest>
  void tellFramed(std::string_view method, std::string_view adId, int positionId, AdFrame frame,
                  const Rest&... rest) {
    backEnd_.tell(method, adId, positionId, frame.widthScale, frame.heightScale, frame.xScale, frame.yScale,
                  rest...);
  }
  bool clearAd(std::string_view method, AdType type, std::string_view adId, int positionId);
  void setAdVisible(std::string_view method, int positionId, bool visible);

  template <class... Args>
  ShareStart share(bool isInstalled, Event<BridgeCode> result, std::string_view method, const Args&... args);
  ShareStart shareToQQ(std::string_view method, const SharedPage& page);

  /// On Android a debug channel, once used, holds for the rest of the run.
  std::optional<int> channelId_;
};

inline AppMiddleManager* gAppMiddleMgr = nullptr;

}  // namespace sg
