/*
 * Builds the update screen from a fixed scene layout and an alert layout picked to suit the offer,
 * then turns the alert's messages into an end of the scene or of the whole application. The
 * alert's mediator and this scene meet only through the launch bus.
 */
#include "launch/scenes/UpdateScene.h"

#include <string>

#include <fmt/core.h>

#include "engine/scene/Director.h"
#include "engine/widgets/layout/Layouts.h"
#include "launch/LaunchManager.h"
#include "launch/models/update/UpdateManager.h"
#include "launch/views/public/SceneBackgroundMediator.h"
#include "launch/views/update/UpdateAlertMediator.h"

namespace sg::launch {
namespace {

// The two flags give four layouts: with both set the name ends in
// "node_update_banner_award_alert", with neither in "node_update_alert".
std::string getLayoutName(const UpdateOffer& offer) {
  return fmt::format("ccs/launch/update/node_update{}{}_alert", offer.newAppBanner ? "_banner" : "",
                     offer.newAppAward ? "_award" : "");
}

}  // namespace

void UpdateScene::init() {
  auto& update = gLaunchMgr->getUpdateManager();
  update.setIsDidShowUpdateScene(true);

  addSceneLayout("ccs/launch/update/scene_update");
  mediate<SceneBackgroundMediator>(*view("layer_loading_bg"));
  view("Panel_progress")->setVisible(false);
  mediate<UpdateAlertMediator>(*addChild(loadLayout(getLayoutName(update.getData()))));
}

void UpdateScene::onEnterTransitionFinish() {
  // Cancel and hide both let the launch go on, while exit stops the director.
  regLaunchMsg(kUpdateAlertCancel, [this] { endScene(); });
  regLaunchMsg(kUpdateAlertHide, [this] { endScene(); });
  regLaunchMsg(kUpdateAlertExit, [] { gDirector->end(); });
}

}  // namespace sg::launch
