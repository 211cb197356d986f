#pragma once

#include <functional>
#include <utility>

#include "app/uikit/alert/AlertLayerBase.h"
#include "app/uikit/alert/Offer.h"

namespace sg {

/// A popup that offers one reward for the video behind its "btnVideo".
class VideoOfferAlertLayer : public AlertLayerBase {
 public:
  /// A tap on "btnVideo" disables it alone; without a network it stays off until the popup goes.
  explicit VideoOfferAlertLayer(AlertOptions options,
                                OfferOptions offer = {.controls = {"btnVideo"},
                                                      .withoutNetwork = WithoutNetwork::kKeepsVideoOff})
      : AlertLayerBase(std::move(options)), offer_(*this, std::move(offer)) {}

 protected:
  /// Once the video has paid, `onPaid` runs and the popup closes.
  void offerVideo(const VideoOffer& video, const std::function<void()>& onPaid = {});

 private:
  Offer offer_;
};

}  // namespace sg
