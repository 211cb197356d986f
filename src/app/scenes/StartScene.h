/*
 * Pairs the start controller with the fight music, in place of the base's hall music.
 */
#pragma once

#include <memory>
#include <utility>

#include "app/controllers/StartController.h"
#include "app/scenes/SceneBase.h"
#include "app/utils/AppBase.h"
#include "app/utils/AssetNames.h"

namespace sg {

/// The start screen of the older road.
class StartScene : public SceneBase {
 public:
  explicit StartScene(SceneParams params = {}) : params_(std::move(params)) {
    setMusicName(audioFile("back_music/fight"));
  }

 private:
  std::shared_ptr<ControllerBase> initController() override { return create<StartController>(params_); }

  // Held for `initController`, which runs from `SceneBase::init` and not from the constructor.
  SceneParams params_;
};

}  // namespace sg
