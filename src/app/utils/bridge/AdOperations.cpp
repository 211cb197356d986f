#include "app/utils/AppBase.h"
#include "app/utils/Log.h"
#include "app/utils/MsgManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "launch/configs/LaunchGlobals.h"

namespace sg {
namespace {

// Silent on a test server, where ad_showVideo opens the simulated layer instead.
void warnOfNoAds() {
  if (!gLaunch->isTestServer()) app->addToast("Simulator no ad");
}

}  // namespace

std::optional<std::string> AppMiddleManager::ad_getSurportSdkIds() {
  const auto ids = backEnd_.ask<std::string>("ad_getSurportSdkIds");
  // The test is for the presence of an answer, so an empty list from the native side is still
  // returned as it is. Without an answer iOS gives no value, and the other platforms get the fixed
  // list below.
  if (ids || platform_ == Platform::Ios) return ids;
  return "1,2,3,4,5,6,7,8,9,99";
}

bool AppMiddleManager::ad_isSpecifyPhone() {
  return backEnd_.ask<bool>("ad_isSpecifyPhone").value_or(true);
}

bool AppMiddleManager::ad_getIsHasSdk() {
  return backEnd_.ask<bool>("ad_getIsHasSdk").value_or(true);
}

void AppMiddleManager::ad_loadAndShowVideo(const VideoRequest& params) {
  // The platform is tested first, so the online parameter is read on Android only. The result of
  // tellVideo is ignored there: a failed call opens no simulated layer.
  if (platform_ == Platform::Android && !gParamsManager->getBoolValue(kConfigShowTestAd)) {
    tellVideo("ad_loadAndShowVideo", params);
    return;
  }
  // On the desktop the toast can appear together with the layer; iOS gets the layer alone.
  if (isDesktop(platform_)) warnOfNoAds();
  app->showAdAlertLayer(params);
}

void AppMiddleManager::ad_loadVideo(const VideoRequest& params) {
  // When the call isn't taken, loading is simulated: the success message goes out within this very
  // call, so a listener has to be registered before it.
  if (tellVideo("ad_loadVideo", params)) return;
  warnOfNoAds();
  // The caller's own record comes back, with no text of a network's.
  AdEventMsg loaded = params.toEvent();
  // Only the text is emptied; code 200 and the numeric ids from toEvent() stay for the listener to
  // match.
  loaded.msg.clear();
  sendMsg(kMiddleAdLoaded, loaded);
}

void AppMiddleManager::ad_showVideo(const VideoRequest& params) {
  // Android leaves before any native call, since its videos open through ad_loadAndShowVideo.
  if (platform_ == Platform::Android || tellVideo("ad_showVideo", params)) return;
  warnOfNoAds();
  // The opposite condition to the one in warnOfNoAds: the user gets either the toast or the layer,
  // not both.
  if (gLaunch->isTestServer()) app->showAdAlertLayer(params);
}

bool AppMiddleManager::tellVideo(std::string_view method, const VideoRequest& params) {
  // The order has to match the Android form (IIILjava/lang/String;)V. The three ids are all ints,
  // so swapping two would still compile. adType isn't sent.
  return backEnd_.tell(method, params.positionId, params.taskId, params.sdkId, params.adId);
}

void AppMiddleManager::ad_loadAndShowSplash(const SplashRequest& params) {
  // An untaken splash leaves just a log line; no event tells the caller.
  if (!backEnd_.tell("ad_loadAndShowSplash", params.sdkId, params.adId))
    print_app("模拟器连，暂时不显示开屏广告");
}

void AppMiddleManager::ad_loadAndShowNative(std::string_view adId, int positionId, AdFrame frame,
                                            std::string_view adStyleInfo, bool needClose, bool isShowLastAd) {
  // tellFramed spreads the frame into four numbers after positionId. The two flags come last,
  // needClose before isShowLastAd.
  tellFramed("ad_loadAndShowNative", adId, positionId, frame, adStyleInfo, needClose, isShowLastAd);
}

void AppMiddleManager::ad_loadNative(std::string_view adId, int positionId) {
  backEnd_.tell("ad_loadNative", adId, positionId);
}

void AppMiddleManager::ad_showNative(std::string_view adId, int positionId, AdFrame frame,
                                     std::string_view adStyleInfo, bool needClose) {
  tellFramed("ad_showNative", adId, positionId, frame, adStyleInfo, needClose);
}

void AppMiddleManager::ad_loadAndShowNativeExpress(std::string_view adId, int positionId, AdFrame frame,
                                                   bool needClose, bool isShowLastAd) {
  tellFramed("ad_loadAndShowNativeExpress", adId, positionId, frame, needClose, isShowLastAd);
}

void AppMiddleManager::ad_loadNativeExpress(std::string_view adId, int positionId) {
  backEnd_.tell("ad_loadNativeExpress", adId, positionId);
}

void AppMiddleManager::ad_showNativeExpress(std::string_view adId, int positionId, AdFrame frame,
                                            bool needClose) {
  tellFramed("ad_showNativeExpress", adId, positionId, frame, needClose);
}

void AppMiddleManager::ad_loadAndShowBanner(std::string_view adId, int positionId, AdFrame frame,
                                            bool needClose) {
  tellFramed("ad_loadAndShowBanner", adId, positionId, frame, needClose);
}

void AppMiddleManager::ad_loadBanner(std::string_view adId, int positionId) {
  backEnd_.tell("ad_loadBanner", adId, positionId);
}

void AppMiddleManager::ad_showBanner(int positionId, AdFrame frame) {
  // No adId goes along, which is why this call spells out the frame itself: tellFramed would put
  // an adId first.
  backEnd_.tell("ad_showBanner", positionId, frame.widthScale, frame.heightScale, frame.xScale, frame.yScale);
}

void AppMiddleManager::ad_loadAndShowInterstitial(std::string_view adId, int positionId) {
  backEnd_.tell("ad_loadAndShowInterstitial", adId, positionId);
}

void AppMiddleManager::ad_loadInterstitial(std::string_view adId, int positionId) {
  backEnd_.tell("ad_loadInterstitial", adId, positionId);
}

void AppMiddleManager::ad_showInterstitial(std::string_view adId, int positionId) {
  backEnd_.tell("ad_showInterstitial", adId, positionId);
}

bool AppMiddleManager::ad_clearNative(std::string_view adId, int positionId) {
  return clearAd("ad_clearNative", AdType::kNative, adId, positionId);
}

bool AppMiddleManager::ad_clearNativeExpress(std::string_view adId, int positionId) {
  return clearAd("ad_clearNativeExpress", AdType::kNativeExpress, adId, positionId);
}

bool AppMiddleManager::ad_clearBanner(std::string_view adId, int positionId) {
  return clearAd("ad_clearBanner", AdType::kBanner, adId, positionId);
}

bool AppMiddleManager::ad_clearInterstitial(std::string_view adId, int positionId) {
  return clearAd("ad_clearInterstitial", AdType::kInterstitial, adId, positionId);
}

bool AppMiddleManager::ad_clearVideo(std::string_view adId, int positionId) {
  return clearAd("ad_clearVideo", AdType::kVideo, adId, positionId);
}

bool AppMiddleManager::clearAd(std::string_view method, AdType type, std::string_view adId, int positionId) {
  if (const auto answer = backEnd_.ask<bool>(method, adId, positionId)) return *answer;
  AdClear cleared{.adType = type, .positionId = positionId};
  // Banners, interstitials and videos leave adId absent, so their listeners have just type and
  // position to go by.
  if (type == AdType::kNative || type == AdType::kNativeExpress) cleared.adId = adId;
  sendMsg(kMiddleAdClear, cleared);
  // Without a native answer a video yields false although the message was sent; the other types
  // yield true.
  return type != AdType::kVideo;
}

void AppMiddleManager::ad_clearAll() {
  // Position and adId stay absent here, so the message names no single advertisement.
  if (!backEnd_.tell("ad_clearAll")) sendMsg(kMiddleAdClear, {.adType = AdType::kAll});
}

void AppMiddleManager::ad_setNativeVisible(int positionId, bool visible) {
  setAdVisible("ad_setNativeVisible", positionId, visible);
}

void AppMiddleManager::ad_setNativeExpressVisible(int positionId, bool visible) {
  setAdVisible("ad_setNativeExpressVisible", positionId, visible);
}

void AppMiddleManager::ad_setBannerVisible(int positionId, bool visible) {
  setAdVisible("ad_setBannerVisible", positionId, visible);
}

void AppMiddleManager::setAdVisible(std::string_view method, int positionId, bool visible) {
  // The message replaces the native call and never accompanies it.
  if (!backEnd_.tell(method, positionId, visible)) sendMsg(kMiddleAdVisible, {positionId, visible});
}

}  // namespace sg
