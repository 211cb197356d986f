/*
 * Pairs the hero controller with the hall music and adds no state of its own.
 */
#pragma once

#include <memory>

#include "app/controllers/HeroController.h"
#include "app/scenes/SceneBase.h"
#include "app/utils/AppBase.h"
#include "app/utils/AssetNames.h"

namespace sg {

/// The heroes of the older road.
class HeroScene : public SceneBase {
 public:
  // The same track that `SceneBase` chooses by default.
  HeroScene() { setMusicName(audioFile("back_music/hall")); }

 private:
  std::shared_ptr<ControllerBase> initController() override { return create<HeroController>(); }
};

}  // namespace sg
