/*
 * Answers for views that the desktop lacks; play looks up its handler when the delayed call runs,
 * so one set just after play is still told.
 */
#include "engine/widgets/NativeViews.h"

namespace sg {

void VideoPlayer::play() {
  performWithDelay(
      [this] {
        if (onEvent_) onEvent_(VideoEvent::kUnavailable);
      },
      0);
}

std::shared_ptr<WebView> newWebView() {
  return nullptr;
}

}  // namespace sg
