#include "launch/scenes/ViduvaScene.h"

#include "engine/scene/Director.h"
#include "engine/widgets/layout/Layouts.h"
#include "launch/LaunchManager.h"
#include "launch/models/viduva/ViduvaLaunchManager.h"
#include "launch/views/public/SceneBackgroundMediator.h"
#include "launch/views/viduva/ViduvaAlertMediator.h"

namespace sg::launch {
namespace {

/// The bar takes this long to catch up, and the screen waits for it before it ends.
constexpr double kProgressTime = 0.5;

}  // namespace

void ViduvaScene::init() {
  addSceneLayout("ccs/launch/viduva/scene_viduva");
  bg_ = mediate<SceneBackgroundMediator>(*view("layer_loading_bg"));
  mediate<ViduvaAlertMediator>(*addChild(loadLayout("ccs/launch/viduva/node_viduva_alert")));
  statusChange(gLaunchMgr->getViduvaManager().getStatus());
  if (kIsDebug) addTestUI();
}

void ViduvaScene::onEnterTransitionFinish() {
  regLaunchMsg(kViduvaAlertCancel, [this] { endScene(); });
  regLaunchMsg(kViduvaAlertExit, [] { gDirector->end(); });
  for (const auto event : kViduvaStatusEvents) {
    regLaunchMsg(event, [this](const ViduvaReport& report) { statusChange(report.status); });
  }

  // The update went on unheard during the fade, and may need the screen no more.
  if (!gLaunchMgr->getViduvaManager().isNeedShowViduva()) endSceneAfter(kProgressTime);
}

void ViduvaScene::statusChange(ViduvaStatus status) {
  bg_->setProgress(100 * gLaunchMgr->getViduvaManager().getProgress(), kProgressTime);
  if (status == ViduvaStatus::COMPLETE) endSceneAfter(kProgressTime);
}

}  // namespace sg::launch
