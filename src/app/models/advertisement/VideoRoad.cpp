/*
 * Carries a rewarded video from request to payment. showVideoAd stores the promised award and the
 * funnel id, then loadAndShow picks the network's way of showing it. What happens next arrives as
 * kMiddleAd events: the reward event just marks videoStatus_, and the payment waits for the close.
 * Steps are reported under the latest funnel id, whichever video the event belongs to.
 */
#include "app/models/advertisement/VideoRoad.h"

#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/models/advertisement/AdPositions.h"
#include "app/models/advertisement/AdRewards.h"
#include "app/models/st/STManager.h"
#include "app/utils/AppBase.h"
#include "app/utils/AudioManager.h"
#include "app/utils/Log.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "app/utils/bridge/AppMiddleManager.h"

namespace sg {
namespace {

constexpr int kOwnNetwork = 9;
constexpr int kDirectRewardNetwork = 99;

constexpr int kNotReady = 501;
constexpr char kNotReadyText[] = "广告尚未准备好，请稍后再试";
constexpr char kFailedText[] = "广告加载失败，请稍后再试";

/// Some networks report the reward just after the close.
constexpr double kCloseDelay = 1.0 / 60;
constexpr int64_t kInterstitialCoolTime = 90;

std::string funnelId(PositionId position, int subId) {
  return fmt::format("{}_{}", static_cast<int>(position), subId);
}

PositionId positionOf(const AdEventMsg& ad) {
  // An event without a position becomes position 0, which hasPosition counts as none.
  return static_cast<PositionId>(ad.positionId.value_or(0));
}

bool hasPosition(const AdEventMsg& ad) {
  // An empty optional compares as less than 0, so a missing position gives false without a check
  // of its own.
  return ad.positionId > 0;
}

void announceFailure(const AdEventMsg& ad) {
  sendMsg(kEventMgrAdShowed, {.code = ad.code, .adType = ad.adType, .positionId = positionOf(ad)});
}

}  // namespace

struct VideoRoad::PlayEnd {
  std::optional<int> adTotal;

