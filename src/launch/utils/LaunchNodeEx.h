#pragma once

#include <functional>

namespace sg {
class Widget;
}

namespace sg::launch {

/// What a launcher button does with each phase of a press. Every one may be left empty.
struct LaunchClickHandlers {
  std::function<void()> onClick;
  std::function<void()> onPress;
  std::function<void()> onMove;
  /// The finger slid off, or the press was called off.
  std::function<void()> onCancel;
  /// No growing while pressed, and the click at once on release.
  bool noScale = false;
};

/// The launcher's own buttons, which work before the game exists and so make no sound. A press grows the
/// widget to 1.05 times its scale over 0.1 s; the release shrinks it back and clicks once that is done. For
/// 0.2 s after a release the widget ignores every touch, and when that ends it stops whatever it was doing,
/// what the click started on it included.
void setLaunchClickHandler(Widget& widget, LaunchClickHandlers handlers);

}  // namespace sg::launch
