#pragma once

#include <functional>
#include <string>

#include "app/uikit/ViewBase.h"

namespace sg {

struct AlertFrameOptions {
  Size frameSize;
  /// Without a title the frame has a thin bar at its top.
  std::string title;
  /// Given, the frame has a close button that calls it.
  std::function<void()> frameNodeDidClickedClose;
  /// A nine-slice in place of the usual background.
  std::string bgFile;
};

/// A sheet with a title bar, for documents. It swallows the touches on it.
class AlertFrameNode : public NodeBase {
 public:
  explicit AlertFrameNode(AlertFrameOptions options);

  void setShowCloseNode(bool isShown);
  /// Only for a frame without a title.
  void showTopbg(bool isShown);
  /// Only for a frame with a title.
  void setTitle(std::string_view title);

 private:
  bool hasTitle_;
};

}  // namespace sg
