#pragma once

#include <memory>

#include "app/controllers/TowerController.h"
#include "app/scenes/SceneBase.h"
#include "app/utils/AppBase.h"
#include "app/utils/AssetNames.h"

namespace sg {

/// The tower of stages of the older road.
class TowerScene : public SceneBase {
 public:
  TowerScene() { setMusicName(audioFile("back_music/hall")); }

 private:
  std::shared_ptr<ControllerBase> initController() override { return create<TowerController>(); }
};

}  // namespace sg
