/*
 * Opens the message popups of a scene and hands out the objects through which each feature opens
 * its own. A message travels from an AlertId through the alert manager, which fills a config with
 * the given parameters, to addAlertLayer and from there to push of AlertStack. The two session
 * messages also reset the scene: they close the open popups, hide the loading layer and close the
 * connection. As a push can be refused, the operations here may return null, and their callers
 * must allow for that.
 */
#include "app/views/AlertRootLayer.h"

#include <fmt/format.h>

#include "app/configs/GameStateConfig.h"
#include "app/configs/UmengConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/VideoRoad.h"
#include "app/models/alert/AlertManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/st/STManager.h"
#include "app/uikit/alert/NormalAlertLayer.h"
#include "app/utils/AppBase.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/views/GuideRootLayer.h"
#include "app/views/LoadingRootLayer.h"
#include "app/views/advertisement/AdPopups.h"
#include "app/views/alert/account/AccountPopups.h"
#include "app/views/alert/boosts/BoostPopups.h"
#include "app/views/alert/cashout/CashoutPopups.h"
#include "app/views/alert/exchange/ExchangePopups.h"
#include "app/views/alert/fight/FightPopups.h"
#include "app/views/alert/fragment/FragmentPopups.h"
#include "app/views/alert/guns/GunPopups.h"
#include "app/views/alert/help/HelpPopups.h"
#include "app/views/alert/invite/InvitePopups.h"
#include "app/views/alert/login/LoginPopups.h"
#include "app/views/alert/mail/MailPopups.h"
#include "app/views/alert/market/MarketPopups.h"
#include "app/views/alert/offers/OfferPopups.h"
#include "app/views/alert/red/RedPopups.h"
#include "app/views/alert/reward/RewardPopups.h"
#include "app/views/alert/staff/StaffPopups.h"
#include "app/views/alert/task/TaskPopups.h"
#include "app/views/alert/wheel/WheelPopups.h"
#include "app/views/public/PublicPopups.h"
#include "launch/configs/LaunchGlobals.h"

