#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/widgets/Widget.h"

namespace sg {

enum class VideoEvent { kPlaying, kPaused, kStopped, kCompleted, kUnavailable };

/// The place of a phone's video player. The desktop has none, so `play` is answered with `kUnavailable` in
/// the next frame.
class VideoPlayer : public Widget {
 public:
  const std::string& getFileName() const { return fileName_; }
  void setFileName(std::string path) { fileName_ = std::move(path); }
  void setEventHandler(std::function<void(VideoEvent)> handler) { onEvent_ = std::move(handler); }
  void play();

 private:
  std::string fileName_;
  std::function<void(VideoEvent)> onEvent_;
};

/// The place of a phone's web page.
class WebView : public Widget {
 public:
  /// Answers whether a navigation to the address may start.
  using StartHandler = std::function<bool(const std::string& url)>;
  using LoadHandler = std::function<void(const std::string& url)>;

  virtual void loadURL(const std::string& url) = 0;
  virtual void setScalesPageToFit(bool isScaled) = 0;
  virtual void setOnShouldStartLoading(StartHandler handler) = 0;
  virtual void setOnDidFinishLoading(LoadHandler handler) = 0;
  virtual void setOnDidFailLoading(LoadHandler handler) = 0;
};

/// Only phones have a web view: on the desktop this is null.
std::shared_ptr<WebView> newWebView();

}  // namespace sg
