#pragma once

#include <functional>

#include "launch/scenes/LaunchScene.h"

namespace sg::launch {

/// Shows the logo and plays its jingle for the second in which the server information is fetched.
class LogoScene final : public LaunchScene {
 public:
  LogoScene(std::function<void()> startCall, EndCall endCall);

 private:
  void init() override;
  void onEnterTransitionFinish() override;

  std::function<void()> startCall_;
};

}  // namespace sg::launch