  static PlayEnd fromJson(JsonView json) { return {json["ad_total"].as<int>()}; }
};

void reportOfferShown(PositionId position, int subId) {
  gXKSTMgr->stLERmbFuncActived(funnelId(position, subId), FunnelStep::kOffered);
}

VideoRoad::VideoRoad(AdPositions& positions, launch::SdkConfig sdkConfig)
    : positions_(positions), sdkConfig_(std::move(sdkConfig)) {
  regMsg(kMiddleAdLoaded, &VideoRoad::handleAdLoaded);
  regMsg(kMiddleAdShowed, &VideoRoad::handleAdShowed);
  regMsg(kMiddleAdClicked, &VideoRoad::handleAdClicked);
  regMsg(kMiddleAdPlayEnd, &VideoRoad::handleAdPlayEnd);
  regMsg(kMiddleAdRewarded, &VideoRoad::handleAdRewarded);
  regMsg(kMiddleAdClosed, &VideoRoad::handleAdClosed);
  regMsg(kEventAdAbandoned, &VideoRoad::handleAdAbandoned);
}

bool VideoRoad::showVideoAd(PositionId position, AdAward award, int subId) {
  if (!app->checkNetword()) {
    app->addToast("网络异常，请确保网络开启");
    return false;
  }
  stLEAdId_ = funnelId(position, subId);
  // Has to be stored before loading, since getPositionAward looks the award up by position at the
  // close. A new request replaces the earlier promise for that position.
  adAwardItemDict_[position] = std::move(award);
  return loadAndShow(position);
}

const launch::SdkConfig* VideoRoad::getCurSdkConfig() const {
  // The own network needs at least one advertisement, because showOwnAd takes a remainder by the
  // size of that list.
  const bool hasAds = sdkConfig_.sdkId && (sdkConfig_.sdkId != kOwnNetwork || !sdkConfig_.appDatas.empty());
  return hasAds && XKTime::GetCurrentTime() > coolEndTime_ ? &sdkConfig_ : nullptr;
}

bool VideoRoad::loadAndShow(PositionId position) {
  const int positionId = static_cast<int>(position);
  const launch::SdkConfig* config = getCurSdkConfig();
  if (!config) {
    // Goes out as the same event that a failed showing sends, so handleShowFailure does the toast
    // and the report for both.
    sendMsg(kMiddleAdShowed, {.code = kNotReady, .msg = kNotReadyText, .positionId = positionId});
    return false;
  }

  const VideoRequest request{
      .positionId = positionId, .adId = config->videoId, .taskId = config->taskId, .sdkId = *config->sdkId};
  reportStep(FunnelStep::kRequested, request.sdkId);
  switch (request.sdkId) {
    case kOwnNetwork: showOwnAd(request); break;
    case kDirectRewardNetwork: rewardDirectly(request); break;
    default: gAppMiddleMgr->ad_loadAndShowVideo(request);
  }
  return true;
}

void VideoRoad::showOwnAd(const VideoRequest& request) {
  // Goes round the list with an index that starts from 1: with three advertisements it runs 1, 2,
  // 3, then 3 % 3 + 1 = 1 again.
  lstAdIndex_ = lstAdIndex_ % sdkConfig_.appDatas.size() + 1;
  app->showSelfAdAlertLayer(request, sdkConfig_.appDatas[lstAdIndex_ - 1]);
}

// Plays nothing: it sets the status that a reward event would set and sends the close itself, so
// payment and cool-downs take the usual path. The directReward flag keeps it out of kAdSeenCount.
void VideoRoad::rewardDirectly(const VideoRequest& request) {
  videoStatus_ = VideoStatus::kRewarded;
  AdEventMsg closed = request.toEvent();
  closed.msg = std::to_string(request.positionId);
  closed.directReward = true;
  sendMsg(kMiddleAdClosed, closed);
}

void VideoRoad::showInterstitialAd(PositionId position) {
  const int64_t now = XKTime::GetCurrentTime();
  if (now < interAdCoolEndTime_) return print_manager("插屏广告冻结中");
  // The wait starts with the request, so an interstitial that then fails to show uses it up too.
  interAdCoolEndTime_ = now + kInterstitialCoolTime;
  gAppMiddleMgr->ad_loadAndShowInterstitial("", static_cast<int>(position));
}

// Success needs no more than the note, as showing has its own event. A failure without a position
// is reported to analytics but not announced to the player.
void VideoRoad::handleAdLoaded(const AdEventMsg& ad) {
  noteStage("loaded", ad, ad.error.value_or(""));
  if (ad.code == NetCode::OK) return;
  if (hasPosition(ad)) {
    announceFailure(ad);
    app->addToast(kFailedText);
  }
  reportStep(FunnelStep::kFailed, ad.sdkId, ad.msg);
}

void VideoRoad::handleAdShowed(const AdEventMsg& ad) {
  if (ad.code != NetCode::OK) return handleShowFailure(ad);
  noteStage("showed", ad);
  setValue(kAdLastExposureTime, XKTime::GetCurrentTime());
  // On Android a video puts the whole game in the background.
  if (gAppMiddleMgr->getTargetPlatform() != Platform::Android) {
    // The status and the music change together here, and finishClose or handleAdAbandoned undoes
    // both.
    videoStatus_ = VideoStatus::kShowing;
    gAudioMgr->pauseBackgroundMusic();
  }
  reportStep(FunnelStep::kShowed, ad.sdkId);
}

void VideoRoad::handleShowFailure(const AdEventMsg& ad) {
  noteStage("showed", ad, ad.msg);
  announceFailure(ad);
  if (hasPosition(ad) && ad.code == kNotReady) {
    app->addToast(kNotReadyText);
    // No network id is passed, because a video that wasn't ready may have had no network chosen
    // for it.
    reportStep(FunnelStep::kNotReady, std::nullopt, ad.msg);
  } else {
    if (hasPosition(ad)) app->addToast(kFailedText);
    reportStep(FunnelStep::kFailed, ad.sdkId, ad.msg);
  }
}

void VideoRoad::handleAdClicked(const AdEventMsg& ad) {
  reportStep(FunnelStep::kClicked, ad.sdkId);
}

void VideoRoad::handleAdPlayEnd(const AdEventMsg& ad) {
  reportStep(FunnelStep::kPlayedToEnd, ad.sdkId);
  noteStage("playend", ad);
}

// Pays nothing yet; finishClose reads this status once the video has closed.
void VideoRoad::handleAdRewarded(const AdEventMsg& ad) {
  videoStatus_ = VideoStatus::kRewarded;
  print_manager("AdManager: didAdRewarded {}", ad.positionId.value_or(0));
  reportStep(FunnelStep::kRewarded, ad.sdkId);
  noteStage("rewarded", ad);
}

void VideoRoad::handleAdClosed(const AdEventMsg& ad) {
  noteStage("close", ad);
  // The delay lets a reward that arrives just after the close still set the status. The event is
  // captured by value, since the reference may be gone when the call runs.
  closes_.after(kCloseDelay, [this, ad] { finishClose(ad); });
}

void VideoRoad::finishClose(const AdEventMsg& ad) {
  AdClosed closed{.code = ad.code, .adType = ad.adType, .positionId = positionOf(ad)};
  // Reads and resets the status in one step, so a second close for the same video finds kNone and
  // doesn't pay again.
  if (std::exchange(videoStatus_, VideoStatus::kNone) == VideoStatus::kRewarded) {
    // An earned reward makes the close a success, whatever code the network closed with.
    closed.code = NetCode::OK;
    closed.adPlayEnd = true;
    closed.isPaid = getPositionAward(closed.positionId);
    // The cool-downs start for any earned reward, even when isPaid came back false.
    startCoolDowns(ad);
    requestAdPlayEnd();
  }
  gAudioMgr->resumeBackgroundMusic();

  if (ad.directReward) {
    print_manager("观看广告次数超限，直接奖励");
  } else {
    setTodayValue(kAdSeenCount, getTodayValue(kAdSeenCount) + 1);
  }
  reportStep(FunnelStep::kClosed, ad.sdkId);
  noteStage("closed", ad);
  // Sent last, so listeners find the payment, the cool-downs and today's count already up to date.
  sendMsg(kEventMgrAdClosed, closed);
}

// Ends the video without payment, cool-down or a count in kAdSeenCount. Listeners still get a
// close, with adPlayEnd and isPaid false.
void VideoRoad::handleAdAbandoned(const AdEventMsg& ad) {
  videoStatus_ = VideoStatus::kNone;
  gAudioMgr->resumeBackgroundMusic();
  sendMsg(kEventMgrAdClosed, {.code = ad.code, .adType = ad.adType, .positionId = positionOf(ad)});
}

bool VideoRoad::getPositionAward(PositionId position) {
  const auto promised = adAwardItemDict_.find(position);
  return promised != adAwardItemDict_.end() && payAdAward(position, promised->second);
}

// Starts two waits: the position's own, which is saved, and the network's, which is held in memory
// and blocks videos for every position through getCurSdkConfig.
void VideoRoad::startCoolDowns(const AdEventMsg& ad) {
  positions_.setPositionCdTime(positionOf(ad));
  coolEndTime_ = XKTime::GetCurrentTime() + sdkConfig_.coolTime;
  print_manager("广告播放完毕，进入冻结 {}", ad.taskId.value_or(0));
}

void VideoRoad::requestAdPlayEnd() {
  request<PlayEnd>("OpenAd", {}, &VideoRoad::responseAdPlayEnd);
}

void VideoRoad::responseAdPlayEnd(const Reply<PlayEnd>& reply) {
  // A failed reply, or one without a total, keeps the last known number.
  if (reply.ok()) adTotal_ = reply.data->adTotal.value_or(adTotal_);
}

void VideoRoad::reportStep(FunnelStep step, std::optional<int> sdkId, std::string_view message) const {
  gXKSTMgr->stLERmbFuncActived(stLEAdId_, step, message, sdkId ? StValue(*sdkId) : StValue(""));
}

void VideoRoad::noteStage(std::string_view stage, const AdEventMsg& ad, std::string_view detail) const {
  // The code and the detail are joined without a space, so 501 with "timeout" is noted as
  // "501timeout".
  gXKSTMgr->setSDKMsg(stage, fmt::format("{}{}", ad.code, detail), stLEAdId_, ad.sdkId);
}

}  // namespace sg
