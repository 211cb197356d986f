#pragma once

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
};

struct SplashRequest {
  int sdkId = 0;
  std::string adId{};
};

/// Where an advertisement lies over the game, in fractions of the screen.
struct AdFrame {
  double widthScale = 0;
  double heightScale = 0;
  double xScale = 0;
  double yScale = 0;
};

}  // namespace sg
