#pragma once

#include <optional>

#include "app/models/advertisement/AdFrames.h"
#include "app/uikit/ViewBase.h"
#include "engine/base/Scheduler.h"

namespace sg {

struct ADNormalParams {
  PositionId positionId{};
  AdType adType = AdType::kBanner;
  bool isTest = false;
  /// At the lower left corner, 540 x 90, when absent.
  std::optional<AdPanelInfo> adPanelInfo;
};

/// A banner slot: the network's advertisement in a rectangle of the screen, out of the way of popups.
/// The two slots of the diamond positions take a new native advertisement every 30 s.
class ADNormalLayer : public LayerBase {
 public:
  static constexpr double kRefreshInterval = 30;
  static constexpr double kShowDelay = 0.5;

  explicit ADNormalLayer(ADNormalParams params);

  const AdPanelInfo& getAdPanelInfo() const { return panel_; }
  bool isAdWanted() const { return isWanted_; }

 private:
  void initEventListener() override;
  void onExitTransitionStart() override;
  bool givesWayToPopups() const;
  bool refreshes() const;
  void loadAd();
  void setAdVisible(bool visible);

  ADNormalParams params_;
  AdPanelInfo panel_;
  bool isWanted_ = true;
  Timer refresh_;
  Timer showing_;
};

}  // namespace sg
