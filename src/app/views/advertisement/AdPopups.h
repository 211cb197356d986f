#pragma once

namespace sg {

class AlertLayerBase;
class AlertRootLayer;
struct ADAlertParams;
struct VideoRequest;

namespace launch {
struct OwnAd;
}

/// The catalogue's part for the frames around advertisements: `alertRoot().ads()`. Each operation is defined
/// beside its popup.
class AdPopups {
 public:
  explicit AdPopups(AlertRootLayer& root) : root_(root) {}

  AlertLayerBase* showSelfAdAlertLayer(const VideoRequest& request, const launch::OwnAd& ad);
  /// The simulated one.
  AlertLayerBase* showAdAlertLayer(const VideoRequest& request);
  /// A frame around a native, banner or interstitial advertisement.
  AlertLayerBase* showADAlertLayer(const ADAlertParams& params);

 private:
  AlertRootLayer& root_;
};

}  // namespace sg
