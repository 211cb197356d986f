#include "app/utils/bridge/PhoneMethods.h"
#include "launch/bridge/NativeBackEnd.h"

namespace sg {
namespace {

/// Those with a default or a cache of their own.
constexpr launch::NativeMethod kSpecialMethods[] = {
    {.name = "device_getDeviceName",
     .form = "()Ljava/lang/String;",
     .failureText = "Android UN",
     .isCached = true},
    {.name = "device_getUserDataSavePath", .form = "()Ljava/lang/String;", .isCached = true},
    // A failed call answers no value.
    {.name = "device_getPushToken", .form = "()Ljava/lang/String;", .fallsBackToDesktop = true},
    {.name = "cash_vuskGetDeviceInfo",
     .form = "()Ljava/lang/String;",
     .failureText = R"({"tuid":"000", "tk":"000"})"},
};

}  // namespace

// Called from the constructor of AppMiddleManager, on Android only, before any operation can use
// the back end.
void addAndroidMethods(launch::NativeBackEnd& backEnd) {
  // The four names of this table don't return in the plain lists below, which carry a form and
  // nothing else.
  backEnd.addMethods(kSpecialMethods);

  // The device.
  backEnd.addMethods("()Z", {"device_clearAllNotification", "device_isSupportSmsPay"});
  backEnd.addMethods("()Ljava/lang/String;", {"device_getPasteString", "device_getNotificationSent",
                                              "device_getNotificationClicked"});
  // With V nothing comes back from Java: the bool that speech_startRecord returns in C++ can't be
  // Java's own verdict, and the tag getters give no tags as a result.
  backEnd.addMethods("()V", {"device_clearNotificationSent", "device_clearNotificationClicked",
                             "device_getPushTags", "device_getPushWeightedTags", "speech_startRecord"});
  backEnd.addMethods("(Z)V", {"speech_stopRecord"});
  backEnd.addMethods("(I)I", {"native_dip2px"});
  backEnd.addMethods("(I)V", {"device_vibrate"});
  // The form wants one int, so the optional imageType of the C++ method has to become a number
  // before the call.
  backEnd.addMethods("(I)Z", {"device_camera"});
  backEnd.addMethods("(ILjava/lang/String;)Z", {"device_callService"});
  backEnd.addMethods("(Ljava/lang/String;)Z", {"device_copyString"});
  backEnd.addMethods("(Ljava/lang/String;)V",
                     {"device_setResVersion", "device_addPushTags", "device_deletePushTags",
                      "device_addPushWeightedTags", "device_deletePushWeightedTags"});
  // Alias first, then its type. Both are strings, so the form can't reveal a swap.
  backEnd.addMethods("(Ljava/lang/String;Ljava/lang/String;)V",
                     {"device_setPushAlias", "device_addPushAlias", "device_deletePushAlias"});
  // The last argument is a whole number here, while the C++ method takes its delay as an optional
  // double.
  backEnd.addMethods("(Ljava/lang/String;Ljava/lang/String;I)Z", {"device_notification"});

  // The package and its host platform.
  backEnd.addMethods("()Z", {"app_isNetworkConnected", "app_isAuthorizeIniting", "app_isAuthorizeInitSuccess",
                             "app_isAuthorizeLogining", "app_isAuthorizeLoginSuccess",
                             "app_isWaitAuthorizeLogin", "app_exit", "app_showExit", "app_showLogin",
                             "customized_isLaunchFromCenter", "customized_openGameCenter"});
  // The mute status travels as an int and is read as MuteStatus: 0 undetermined, 1 muted, 2
  // audible.
  backEnd.addMethods("()I", {"app_getLaunchDuration", "app_getMuteStatus"});
  // app_authorizeTypeList is text as well; AppMiddleManager parses the numbers out of it.
  backEnd.addMethods("()Ljava/lang/String;",
                     {"app_getAppName", "app_getPackageName", "app_getChannelNickname",
                      "app_getChannelHeadUrl", "app_authorizeTypeList"});
  backEnd.addMethods("()V", {"app_goToSocialCenter"});
  // V means that a login request taken by Java says nothing yet about its success.
  backEnd.addMethods("(I)V", {"app_setUid", "app_authorizeLoginWithType"});
  backEnd.addMethods("(I)Z", {"app_authorizeDidEnterScene"});
  backEnd.addMethods("(Ljava/lang/String;)V", {"app_openQrGame"});
  backEnd.addMethods("(Ljava/lang/String;Ljava/lang/String;)V", {"update_player_info"});
  backEnd.addMethods("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                     {"update_player_more_info"});
  backEnd.addMethods("(Ljava/lang/String;Ljava/lang/String;)Z", {"rateToMarketApp"});

  // Advertisements.
  backEnd.addMethods("()Z", {"ad_isSpecifyPhone"});
  backEnd.addMethods("()V", {"ad_clearAll"});
  // Position, task, sdk, then adId, as tellVideo sends them. ad_showVideo isn't listed, as
  // AppMiddleManager returns before calling it on Android.
  backEnd.addMethods("(IIILjava/lang/String;)V", {"ad_loadVideo", "ad_loadAndShowVideo"});
  // The int comes first here, the reverse of the load methods below.
  backEnd.addMethods("(ILjava/lang/String;)V", {"ad_loadAndShowSplash"});
  backEnd.addMethods("(Ljava/lang/String;I)V",
                     {"ad_loadNative", "ad_loadNativeExpress", "ad_loadBanner", "ad_loadInterstitial",
                      "ad_showInterstitial", "ad_loadAndShowInterstitial"});
  // The boolean is what clearAd hands to its caller; a V form would leave it without an answer.
  backEnd.addMethods("(Ljava/lang/String;I)Z", {"ad_clearNative", "ad_clearNativeExpress", "ad_clearBanner",
                                                "ad_clearInterstitial", "ad_clearVideo"});
  backEnd.addMethods("(IZ)V", {"ad_setNativeVisible", "ad_setNativeExpressVisible", "ad_setBannerVisible"});
  // The four floats are width, height, x and y, in that order; C++ holds them as doubles.
  backEnd.addMethods("(IFFFF)V", {"ad_showBanner"});
  backEnd.addMethods("(Ljava/lang/String;IFFFFZ)V", {"ad_showNativeExpress", "ad_loadAndShowBanner"});
  // One more Z than the group above, for isShowLastAd.
  backEnd.addMethods("(Ljava/lang/String;IFFFFZZ)V", {"ad_loadAndShowNativeExpress"});
  backEnd.addMethods("(Ljava/lang/String;IFFFFLjava/lang/String;Z)V", {"ad_showNative"});
  // Nine arguments: adId, positionId, four frame numbers, adStyleInfo, needClose, isShowLastAd.
  // That gives one string, I, FFFF, one string and ZZ.
  backEnd.addMethods("(Ljava/lang/String;IFFFFLjava/lang/String;ZZ)V", {"ad_loadAndShowNative"});

  // Payment and cash-out.
  backEnd.addMethods(
      "(IIILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
      {"pay_pay"});
  backEnd.addMethods("()Ljava/lang/String;", {"pay_getEnableSmsPayGoodsIdList"});
  backEnd.addMethods("(Ljava/lang/String;)V", {"pay_setGoodsJfidListString", "pay_setWechat"});
  backEnd.addMethods("(II)Z", {"cash_vuskBind"});

  // Sharing and other apps.
  backEnd.addMethods("(Ljava/lang/String;)Z", {"apk_checkInstall", "isApplicationExist"});
  backEnd.addMethods("(Ljava/lang/String;Ljava/lang/String;)Z", {"apk_install"});
  backEnd.addMethods("(Ljava/lang/String;I)Z", {"share_image2WX"});
  // Four strings alike, so only the order at the call keeps title, text and addresses apart.
  backEnd.addMethods("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z",
                     {"share_thirdSdk", "share_web2QQ", "share_web2QZone"});
  // The extra int is the share type, where 0 means the moments.
  backEnd.addMethods("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)Z",
                     {"share_web2WX"});

  // Statistics.
  backEnd.addMethods("(Ljava/lang/String;)V", {"st_beginLogPageView", "st_endLogPageView"});
  // Two strings are required, so an event without a label still has to pass an empty one.
  backEnd.addMethods("(Ljava/lang/String;Ljava/lang/String;)V",
                     {"st_event", "st_beginEvent", "st_endEvent", "st_onProfileSignIn"});
  backEnd.addMethods("(I)V", {"st_setUserLevel"});
  // Item, amount and price. C++ hands them over as NativeValue, and these forms accept whole
  // numbers only.
  backEnd.addMethods("(III)V", {"st_buy", "st_use"});
  // As above with the source added at the end.
  backEnd.addMethods("(IIII)V", {"st_bonus"});
  // Cash and source lead here, before item, amount and price.
  backEnd.addMethods("(IIIII)V", {"st_pay"});
  backEnd.addMethods("(Ljava/lang/String;IILjava/lang/String;)V", {"st_setUserInfo"});
}

}  // namespace sg
