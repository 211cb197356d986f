#include "app/scenes/SceneBase.h"

#include "app/controllers/ControllerBase.h"
#include "app/utils/AppBase.h"
#include "app/utils/AssetNames.h"
#include "app/utils/AudioManager.h"
#include "engine/base/Clock.h"

namespace sg {

SceneBase::SceneBase() : musicName_(audioFile("back_music/hall")) {}

void SceneBase::init() {
  app->checkIsSameDay();
  controller_ = addChild(createController());
}

std::shared_ptr<ControllerBase> SceneBase::createController() {
  return create<ControllerBase>();
}

void SceneBase::onEnter() {
  stTime_ = gClock->now();
  gAudioMgr->playBackgroundMusic(musicName_);
}

void SceneBase::onExit() {
  stSceneDuration(gClock->now() - stTime_);
}

}  // namespace sg
