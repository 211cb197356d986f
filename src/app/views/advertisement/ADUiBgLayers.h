#pragma once

#include <memory>

#include "app/models/advertisement/AdFrames.h"
#include "app/uikit/ViewBase.h"

namespace sg {

class XKButton;

/// What a frame's background reports: its close button and its video button.
class AdUiBgDelegate {
 public:
  virtual void closeOnClicked() = 0;
  virtual void videoOnClicked() = 0;

 protected:
  ~AdUiBgDelegate() = default;
};

/// The base of the four backgrounds of a framed advertisement. Each leaves a panel where the network draws.
class AdUiBgLayer : public LayerBase {
 public:
  AdUiBgLayer(PositionId position, AdFrameInfo info) : position_(position), info_(std::move(info)) {}

  /// Without a target the close button takes the background away.
  void setTarget(AdUiBgDelegate* target) { target_ = target; }
  virtual AdPanelInfo getAdPanelInfo() const = 0;

 protected:
  void closeOnClicked();
  void videoOnClicked();
  /// The panel that the layout's "panel_ad" covers, in screen coordinates.
  AdPanelInfo panelOf(std::string_view name, int adStyle) const;
  /// For a video, puts a yellow button in place of the layout's "panel_ad", and reports its showing and
  /// clicks.
  void placeVideoButton();

  PositionId position_;
  AdFrameInfo info_;

 private:
  AdUiBgDelegate* target_ = nullptr;
};

/// A native advertisement under a title, an icon and the reward's words.
class ADUiBg1Layer : public AdUiBgLayer {
 public:
  using AdUiBgLayer::AdUiBgLayer;
  AdPanelInfo getAdPanelInfo() const override;

 protected:
  void init() override;
};

/// An interstitial between two side panels, each with its title, icon, tip and a wiggling hand.
class ADUiBg2Layer : public AdUiBgLayer {
 public:
  using AdUiBgLayer::AdUiBgLayer;
  AdPanelInfo getAdPanelInfo() const override;

 protected:
  void init() override;
};

/// A bare banner rectangle, placed by position; it draws nothing.
class ADUiBg3Layer : public AdUiBgLayer {
 public:
  using AdUiBgLayer::AdUiBgLayer;
  AdPanelInfo getAdPanelInfo() const override;
};

/// An interstitial with only a close button, whatever the kind: it has no video button.
class ADUiBg4Layer : public AdUiBgLayer {
 public:
  using AdUiBgLayer::AdUiBgLayer;
  AdPanelInfo getAdPanelInfo() const override;

 protected:
  void init() override;
};

/// Background 1 to 4; null for any other number.
std::shared_ptr<AdUiBgLayer> createAdUiBgLayer(int uiId, PositionId position, const AdFrameInfo& info);

}  // namespace sg
