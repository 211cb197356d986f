#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/scene/Layer.h"
#include "launch/utils/LaunchMsgManager.h"

namespace sg::launch {

/// One screen of the launch. It ends once, by calling back, and stops listening when it starts to leave.
class LaunchScene : public Scene, protected LaunchListener {
 public:
  using EndCall = std::function<void()>;

  explicit LaunchScene(EndCall endCall) : endCall_(std::move(endCall)) {}

 protected:
  /// Puts the layout behind everything else, and gives its root.
  Node& addSceneLayout(std::string_view name);
  /// For developers: a button that skips the screen and, when the launch store asks, the hot-update overlay.
  void addTestUI();

  void endScene();
  void endSceneAfter(double seconds);

  void onExitTransitionStart() override { unregAllLaunchMsg(); }

 private:
  EndCall endCall_;
};

}  // namespace sg::launch
