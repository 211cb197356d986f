#include "app/controllers/protocals/AlertLayerProtocal.h"

#include "app/controllers/ControllerBase.h"
#include "app/controllers/LoginController.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/st/STManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/alert/NormalAlertLayer.h"
#include "app/utils/AppBase.h"
#include "app/utils/Log.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/views/ToastRootLayer.h"

namespace sg {
namespace {

constexpr double kExitDelay = 0.2;
constexpr int kPlayingAloneCode = 9;

/// For the popups after which the scene's start-up chain goes on: the reason that it is given.
std::optional<int> startChainReason(AlertId id) {
  switch (id) {
    case AlertId::kGotNewPet:
    case AlertId::kNewGunAmount: return 20;
    case AlertId::kOfflineScore: return 22;
    case AlertId::kGotItems: return 23;
    case AlertId::kRegisterHongzuan: return 24;
    case AlertId::kHongzuan: return 25;
    default: return std::nullopt;
  }
}

}  // namespace

/// The login-blocked notice only closes: at home the player goes on alone until the next server action asks
/// again, and on the login scene the login's failure still brings the network-error popup. A notice that
/// comes once the login has failed has taken that popup away, and nothing more would come: closed, it would
/// leave the player before a dead login with nothing to press, so there its buttons do what they read, quit
/// and try again.
bool AlertLayerProtocal::isNoticeAfterFailedLogin(const AlertLayerBase& alert) const {
  if (alert.getId() != AlertId::kLoginBlockNotice) return false;
  const auto* login = dynamic_cast<const LoginController*>(&controller_);
  return login && login->hasLoginFailed() && !app->isAlertOpen(AlertId::kNetworkError);
}

void AlertLayerProtocal::alertDidClickedClose(AlertLayerBase& alert) {
  print_app("AlertLayerProtocal:alertDidClickedClose");
  alert.hide();
  if (!alert.getId()) return;
  if (const auto reason = startChainReason(*alert.getId())) controller_.showStartAlert(*reason);
}

void AlertLayerProtocal::alertDidClickedLeft(AlertLayerBase& alert) {
  print_app("AlertLayerProtocal:alertDidClickedLeft");
  if (alert.getId() == AlertId::kNetworkError) {
    app->enterScene(SceneId::kHome,
                    {.failedCode = kPlayingAloneCode, .toast = "当前未登录账号,只能进行单机游戏"});
  } else if (isNoticeAfterFailedLogin(alert)) {
    app->exit();
  }
  alert.hide();
}

void AlertLayerProtocal::alertDidClickedRight(AlertLayerBase& alert) {
  print_app("AlertLayerProtocal:alertDidClickedRight");
  print_app("     id={}", alert.getId() ? static_cast<int>(*alert.getId()) : 0);
  switch (alert.getId().value_or(AlertId{})) {
    case AlertId::kExit1: saveAndExit(); break;
    case AlertId::kLoginRefuse: app->exit(); break;
    case AlertId::kNetworkError: app->enterScene(SceneId::kLogin, {}, kNoTransition); break;
    case AlertId::kLoginBlockNotice:
      if (isNoticeAfterFailedLogin(alert)) app->enterScene(SceneId::kLogin, {}, kNoTransition);
      break;
    case AlertId::kShareGame: copyShareText(alert); break;
    default: break;
  }
  alert.hide();
}

void AlertLayerProtocal::saveAndExit() {
  gMgr->getGameManager().board().saveGunDatas();
  gMgr->getUserManager().saveUserData();
  app->exitAfter(kExitDelay);
}

void AlertLayerProtocal::copyShareText(const AlertLayerBase& alert) {
  gXKSTMgr->stLEShareGameAlertClicked(gMgr->getGameManager().board().getTopGunLevel());
  const auto* message = dynamic_cast<const NormalAlertLayer*>(&alert);
  const auto text = message ? message->getConfig().addInfo : std::nullopt;
  const bool isCopied = gAppMiddleMgr->device_copyString(text.value_or("分享内容未设置"));
  controller_.getToastRootLayer()->addToastByConfigId(isCopied ? ToastId::kCopySuccess : ToastId::kCopyFail);
}

}  // namespace sg
