/*
 * Fills the time until the launcher can move on, with two things running side by side: messages
 * that may end the wait, and a timer that brings up a panel with retry and quit buttons. Each
 * message leads to the same check, which reads the state afresh, and a passed check fills the bar
 * and ends the scene. Every outcome goes out through the one report callback.
 */
#include "launch/scenes/TransitionScene.h"

#include <utility>

#include "engine/widgets/Widget.h"
#include "launch/LaunchManager.h"
#include "launch/models/VersionCheck.h"
#include "launch/models/update/UpdateManager.h"
#include "launch/models/viduva/ViduvaLaunchManager.h"
#include "launch/utils/LaunchNodeEx.h"
#include "launch/views/public/SceneBackgroundMediator.h"

namespace sg::launch {
namespace {

constexpr double kPanelDelay = 10;
constexpr double kFinishTime = 0.2;

}  // namespace

// The version check is kept by reference, so it must outlive the scene.
TransitionScene::TransitionScene(const VersionCheck& versionCheck, Report report)
    : LaunchScene([this] { report_(TransitionResult::kWaitIsOver); }),
      versionCheck_(versionCheck),
      report_(std::move(report)) {}

void TransitionScene::init() {
  addSceneLayout("ccs/launch/transition/scene_transition");
  bg_ = mediate<SceneBackgroundMediator>(*view("layer_loading_bg"));
  pnlNetConform_ = view("pnlNetConform");
  setLaunchClickHandler(*view<Widget>("btnRight"), {.onClick = [this] { rightBtnOnClicked(); }});
  setLaunchClickHandler(*view<Widget>("btnLeft"), {.onClick = [this] { report_(TransitionResult::kQuit); }});
  startPanelTimer();
}

void TransitionScene::onEnterTransitionFinish() {
  const auto check = [this] { checkStatus(); };
  regLaunchMsg(kResponseVersion, check);
  regLaunchMsg(kResponseGameParameters, check);
  regLaunchMsg(kResponseCustomiseDatas, check);
  regLaunchMsg(kViduvaFlistComplete, check);
  regLaunchMsg(kViduvaFail, check);
  // The answers may have come before the handlers above were registered, and then no further
  // message need follow to end the wait.
  checkStatus();
}

void TransitionScene::checkStatus() {
  if (!versionCheck_.hasAnswers()) return;
  // An update that is to be shown ends the wait even while the file list is outstanding.
  if (gLaunchMgr->getUpdateManager().isNeedShowUpdateAtLaunch() ||
      !gLaunchMgr->getViduvaManager().isWaitDownloadFlist()) {
    doFinishAction();
  }
}

void TransitionScene::doFinishAction() {
  stopAllActions();
  // The panel's timer runs on the panel itself, so stopping the scene's actions does not reach it;
  // left running, it could open the panel during the 0.2 s finish.
  pnlNetConform_->stopAllActions();
  bg_->setProgress(100, kFinishTime);
  endSceneAfter(kFinishTime);
}

void TransitionScene::startPanelTimer() {
  // The panel's timer is its own, so a retry leaves a finish that is under way alone.
  pnlNetConform_->stopAllActions();
  pnlNetConform_->setVisible(false);
  pnlNetConform_->performWithDelay([this] { showAuthConform(); }, kPanelDelay);
}

void TransitionScene::showAuthConform() {
  stopAllActions();
  pnlNetConform_->setVisible(true);
  report_(TransitionResult::kPanelShown);
}

void TransitionScene::rightBtnOnClicked() {
  report_(TransitionResult::kRetry);
  startPanelTimer();
}

}  // namespace sg::launch
