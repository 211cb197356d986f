#pragma once

#include "app/configs/AlertIdConfig.h"
#include "app/models/advertisement/AdFrames.h"
#include "app/uikit/ViewBase.h"
#include "engine/base/Scheduler.h"

namespace sg {

/// Plays a network's banner, native or interstitial advertisement where there is no network, and sends the
/// events that a network would. A video counts 2 s and then ends; none of them rewards.
class ADTestNode : public NodeBase {
 public:
  static constexpr AlertId kId = AlertId::kAdAlertLayer;
  static constexpr int kSeconds = 2;

  ADTestNode(PositionId position, AdType adType);

  const AdEventMsg& getMessage() const { return message_; }

 private:
  void init() override;
  void initEventListener() override;
  void countDown(int seconds);

  PositionId position_;
  AdType adType_;
  AdEventMsg message_;
  Timer countdown_;
};

}  // namespace sg
