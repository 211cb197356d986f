/*
 * Shows a box with the request's details in place of an advertisement, and leaves the reporting of
 * clicks and rewards to the base class. A video starts a 2 s countdown whose end grants the
 * reward; the other kinds get their close button at once.
 */
#include <string_view>

#include <fmt/format.h>

#include "app/utils/bridge/AdRequests.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/advertisement/AdAlertLayer.h"
#include "app/views/advertisement/AdPopups.h"
#include "app/views/advertisement/SimulatedAdText.h"
#include "engine/widgets/Widget.h"

namespace sg {
namespace {

constexpr int kSeconds = 2;

/// Stands in for a native network's advertisement where there is none.
class ADTestAlertLayer : public AdAlertLayer {
 public:
  // The base is constructed before request_, so the event has to be made from the parameter and
  // not from the member.
  explicit ADTestAlertLayer(const VideoRequest& request)
      : AdAlertLayer("ccs/app/alert/layer_test_ad", request.toEvent()), request_(request) {}

 private:
  void initAd() override {
    setText("labInfo", fmt::format("广告ID：({})\n展位{} {}", request_.adId, request_.positionId,
                                   simulatedAdText(request_.adType)));
    view<Widget>("pnlMain")->setClickHandler([this] { testAdOnClicked(); }, {.scaleDelta = 0.01F});
    view<Widget>("btnClose")->setClickHandler([this] { close(); }, {.scaleDelta = -0.04F});

    if (request_.adType == AdType::kVideo) {
      updateRemainTime(kSeconds);
    } else {
      // No countdown starts for these kinds, so the button has to be shown here.
      view<Node>("btnClose")->setVisible(true);
    }
  }

  /// The whole box is the advertisement, and a tap on it is its click.
  void testAdOnClicked() { reportClick(); }

  // initAd starts the countdown only for a video, so the other kinds do not reach this reward.
  void didEndCountdown() override {
    setText("labTime", "广告播放完毕，关闭即可领取奖励");
    grantReward();
  }

  VideoRequest request_;
};

}  // namespace

AlertLayerBase* AdPopups::showAdAlertLayer(const VideoRequest& request) {
  return root_.open<ADTestAlertLayer>(request);
}

}  // namespace sg
