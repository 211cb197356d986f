/*
 * Runs the launch as a chain of scenes, each given callbacks that choose the next step. The state
 * of the version check, asked for while the logo shows, decides whether to wait in the transition
 * scene, go on to the updates or start the app. The status is set before each scene change. Unless
 * the player quits, the chain ends in startApp, which hands over.
 */
#include "launch/LaunchMain.h"

#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Engine.h"
#include "launch/LaunchManager.h"
#include "launch/bridge/LaunchAppMiddleManager.h"
#include "launch/models/update/UpdateManager.h"
#include "launch/models/viduva/ViduvaLaunchManager.h"
#include "launch/scenes/LogoScene.h"
#include "launch/scenes/TransitionScene.h"
#include "launch/scenes/UpdateScene.h"
#include "launch/scenes/ViduvaScene.h"
#include "launch/utils/LaunchUserDefaultManager.h"

namespace sg::launch {
namespace {

constexpr Fade kUpdateFade{.seconds = 0.2};

int64_t deviceNumber() {
  // The current time serves as the default number, and the result is written back so that later
  // launches read the same one.
  auto& store = gLaunchMgr->getUserDefaultManager();
  const int64_t number = store.getValueForKey(kLaunchDeviceNo, gClock->now());
  store.setValueForKey(kLaunchDeviceNo, number);
  return number;
}

}  // namespace

void LaunchMain::start() {
  gLaunchMgr->getAppMiddleManager().report_vusk_info("load_start", "");
  gLaunch->LaunchDeviceNo = deviceNumber();
  // Must be taken before any scene runs, since startApp compares against it to see whether the
  // resources have changed.
  resVersionAtStart_ = gLaunch->kResVersion;
  showLogoScene();
}

void LaunchMain::showLogoScene() {
  status_ = LaunchStatus::SHOWLOGO;
  gDirector->replaceScene(
      create<LogoScene>([this] { versionCheck_.requestVersion(); }, [this] { logoSceneDidShowed(); }));
}

void LaunchMain::showTransitionScene() {
  status_ = LaunchStatus::SHOWTRANSITION;
  gDirector->replaceScene(create<TransitionScene>(
      versionCheck_, [this](TransitionResult result) { transitionSceneDidShow(result); }));
}

void LaunchMain::showUpdateScene() {
  status_ = LaunchStatus::SHOWUPDATE;
  gDirector->replaceScene(create<UpdateScene>([this] { updateSceneDidShow(); }), kUpdateFade);
}

void LaunchMain::showViduvaScene() {
  status_ = LaunchStatus::SHOWVIDUVA;
  gDirector->replaceScene(create<ViduvaScene>([this] { startApp(); }), kUpdateFade);
}

void LaunchMain::logoSceneDidShowed() {
  if (!versionCheck_.shouldUpdate()) {
    startApp();
  } else if (!versionCheck_.getVersionStatus() || !versionCheck_.hasAnswers()) {
    showTransitionScene();
  } else {
    showUpdates();
  }
}

// A retry or a shown panel leaves the scene in place, so this callback can come again before the
// wait is over.
void LaunchMain::transitionSceneDidShow(TransitionResult result) {
  switch (result) {
    case TransitionResult::kWaitIsOver:
      // Missing answers no longer hold the launch up here, as they do after the logo: without a
      // version status the app simply starts.
      if (!versionCheck_.shouldUpdate() || !versionCheck_.getVersionStatus()) return startApp();
      return showUpdates();
    case TransitionResult::kPanelShown: return versionCheck_.cancelRetry();
    case TransitionResult::kRetry: return versionCheck_.requestVersion();
    case TransitionResult::kQuit: versionCheck_.cancelRetry(); return gDirector->end();
  }
}

void LaunchMain::showUpdates() {
  if (gLaunchMgr->getUpdateManager().isNeedShowUpdateAtLaunch()) {
    showUpdateScene();
  } else {
    // With no update scene to show, its callback is called directly, so that the hot update is
    // still considered.
    updateSceneDidShow();
  }
}

void LaunchMain::updateSceneDidShow() {
  auto& viduva = gLaunchMgr->getViduvaManager();
  if (viduva.isWaitDownloadFlist()) {
    viduva.start();
    // When this wait is over, the path leads through showUpdates back to this method, which then
    // chooses again.
    showTransitionScene();
  } else if (viduva.isNeedShowViduva()) {
    showViduvaScene();
  } else {
    startApp();
  }
}

void LaunchMain::startApp() {
  status_ = LaunchStatus::END;
  gLaunchMgr->getViduvaManager().setBackDownLoad(true);
  // Our own screens have loaded sheets that a hot update may just have replaced.
  if (gLaunch->kResVersion != resVersionAtStart_) gEngine->forgetResources();
  // Comes before the hand-over, because that callback starts the application and nothing of the
  // launch sequence follows it.
  gLaunchMgr->getAppMiddleManager().report_vusk_info("load_finish", "");
  onHandOver_();
}

}  // namespace sg::launch
