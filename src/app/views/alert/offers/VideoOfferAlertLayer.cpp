/*
 * Ties "btnVideo" to its offer. Payment ends in the virtual `close()`, so a subclass's override
 * runs then too.
 */
#include "app/views/alert/offers/VideoOfferAlertLayer.h"

namespace sg {

void VideoOfferAlertLayer::offerVideo(const VideoOffer& video, const std::function<void()>& onPaid) {
  offer_.announce(video.position, video.subId);
  onClick("btnVideo", [this, video, onPaid] {
    offer_.watchVideo(video, [this, onPaid] {
      if (onPaid) onPaid();
      close();
    });
  });
}

}  // namespace sg
