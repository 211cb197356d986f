#pragma once

#include "launch/scenes/LaunchScene.h"

namespace sg::launch {

/// Offers a new package. It ends when the player puts an optional update off; a forced one has no way past.
class UpdateScene final : public LaunchScene {
 public:
  using LaunchScene::LaunchScene;

 private:
  void init() override;
  void onEnterTransitionFinish() override;
};

}  // namespace sg::launch
