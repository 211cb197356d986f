#include <utility>

#include "app/network/DownloadManager.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/NetVideo.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/advertisement/AdAlertLayer.h"
#include "app/views/advertisement/AdPopups.h"
#include "engine/widgets/Widget.h"
#include "launch/configs/LaunchGlobals.h"
#include "launch/models/CustDatas.h"

namespace sg {
namespace {

constexpr Size kPictureSize{720, 1080};
constexpr Size kVideoSize{544, 976};
/// How long a video may take to start.
constexpr double kVideoPatience = 8;

std::string staticUrl(const std::string& path) {
  return gLaunch->LaunchResPath() + path;
}

AdEventMsg messageOf(VideoRequest request) {
  request.adType = AdType::kInterstitial;
  return request.toEvent();
}

/// One of our own advertisements: a picture with a countdown or, on a phone, a video.
class SelfADAlertLayer : public AdAlertLayer {
 public:
  SelfADAlertLayer(const VideoRequest& request, launch::OwnAd ad)
      : AdAlertLayer("ccs/app/alert/layer_self_ad", messageOf(request)), ad_(std::move(ad)) {}

  void close() override {
    AdAlertLayer::close();
    if (!ad_.nxtVideo) return;
    const std::string url = staticUrl(*ad_.nxtVideo);
    if (!gDownloadMgr->findCachedFile(url)) gDownloadMgr->downloadImage(url);
  }

 private:
  void initAd() override {
    onClick("btnDownload", [this] { downloadOnClicked(); });
    view<Widget>("pnlMain")->setClickHandler([this] { downloadOnClicked(); }, {.scaleDelta = 0, .sound = ""});

    if (ad_.pic) addContent<NetImage>(staticUrl(*ad_.pic))->setContentSize(kPictureSize);
    if (ad_.video && !isDesktop(gAppMiddleMgr->getTargetPlatform())) {
      playVideo();
    } else {
      updateRemainTime(ad_.time);
    }
  }

  template <class Content, class... Args>
  Content* addContent(Args&&... args) {
    auto* content = view<Node>("nodePic")->add<Content>(std::forward<Args>(args)...);
    content->setAnchorPoint({0.5, 0.5});
    return content;
  }

  void playVideo() {
    video_ = addContent<NetVideo>(staticUrl(*ad_.video), kVideoSize,
                                  [this](VideoEvent event) { handleVideo(event); });
    fallBack_ = performWithDelay([this] { giveUpVideo(); }, kVideoPatience);
  }

  void handleVideo(VideoEvent event) {
    if (!video_) return;
    if (event == VideoEvent::kUnavailable) giveUpVideo();
    if (event == VideoEvent::kCompleted) grantReward();
    if (event == VideoEvent::kPlaying) {
      fallBack_.stop();
      updateRemainTime(ad_.time);
    }
  }

  void giveUpVideo() {
    fallBack_.stop();
    std::exchange(video_, nullptr)->removeFromParent();
    updateRemainTime(ad_.time);
  }

  void didEndCountdown() override {
    if (!video_) grantReward();
  }

  /// A whole address opens as it stands. One without a scheme is a page among the static resources, as the
  /// pictures are: the customisation data holds no whole address of the local server, which changes with its
  /// port.
  void downloadOnClicked() {
    if (!ad_.url.empty()) {
      gAppMiddleMgr->openUrl(ad_.url.find(':') == std::string::npos ? staticUrl(ad_.url) : ad_.url);
    }
    reportClick();
  }

  launch::OwnAd ad_;
  /// While there is one, its end earns the reward, not the countdown's.
  NetVideo* video_ = nullptr;
  ActionHandle fallBack_;
};

}  // namespace

AlertLayerBase* AdPopups::showSelfAdAlertLayer(const VideoRequest& request, const launch::OwnAd& ad) {
  return root_.open<SelfADAlertLayer>(request, ad);
}

}  // namespace sg
