/*
 * Plays a video straight from the download cache, or requests the file and tries again when its
 * download event arrives. A new address first drops the registration for the earlier one.
 */
#include "app/uikit/NetVideo.h"

#include <utility>

#include "app/network/DownloadManager.h"

namespace sg {

NetVideo::NetVideo(std::string url, Size size, std::function<void(VideoEvent)> listener)
    : url_(std::move(url)), listener_(std::move(listener)) {
  setContentSize(size);
}

void NetVideo::init() {
  const Size size = getContentSize();
  videoPlayer_ = add<VideoPlayer>();
  videoPlayer_->setContentSize(size);
  videoPlayer_->setAnchorPoint({0.5, 0.5});
  videoPlayer_->setPosition(size.width / 2, size.height / 2);
  // The handler is set before `setUrl`, which may start playback at once.
  videoPlayer_->setEventHandler(listener_);
  setUrl(url_);
}

void NetVideo::setUrl(std::string url) {
  unregAllMsg();
  url_ = std::move(url);
  // `asyncPlayVideo` both checks the cache and starts playback, so a download is requested only
  // when it returns false.
  if (!url_.empty() && !asyncPlayVideo()) loadVideo();
}

void NetVideo::loadVideo() {
  regMsg(downloadEvent(url_), [this] {
    unregAllMsg();
    asyncPlayVideo();
  });
  gDownloadMgr->downloadImage(url_);
}

bool NetVideo::asyncPlayVideo() {
  const auto path = gDownloadMgr->findCachedFile(url_);
  if (!path) return false;
  videoPlayer_->setFileName(*path);
  videoPlayer_->play();
  return true;
}

}  // namespace sg
