#include "launch/scenes/LogoScene.h"

#include <utility>

#include <fmt/core.h>

#include "engine/anim/Actions.h"
#include "engine/audio/Audio.h"
#include "launch/LaunchManager.h"
#include "launch/bridge/LaunchAppMiddleManager.h"

namespace sg::launch {
namespace {

constexpr double kFadeTime = 0.5;
constexpr double kShowTime = 1;

void playPlimoAudioEffect() {
  gAudio->playEffect(
      fmt::format("back_music/plimo.{}", gLaunchMgr->getAppMiddleManager().getAudioFileSuffix()));
}

}  // namespace

LogoScene::LogoScene(std::function<void()> startCall, EndCall endCall)
    : LaunchScene(std::move(endCall)), startCall_(std::move(startCall)) {}

void LogoScene::init() {
  // Only a picture of the screen itself fades in: one inside another element is that element's own.
  if (Node* splash = addSceneLayout("ccs/launch/logo/scene_logo").getChildByName("Image_splash")) {
    splash->setOpacity(0);
    splash->runAction(sequence(fadeIn(kFadeTime), call(playPlimoAudioEffect)));
  }
  if (kIsDebug) addTestUI();
}

void LogoScene::onEnterTransitionFinish() {
  startCall_();
  endSceneAfter(kShowTime);
}

}  // namespace sg::launch