namespace sg {

// Uses push rather than open, so show is not called on the popup and the dim stays light.
AlertLayerBase* AlertRootLayer::addAlertLayer(NormalAlertConfig config) {
  return push<NormalAlertLayer>(std::move(config));
}

AlertLayerBase* AlertRootLayer::addAlertLayerWithConfig(AlertId id, const TextParams& params) {
  auto config = gMgr->getAlertManager().getAlertData(id, params);
  // No config for the id means no popup and a null result.
  return config ? addAlertLayer(std::move(*config)) : nullptr;
}

AlertLayerBase* AlertRootLayer::showNetworkError(const std::string& errorMsg) {
  const ControllerBase& controller = getController();
  // Refused when the scene does not want network errors or a web view is up. Nothing has been
  // changed by then: popups, loading and connection stay as they are.
  if (!controller.getNeedShowNetworkError() || controller.getDidShowWebView()) return nullptr;
  // Several requests may fail at once; the first message stands, and the later ones do not clear
  // the screen again.
  if (getAlertLayerWithId(AlertId::kNetworkError)) return nullptr;

  // Must come before the new popup is pushed, since it closes what is open at that moment. Popups
  // with a top id stay.
  popAllAlertLayer();
  controller.getGuideRootLayer()->removeGuideLayer();

  AlertLayerBase* popup = nullptr;
  if (auto config = gMgr->getAlertManager().getAlertData(AlertId::kNetworkError)) {
    // Takes away the close button, the back key and the tap outside, which leaves the player only
    // the choices that the popup offers.
    config->needCloseBtn = config->enableBack = config->enableOutside = false;
    popup = addAlertLayer(std::move(*config));
    gXKSTMgr->stLENetworkError(errorMsg);
  }
  // These two steps run even when no config was found, so the scene does not stay behind the
  // loading layer with the old connection.
  controller.getLoadingRootLayer()->hideLoading();
  gMgr->getLoginManager().closeConnect();
  return popup;
}

AlertLayerBase* AlertRootLayer::showLoginAgain() {
  if (!app->getController()->getNeedShowNetworkError()) return nullptr;
  // The parameter decides between two texts. The id is settled first because the test for an open
  // popup below looks for this very one.
  const AlertId id = gParamsManager->getBoolValueWithVersionCode(kConfigSingleOpen)
                         ? AlertId::kLoginAgain
                         : AlertId::kLoginAgainNoSingle;
  if (getAlertLayerWithId(id)) return nullptr;

  // Clears the screen before the push, as in showNetworkError, or the new popup would be closed
  // with the rest.
  popAllAlertLayer();
  AlertLayerBase* popup = addAlertLayerWithConfig(id);
  getController().getLoadingRootLayer()->hideLoading();
  gMgr->getLoginManager().closeConnect();
  return popup;
}

AlertLayerBase* AlertRootLayer::showCallService() {
  // Empty when no player id is stored; the text then says "未登录" in its place.
  const auto pid = gUserDefaultMgr->findValueForKey(kPid);
  const std::string appVersion = gAppMiddleMgr->device_getVersion();
  const std::string resVersion = std::to_string(gLaunch->kResVersion);
  // The versions are passed twice, joined in one line as versionName and singly, so that the
  // config's text can use either form.
  return addAlertLayerWithConfig(
      AlertId::kCallService,
      {{"pid", pid ? std::to_string(*pid) : "未登录"},
       {"versionName", fmt::format("版本号: {}    资源号: {}", appVersion, resVersion)},
       {"appVersion", appVersion},
       {"resVersion", resVersion},
       {"serviceCall", gParamsManager->getNormalValue(kConfigServiceCall)}});
}

AlertLayerBase* AlertRootLayer::showGuestLoginHint(int limitId, const std::string& todoSomething) {
  AlertLayerBase* popup = addAlertLayerWithConfig(
      AlertId::kGuestLoginHint, {{"activityName", gParamsManager->getNormalValue(kConfigAuthorizeName)},
                                 {"todoSomething", todoSomething}});
  // The cast holds because addAlertLayer creates nothing but a NormalAlertLayer. A refused popup
  // is null and gets no limitId.
  if (popup) static_cast<NormalAlertLayer*>(popup)->setLimitId(limitId);
  return popup;
}

void AlertRootLayer::stShow_(std::string label) {
  // The closure owns the label, since it runs after this call has returned and the caller's string
  // may be gone. A delay of 0 still goes through the scheduler instead of reporting on the spot.
  performWithDelay([this, label = std::move(label)] { stDelayShow_(label); }, 0);
}

void AlertRootLayer::stDelayShow_(const std::string& label) {
  gXKSTMgr->stLERmbFuncActived(label, FunnelStep::kOffered);
}

// This and the accessors below build a new object on each call, bound to this layer, so the popups
// that it opens land in this scene's stack.
AccountPopups AlertRootLayer::account() {
  return AccountPopups(*this);
}

AdPopups AlertRootLayer::ads() {
  return AdPopups(*this);
}

BoostPopups AlertRootLayer::boosts() {
  return BoostPopups(*this);
}

CashoutPopups AlertRootLayer::cashout() {
  return CashoutPopups(*this);
}

ExchangePopups AlertRootLayer::exchange() {
  return ExchangePopups(*this);
}

FightPopups AlertRootLayer::fight() {
  return FightPopups(*this);
}

FragmentPopups AlertRootLayer::fragment() {
  return FragmentPopups(*this);
}

PublicPopups AlertRootLayer::general() {
  return PublicPopups(*this);
}

GunPopups AlertRootLayer::guns() {
  return GunPopups(*this);
}

HelpPopups AlertRootLayer::help() {
  return HelpPopups(*this);
}

InvitePopups AlertRootLayer::invite() {
  return InvitePopups(*this);
}

LoginPopups AlertRootLayer::login() {
  return LoginPopups(*this);
}

MailPopups AlertRootLayer::mail() {
  return MailPopups(*this);
}

MarketPopups AlertRootLayer::market() {
  return MarketPopups(*this);
}

OfferPopups AlertRootLayer::offers() {
  return OfferPopups(*this);
}

RedPopups AlertRootLayer::red() {
  return RedPopups(*this);
}

RewardPopups AlertRootLayer::rewards() {
  return RewardPopups(*this);
}

StaffPopups AlertRootLayer::staff() {
  return StaffPopups(*this);
}

TaskPopups AlertRootLayer::tasks() {
  return TaskPopups(*this);
}

WheelPopups AlertRootLayer::wheel() {
  return WheelPopups(*this);
}

// Looks the layer up anew on each call, so it follows a change of controller. Both pointers are
// followed without a test: call it only while a controller with its layer exists. A reference kept
// across a scene change still means the old scene's layer.
AlertRootLayer& alertRoot() {
  return *app->getController()->getAlertRootLayer();
}

}  // namespace sg
