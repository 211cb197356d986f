/*
 * Registers bridge methods that iOS serves, together with the names of their arguments. A row's
 * first text lists the keys, separated by spaces, and they pair up in order with the values that
 * AppMiddleManager passes to ask(), tell() or attempt(). An empty text stands for methods without
 * arguments. Methods that need a cache or the desktop's answer as a fallback have a table of their
 * own.
 */
#include "app/utils/bridge/PhoneMethods.h"
#include "launch/bridge/NativeBackEnd.h"

namespace sg {
namespace {

/// Those with a default or a cache of their own.
constexpr launch::NativeMethod kSpecialMethods[] = {
    {.name = "device_getDeviceName", .isCached = true},
    {.name = "device_getUUID", .fallsBackToDesktop = true},
    {.name = "app_isAppStore", .isCached = true},
    // A failed call answers no value.
    {.name = "device_getPushToken", .fallsBackToDesktop = true},
    {.name = "ad_getSurportSdkIds", .fallsBackToDesktop = true},
};

}  // namespace

// The order of the keys must follow the order of the arguments at the call: tell("st_pay", cash,
// itemId, amount, price, source) fits the row "cash itemId amount price source". Swapping two keys
// still compiles but puts values under the wrong names, so a new or moved argument needs a change
// both here and at the call.
void addIosMethods(launch::NativeBackEnd& backEnd) {
  backEnd.addMethods(kSpecialMethods);

  // The device.
  backEnd.addMethods(
      "", {"device_clearAllNotification", "device_getNotificationSent", "device_getNotificationClicked",
           "device_clearNotificationSent", "device_clearNotificationClicked", "device_getPushTags",
           "device_getPushWeightedTags", "device_getPasteString", "speech_startRecord"});
  backEnd.addMethods("duration", {"device_vibrate"});
  backEnd.addMethods("uid phoneNumber", {"device_callService"});
  backEnd.addMethods("imageType", {"device_camera"});
  backEnd.addMethods("title text delay", {"device_notification"});
  backEnd.addMethods("alias aliasType",
                     {"device_setPushAlias", "device_addPushAlias", "device_deletePushAlias"});
  // Plain and weighted tags both travel as one text under the same key.
  backEnd.addMethods("tags", {"device_addPushTags", "device_deletePushTags", "device_addPushWeightedTags",
                              "device_deletePushWeightedTags"});
  backEnd.addMethods("str", {"device_copyString"});
  backEnd.addMethods("isCancel", {"speech_stopRecord"});
  backEnd.addMethods("path", {"speech_play"});
  backEnd.addMethods("dpValue", {"native_dip2px"});

  // The package and its host platform.
  backEnd.addMethods(
      "", {"app_isNetworkConnected", "app_getLaunchDuration", "app_getAppName", "app_getPackageName",
           "app_authorizeTypeList", "app_isAuthorizeIniting", "app_isAuthorizeInitSuccess",
           "app_isAuthorizeLogining", "app_isAuthorizeLoginSuccess", "app_isWaitAuthorizeLogin",
           "app_getChannelNickname", "app_getChannelHeadUrl", "app_getMuteStatus", "app_exit", "app_showExit",
           "app_showLogin"});
  backEnd.addMethods("uid", {"app_setUid"});
  backEnd.addMethods("authorizeType", {"app_authorizeDidEnterScene"});

  // Advertisements.
  backEnd.addMethods("", {"ad_getIsHasSdk", "ad_clearAll", "ad_clearNative"});
  // Loading is given the adId as well; showing, in the next row, gets by with pid, taskId and
  // sdkId.
  backEnd.addMethods("pid taskId sdkId adId", {"ad_loadVideo"});
  backEnd.addMethods("pid taskId sdkId", {"ad_showVideo"});
  backEnd.addMethods("sdkId adId", {"ad_loadAndShowSplash"});
  backEnd.addMethods("adId positionId",
                     {"ad_loadNative", "ad_loadNativeExpress", "ad_loadBanner", "ad_loadAndShowInterstitial",
                      "ad_loadInterstitial", "ad_showInterstitial", "ad_clearNativeExpress", "ad_clearBanner",
                      "ad_clearInterstitial", "ad_clearVideo"});
  // Native code spells the key so.
  backEnd.addMethods("positionId visiable",
                     {"ad_setNativeVisible", "ad_setNativeExpressVisible", "ad_setBannerVisible"});
  backEnd.addMethods("positionId widthScale heightScale xScale yScale", {"ad_showBanner"});
  backEnd.addMethods("adId positionId widthScale heightScale xScale yScale needClose",
                     {"ad_showNativeExpress", "ad_loadAndShowBanner"});
  // The keys of the row above with isShowLastAd added at the end.
  backEnd.addMethods("adId positionId widthScale heightScale xScale yScale needClose isShowLastAd",
                     {"ad_loadAndShowNativeExpress"});
  // adStyleInfo stands before needClose, not last, so the native rows are not the express ones
  // with a key appended.
  backEnd.addMethods("adId positionId widthScale heightScale xScale yScale adStyleInfo needClose",
                     {"ad_showNative"});
  backEnd.addMethods(
      "adId positionId widthScale heightScale xScale yScale adStyleInfo needClose isShowLastAd",
      {"ad_loadAndShowNative"});

  // Payment.
  backEnd.addMethods("uid gid price payType productName productDesc orderRandNum give orderId", {"pay_pay"});
  backEnd.addMethods("goodsJfidListString", {"pay_setGoodsJfidListString"});
  backEnd.addMethods("payWechat", {"pay_setWechat"});

  // Sharing and other apps.
  backEnd.addMethods("pkg", {"apk_checkInstall"});
  backEnd.addMethods("fileName type", {"share_image2WX"});
  // type is the number that weChatResult() also reads to choose the result event; the QQ row below
  // has no such key.
  backEnd.addMethods("url title description fileName type", {"share_web2WX"});
  backEnd.addMethods("url title description fileName", {"share_web2QQ", "share_web2QZone"});

  // Statistics.
  backEnd.addMethods("pageName", {"st_beginLogPageView", "st_endLogPageView"});
  backEnd.addMethods("eventId label", {"st_event", "st_beginEvent", "st_endEvent"});
  // source is last here although st_pay() takes it second; that method reorders the values before
  // it calls.
  backEnd.addMethods("cash itemId amount price source", {"st_pay"});
  backEnd.addMethods("itemId amount price", {"st_buy", "st_use"});
  backEnd.addMethods("itemId amount price source", {"st_bonus"});
  backEnd.addMethods("level", {"st_setUserLevel"});
  backEnd.addMethods("userId sex age platform", {"st_setUserInfo"});
}

}  // namespace sg
