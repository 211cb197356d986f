#pragma once

#include "launch/configs/LaunchStatusConfig.h"
#include "launch/scenes/LaunchScene.h"

namespace sg::launch {

class SceneBackgroundMediator;

/// Shows a hot update's progress until it is complete, with an alert whenever the player has a choice.
class ViduvaScene final : public LaunchScene {
 public:
  using LaunchScene::LaunchScene;

 private:
  void init() override;
  void onEnterTransitionFinish() override;
  void statusChange(ViduvaStatus status);

  SceneBackgroundMediator* bg_ = nullptr;
};

}  // namespace sg::launch
