#pragma once

#include <functional>

#include "app/uikit/alert/AlertLayerBase.h"
#include "app/uikit/alert/Offer.h"

namespace sg {

/// A popup that offers one reward for the video behind its "btnVideo".
class VideoOfferAlertLayer : public AlertLayerBase {
 public:
  using AlertLayerBase::AlertLayerBase;

 protected:
  /// Once the video has paid, `onPaid` runs and the popup closes.
  void offerVideo(const VideoOffer& video, const std::function<void()>& onPaid = {});

 private:
  Offer offer_{*this, {.controls = {"btnVideo", "btnClose"}}};
};

}  // namespace sg
