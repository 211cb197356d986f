/*
 * Pairs the fight controller with the fight music and hands it the scene's parameters.
 */
#pragma once

#include <memory>
#include <utility>

#include "app/controllers/FightController.h"
#include "app/scenes/SceneBase.h"
#include "app/utils/AppBase.h"
#include "app/utils/AssetNames.h"

namespace sg {

/// A fight of the older road.
class FightScene : public SceneBase {
 public:
  explicit FightScene(SceneParams params = {}) : params_(std::move(params)) {
    setMusicName(audioFile("back_music/fight"));
  }

 private:
  std::shared_ptr<ControllerBase> initController() override { return create<FightController>(params_); }

  // Kept because `SceneBase::init` makes the controller, not the constructor.
  SceneParams params_;
};

}  // namespace sg
