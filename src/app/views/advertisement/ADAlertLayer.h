#pragma once

#include <optional>

#include "app/models/advertisement/AdFrames.h"
#include "app/uikit/alert/AlertLayerBase.h"
#include "app/views/advertisement/ADUiBgLayers.h"
#include "engine/base/Scheduler.h"

namespace sg {

struct ADAlertParams {
  PositionId positionId{};
  bool hasBlock = true;
  /// Which background frames it: 1 to 4.
  int uiId = 1;
  bool isTest = false;
};

/// Nobody asks for the chance of an advertisement any more: the frame that offers it closes.
inline constexpr Event<> kAbandonAdChance{"abandonAdChance"};

/// A full-screen frame around a native, banner or interstitial advertisement that a network draws in its
/// background's panel. It shows once the network says that the advertisement has shown, or after 2 s.
class ADAlertLayer : public AlertLayerBase, public AdUiBgDelegate, public AlertDelegate {
 public:
  static constexpr double kLongestWait = 2;

  explicit ADAlertLayer(ADAlertParams params);

  void close() override;
  AdUiBgLayer* getBackground() const { return background_; }

 private:
  void initLayout() override;
  void initEventListener() override;
  void showBackground();
  bool isOwn(const AdEventMsg& message) const;
  bool isVideo() const { return info_ && info_->adType == AdType::kVideo; }

  void closeOnClicked() override;
  void videoOnClicked() override;

  // The confirmation before an early close: its button confirms, its close button stays.
  void alertDidClickedClose(AlertLayerBase& alert) override { alert.hide(); }
  void alertDidClickedLeft(AlertLayerBase& alert) override { alert.hide(); }
  void alertDidClickedRight(AlertLayerBase& alert) override;

  ADAlertParams params_;
  std::optional<AdFrameInfo> info_;
  AdUiBgLayer* background_ = nullptr;
  AdPanelInfo panel_;
  AdEventMsg message_;
  Timer showAtLatest_;
};

}  // namespace sg
