#pragma once

#include <functional>
#include <string>

#include "app/uikit/ViewBase.h"
#include "engine/widgets/NativeViews.h"

namespace sg {

/// Plays a video given by its address, once it is in the cache. If the download fails it never starts.
class NetVideo : public NodeBase {
 public:
  NetVideo(std::string url, Size size, std::function<void(VideoEvent)> listener);

  const std::string& getUrl() const { return url_; }
  void setUrl(std::string url);

 private:
  void init() override;
  void onCleanup() override { unregAllMsg(); }

  void loadVideo();
  /// False when the file is not there.
  bool asyncPlayVideo();

  std::string url_;
  std::function<void(VideoEvent)> listener_;
  VideoPlayer* videoPlayer_ = nullptr;
};

}  // namespace sg
