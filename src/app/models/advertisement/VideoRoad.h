#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/models/advertisement/AdAward.h"
#include "app/network/Requester.h"
#include "app/utils/MsgManager.h"
#include "app/utils/bridge/AdRequests.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "common/store/StoreKey.h"
#include "engine/base/Scheduler.h"
#include "launch/models/CustDatas.h"

namespace sg {

class AdPositions;

enum class VideoStatus { kNone = 0, kShowing = 1, kRewarded = 2 };

/// The steps of a video, as analytics counts them.
enum class FunnelStep {
  kOffered = 1,
  kRequested = 2,
  kClosed = 3,
  kRewarded = 4,
  kFailed = 6,
  kShowed = 8,
  kPlayedToEnd = 9,
  kNotReady = 10,
  kClicked = 11,
};

struct AdFailure {
  int code = 0;
  AdType adType = AdType::kVideo;
  PositionId positionId{};
};

struct AdClosed {
  int code = 0;
  AdType adType = AdType::kVideo;
  PositionId positionId{};
  /// Whether the video earned its reward.
  bool adPlayEnd = false;
  /// Whether that reward has been paid, or its claim is on its way to the server.
  bool isPaid = false;
};

/// Sent only when an advertisement fails to load or to show.
inline constexpr Event<AdFailure> kEventMgrAdShowed{"event_mgr_ad_showed"};
inline constexpr Event<AdClosed> kEventMgrAdClosed{"event_mgr_ad_closed"};
/// An advertisement's popup has left the screen without being closed, as it does with its scene.
inline constexpr Event<AdEventMsg> kEventAdAbandoned{"event_ad_abandoned"};

/// The advertisements closed today, rewarded or not.
inline constexpr StoreKey<int> kAdSeenCount{"kAdSeenCount"};
/// When an advertisement last showed.
inline constexpr StoreKey<int64_t> kAdLastExposureTime{"adLastExposureTime"};

/// Tells analytics that the player sees an offer.
void reportOfferShown(PositionId position, int subId = 0);

/// Takes a rewarded video from the request, through the channel's network, to the payment. Views use it
/// through `Offer`.
class VideoRoad : public MsgListener, public Requester {
 public:
  VideoRoad(AdPositions& positions, launch::SdkConfig sdkConfig);

  /// False, with a toast, without a connection and while the network isn't ready. The position's gate is the
  /// caller's to ask. `subId` tells apart the offers of one position, for analytics.
  bool showVideoAd(PositionId position, AdAward award = {}, int subId = 0);
  VideoStatus getVedioStatus() const { return videoStatus_; }
  /// Null while the network cools down, and when it has nothing to show.
  const launch::SdkConfig* getCurSdkConfig() const;

  /// The videos that the player has ever watched, as the server counts them.
  int getAdTotal() const { return adTotal_; }
  void setAdTotal(int total) { adTotal_ = total; }

  /// At most one in 90 s. It pays nothing.
  void showInterstitialAd(PositionId position);

 private:
  struct PlayEnd;

  bool loadAndShow(PositionId position);
  void showOwnAd(const VideoRequest& request);
  void rewardDirectly(const VideoRequest& request);

  void handleAdLoaded(const AdEventMsg& ad);
  void handleAdShowed(const AdEventMsg& ad);
  void handleShowFailure(const AdEventMsg& ad);
  void handleAdClicked(const AdEventMsg& ad);
  void handleAdPlayEnd(const AdEventMsg& ad);
  void handleAdRewarded(const AdEventMsg& ad);
  void handleAdClosed(const AdEventMsg& ad);
  void handleAdAbandoned(const AdEventMsg& ad);

  void finishClose(const AdEventMsg& ad);
  bool getPositionAward(PositionId position);
  void startCoolDowns(const AdEventMsg& ad);
  void requestAdPlayEnd();
  void responseAdPlayEnd(const Reply<PlayEnd>& reply);

  void reportStep(FunnelStep step, std::optional<int> sdkId, std::string_view message = {}) const;
  void noteStage(std::string_view stage, const AdEventMsg& ad, std::string_view detail = {}) const;

  AdPositions& positions_;
  launch::SdkConfig sdkConfig_;
  int64_t coolEndTime_ = 0;
  int64_t interAdCoolEndTime_ = 0;
  /// The funnel id of the latest video.
  std::string stLEAdId_;
  /// The own advertisement shown last, from 1.
  size_t lstAdIndex_ = 0;
  VideoStatus videoStatus_ = VideoStatus::kNone;
  std::map<PositionId, AdAward> adAwardItemDict_;
  int adTotal_ = 0;
  DelayedCalls closes_;
};

}  // namespace sg
