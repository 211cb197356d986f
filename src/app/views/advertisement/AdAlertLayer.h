#pragma once

#include <string>

#include "app/uikit/alert/AlertLayerBase.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "engine/base/Scheduler.h"

namespace sg {

/// A popup that plays the part of an advertising network: it sends the events of a native video. Its layout
/// has "labTime", and a "btnClose" that is hidden until the reward.
class AdAlertLayer : public AlertLayerBase {
 public:
  void close() override;

 protected:
  AdAlertLayer(std::string layout, AdEventMsg message);

  virtual void initAd() = 0;
  virtual void didEndCountdown() = 0;

  /// Counts down from so many seconds, in place of any earlier count.
  void updateRemainTime(int seconds);
  void grantReward();
  void reportClick();

 private:
  void initLayout() final;
  void onExit() override;

  AdEventMsg message_;
  Timer countdown_;
  Timer reward_;
  bool isClosed_ = false;
};

}  // namespace sg
