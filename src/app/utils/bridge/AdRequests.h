#pragma once

#include <optional>
#include <string>

#include "app/utils/bridge/BridgeEvents.h"

namespace sg {

/// Asks an advertising network for a rewarded video.
struct VideoRequest {
  AdType adType = AdType::kVideo;
  int positionId = 0;
  /// The network's own name for the video.
  std::string adId{};
  int taskId = 0;
  int sdkId = 0;

  /// What a network reports when a step of this video has gone well.
  AdEventMsg toEvent() const;
};

struct SplashRequest {
  int sdkId = 0;
  std::string adId{};
};

struct AdClear {
  AdType adType = AdType::kAll;
  std::optional<int> positionId{};
  /// Of native advertisements only.
  std::optional<std::string> adId{};
};

struct AdVisible {
  int positionId = 0;
  bool visible = false;
};

// Only the desktop posts these.
inline constexpr Event<AdClear> kMiddleAdClear{"e_middle_ad_clear"};
inline constexpr Event<AdVisible> kMiddleAdVisible{"e_middle_ad_visible"};

/// Where an advertisement lies over the game, in fractions of the screen.
struct AdFrame {
  double widthScale = 0;
  double heightScale = 0;
  double xScale = 0;
  double yScale = 0;
};

}  // namespace sg
