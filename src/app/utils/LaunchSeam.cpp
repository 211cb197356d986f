#include "app/utils/LaunchSeam.h"

#include "app/utils/AppBase.h"
#include "launch/models/update/UpdateManager.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/utils/LaunchOnlineParamManager.h"

namespace sg {

void AppToLaunch::autoShowUpdateAlert() {
  if (app && app->getController()) launch::sendLaunchMsg(kEventAppAutoShowAlert);
}

void AppToLaunch::checkUpdate(bool isAuto) {
  gLaunchMgr->getUpdateManager().requestVersion(isAuto);
}

std::vector<launch::OnOffRow> AppToLaunch::getOnlineParams() {
  return gLaunchMgr->getOnlineParamManager().getOnlineParams();
}

std::shared_ptr<const Json> AppToLaunch::getGameParam() {
  return gLaunchMgr->getOnlineParamManager().shareGameParams();
}

launch::SdkConfig AppToLaunch::getSdkConfig() {
  return gLaunchMgr->getOnlineParamManager().getSdkData();
}

void LaunchToApp::showToast(const std::string& text) {
  if (app) app->addToast(text);
}

}  // namespace sg
