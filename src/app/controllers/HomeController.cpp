/*
 * Runs the home scene, where rewards, notices, sign-in awards, offline earnings and advertisement
 * news reach the player. Listeners turn successful replies into popups, while entry, a return to
 * the foreground and several kinds of news all lead to showStartAlert, which asks the start-up
 * chain for its next popup. initSceneRootLayer must have set mainLayer_ before that chain or the
 * airdrops are used. The menu node may be missing, so each use of it is checked first. Overrides
 * of the base's handlers call the base before they add their own work.
 */
#include "app/controllers/HomeController.h"

#include <fmt/format.h>

#include "app/configs/EventConfig.h"
#include "app/configs/GameStateConfig.h"
#include "app/configs/UmengConfig.h"
#include "app/controllers/StartAlertChain.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdRewards.h"
#include "app/models/fragment/FreePhoneManager.h"
#include "app/models/game/GameManager.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/invite/ShareManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/mail/MailManager.h"
#include "app/models/notice/NoticeManager.h"
#include "app/models/red/RedManager.h"
#include "app/models/sign/LocalSignManager.h"
#include "app/models/st/STManager.h"
#include "app/models/task/TaskManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/NetCode.h"
#include "app/uikit/alert/DetailedInfoView.h"
#include "app/uikit/alert/PayStateObserver.h"
#include "app/utils/Log.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/GuideRootLayer.h"
#include "app/views/LoadingRootLayer.h"
#include "app/views/ToastRootLayer.h"
#include "app/views/alert/account/AccountPopups.h"
#include "app/views/alert/boosts/BoostPopups.h"
#include "app/views/alert/reward/RewardPopups.h"
#include "app/views/guide/GuideLayer.h"
#include "app/views/guide/MainGuideLayer.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/HomeRootLayer.h"
#include "app/views/home/board/HomeAirdrops.h"
#include "app/views/public/PublicPopups.h"

namespace sg {
namespace {

// Why the start-up chain runs, as the log tells it.
constexpr int kOnEntry = 0;
constexpr int kOnSignInfo = 1;
constexpr int kOnNoticeInfo = 2;
constexpr int kOnUseItem = 3;
constexpr int kOnSelfInfo = 4;
constexpr int kOnUserInfo = 5;
constexpr int kOnForeground = 6;
constexpr int kOnAdInfo = 7;

/// The slot of the menus' native advertisement, and the one that the scene's own layer shows again.
constexpr int kMenuAdPosition = 1;
constexpr int kSceneAdPosition = 5;

/// Long enough to swallow the second tap of a double tap.
constexpr double kHallMenuClickGap = 0.15;

}  // namespace

HomeController::HomeController(SceneParams params) : params_(std::move(params)) {
  setEnableAutoLogin(true);
  // The stored flag is true until the first home controller is built. That one keeps true in its
  // member and stores false, so the next one reads false, in later runs too.
  firstEnterHomeFlag_ = getValue(kFirstEnterHomeFlag, true);
  if (firstEnterHomeFlag_) setValue(kFirstEnterHomeFlag, false);
}

std::shared_ptr<SceneRootLayer> HomeController::initSceneRootLayer() {
  auto root = create<HomeRootLayer>(*this);
  // mainLayer_ only points into the root layer and doesn't keep it alive, so it must not be used
  // once that layer is gone.
  mainLayer_ = &root->getMainLayer();
  return root;
}

// Registers one shared reaction for several events. The generic lambda is compiled anew for each
// reply type, so any event can join the list as long as its reply has ok() and its data has an
// items list.
template <class... Replies>
void HomeController::showItemsOf(Event<Replies>... events) {
  const auto show = [this](const auto& reply) {
    if (reply.ok()) getAlertRootLayer()->rewards().showGainAwardAlert(reply.data->items);
  };
  (regMsg(events, show), ...);
}

void HomeController::initEventListener() {
  ControllerBase::initEventListener();
  showItemsOf(kResponseRCMailAttachment, kResponseRcDailyTaskBox, kResponseRcOnlineTaskReward,
              kResponseRecInviteAchieve, kResponseRcFragmentSign);
  // This event carries the bare items and no result code, so there is no failure to check for.
  regMsg(kEventGetItemAward, [this](const std::vector<RewardItem>& items) {
    getAlertRootLayer()->rewards().showGainAwardAlert(items);
  });
  regMsg(kResponseAirBoxReward, [this](const AirBoxReward& reward) {
    if (reward.ok()) getAlertRootLayer()->rewards().showGainAwardAlert(reward.items);
  });
  regMsg(kResponseRecRdBoxRw, [this](const Reply<RdBoxPrize>& reply) {
    if (reply.ok()) getAlertRootLayer()->rewards().showGotAmountAlert(reply.data->items);
  });
  regMsg(kResponseRecRdDpBoxRw, &HomeController::handleResponseRecDropBoxRw);
  regMsg(kResponseSignAward, &HomeController::handleSignAward);
  regMsg(kResponseSignInfo, &HomeController::handleSignInfo);
  regMsg(kMiddleAdShowed, &HomeController::handleAdShowed);
  regMsg(kResponseAdGetInfo, &HomeController::handleAdGetInfo);
  regMsg(kEventGetOfflineReward, &HomeController::handleGetOfflineReward);
  regMsg(EVENT_PAUSE_TABLE_SEAT, &HomeController::handleEnterBackground);
  regMsg(EVENT_UI_DID_PUSH_ALERT, [this](const PushedAlert& pushed) { handleUiDidPushAlert(*pushed.layer); });
  regMsg(EVENT_UI_CLOSE_ALL_ALERT, &HomeController::handleUiCloseAllAlert);
}

void HomeController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  // The reason for arriving here is shown before the start-up chain gets its turn further down.
  explainArrival();
  if (gMgr->getLoginManager().getIsLogining()) getLoadingRootLayer()->showLoginAgain();
  UserManager& user = gMgr->getUserManager();
  // Only the first arrival is recorded; later visits to the home scene leave the time as it is.
  if (!user.getEnterHomeTime()) user.setEnterHomeTime(XKTime::GetCurrentTime());
  showStartAlert(kOnEntry);
  gMgr->getAdManager().onlineReward().startOnlineSchedule();
}

// A toast takes precedence: when both are set, the failed code is not shown. A code of 12 alone
// gives a network error popup with "其它界面:12".
void HomeController::explainArrival() {
  if (params_.toast) {
    getToastRootLayer()->addToast(*params_.toast);
  } else if (params_.failedCode) {
    getAlertRootLayer()->showNetworkError(fmt::format("其它界面:{}", *params_.failedCode));
  }
}

void HomeController::onExitTransitionStart() {
  ControllerBase::onExitTransitionStart();
  gMgr->getGameManager().airdrops().stopLandEggHandle();
}

// The chain gets another turn each time the player returns, so a popup that was not ready earlier
// can still appear.
void HomeController::handleEnterForeground() {
  ControllerBase::handleEnterForeground();
  showStartAlert(kOnForeground);
  reloadProfile();
}

void HomeController::showStartAlert(int reason) {
  print_app("showStartAlert {}", reason);
  // The chain object lives for this one call, so it can't remember anything itself. What has been
  // shown must be recorded elsewhere, as autoShowNotice does in the notice manager. The reason
  // goes to the log and doesn't affect the choice.
  StartAlertChain(*this, mainLayer_->tutorial()).showNext();
}

// Returns true only when a guide overlay is open and the main guide line passes its progress
// check, and only then is the finished step reported. The overlay is set to block before that
// check, so it blocks even when the answer is false.
bool HomeController::clickChooseHallGuideBtn(const StValue& info) {
  GuideRootLayer& guides = *getGuideRootLayer();
  Node* overlay = guides.getGuideLayer();
  if (!overlay) return false;
  if (auto* mainline = dynamic_cast<MainGuideLayer*>(overlay)) mainline->setIsBlock(true);
  if (auto* older = dynamic_cast<GuideLayer*>(overlay)) older->setIsBlock(true);
  if (!guides.checkGuideProgress(kMainGuideLine, 1)) return false;
  gXKSTMgr->stLEGuideFinished(kMainGuideLine, info);
  return true;
}

// Has three answers: true when the notice was put on screen, false when the notice data has not
// been fetched yet, and empty when there is nothing to show.
std::optional<bool> HomeController::autoShowNotice() {
  if (gParamsManager->getBoolValueWithVersionCode(kConfigShenHeOpen)) return {};
  NoticeManager& notices = gMgr->getManager<NoticeManager>();
  if (!notices.getIsFetched()) {
    print_app("还没获取公告信息");
    return false;
  }
  if (notices.getIsShowed()) return {};
  // Marked before the popup is tried, so a notice without data, or one that showNotice turns down,
  // counts as shown too and later calls return empty above.
  notices.setIsShowed();
  if (!notices.getNoticeData() || !getAlertRootLayer()->general().showNotice(*notices.getNoticeData()))
    return {};
  print_app("显示公告");
  gXKSTMgr->stLEShowNoticeAlert();
  return true;
}

void HomeController::didCancelPay(const Json& data) {
  ControllerBase::didCancelPay(data);
  // A copy: a popup may close itself while it shows the new state.
  const std::vector<AlertLayerBase*> alerts = getAlertRootLayer()->getAlertArr();
  for (AlertLayerBase* alert : alerts) {
    // Popups that don't show a payment state fail the cast and are left alone.
    if (auto* observer = dynamic_cast<PayStateObserver*>(alert)) observer->updatePayState();
  }
}

void HomeController::profileDidClickedKefu() {
  getAlertRootLayer()->account().showFeedbackAlert();
}

void HomeController::profileDidClickedSocialCenter() {
  gXKSTMgr->stLESocialCenterButtonClicked();
  gAppMiddleMgr->app_goToSocialCenter();
}

void HomeController::homeMenuDidClickedNews() {
  print_app("HomeController:homeMenuDidClickedNews");
}

// Asking has a side effect: a true answer closes the gate for the length of the gap, so ask once
// per tap. With a gap of 0.15, a tap 0.1 after an accepted one is refused, and one 0.2 after it is
// accepted.
bool HomeController::isCanClickHallMenu(Node& node) {
  if (clickedHallMenu_) return false;
  clickedHallMenu_ = true;
  node.performWithDelay(
      [self = WeakNode<HomeController>(this)] {
        if (self) self->clickedHallMenu_ = false;
      },
      kHallMenuClickGap);
  return true;
}

void HomeController::refreshHomeMenu() {
  SceneMenuNode* menu = getSceneRootLayer()->getMenuNode();
  if (!menu) return;
  menu->initLeftMenu();
  menu->initRightMenu();
  menu->initBottomMenu();
  // The unread marks are reloaded last, when all three menus have been set up again.
  menu->reloadUnread();
}

void HomeController::handleNoticeInfo() {
  showStartAlert(kOnNoticeInfo);
}

void HomeController::handleUseItem() {
  showStartAlert(kOnUseItem);
}

void HomeController::handleDidResponseSelfInfo() {
  ControllerBase::handleDidResponseSelfInfo();
  showSelfInfoAgain(kOnSelfInfo);
}

void HomeController::handleDidResponseUserInfo(const UserInfoNotice& msg) {
  ControllerBase::handleDidResponseUserInfo(msg);
  if (msg.isSelfInfo) showSelfInfoAgain(kOnUserInfo);
}

// An open details popup is refreshed in place and the start-up chain is not run, so no further
// popup is opened by this news. Only when there is no such popup does the chain get its turn.
void HomeController::showSelfInfoAgain(int reason) {
  for (AlertLayerBase* alert : getAlertRootLayer()->getAlertArr()) {
    if (auto* info = dynamic_cast<DetailedInfoView*>(alert)) {
      info->reloadView();
      return;
    }
  }
  showStartAlert(reason);
}

void HomeController::handleUserSystemInfo() {
  refreshHomeMenu();
  getLoadingRootLayer()->hideLoading();
}

void HomeController::handleGetAdAward(const Reply<AdAwardGrant>& reply) {
  // The base shows the items of the reward; what follows only concerns the menu's advertisement.
  ControllerBase::handleGetAdAward(reply);
  if (!reply.ok()) return;
  if (SceneMenuNode* menu = getSceneRootLayer()->getMenuNode()) menu->resetAdNativeNode(true);
}

// An award that was already collected gets a toast of its own; every other failure is reported as
// a network error.
void HomeController::handleSignAward(const LocalSignAward& award) {
  if (award.code == NetCode::OK) {
    getAlertRootLayer()->rewards().showGainAwardAlert(award.items);
  } else {
    getToastRootLayer()->addToastByConfigId(
        award.code == NetCode::SIGN_ROULETTE::AWARD_ALREADY ? ToastId::kAwardGot : ToastId::kNetworkError);
  }
}

void HomeController::handleSignInfo() {
  showStartAlert(kOnSignInfo);
}

void HomeController::handleAdShowed(const AdEventMsg& message) {
  // Advertisements shown in other positions don't touch the menu's slot.
  if (message.code != NetCode::OK || message.positionId != kMenuAdPosition) return;
  if (SceneMenuNode* menu = getSceneRootLayer()->getMenuNode()) menu->resetAdNativeNode(false);
}

void HomeController::handleAdGetInfo(const Reply<>& reply) {
  if (!reply.ok()) return;
  showStartAlert(kOnAdInfo);
  getSceneRootLayer()->reloadAdvertisement(kSceneAdPosition);
  if (SceneMenuNode* menu = getSceneRootLayer()->getMenuNode()) menu->resetAdNativeNode(false);
}

void HomeController::handleGetOfflineReward(const std::optional<OfflineData>& earnings) {
  // Empty earnings mean that there is nothing to announce.
  if (earnings) getAlertRootLayer()->boosts().showOfflineScoreAlert(*earnings);
}

void HomeController::handleEnterBackground() {
  print_app("HomeController:handleEnterBackground");
}

void HomeController::handleUiDidPushAlert(const AlertLayerBase& alert) {
  print_app("HomeController:handleUiDidPushAlert {}", alert.getClassName());
}

void HomeController::handleUiCloseAllAlert() {
  print_app("HomeController:handleUiCloseAllAlert");
}

void HomeController::backOnClicked() {
  // An open guide swallows the press, and the scene layer is then not even asked. The exit popup
  // is the last resort, when neither has taken it.
  if (getGuideRootLayer()->getGuideLayer() || getSceneRootLayer()->backOnClicked()) return;
  getAlertRootLayer()->showExit();
}

void HomeController::handleResponseRecDropBoxRw(const RedBoxClaim& claim) {
  if (!claim.ok()) return;
  getAlertRootLayer()->rewards().showGotAmountAlert(claim.items);
  // The airdrop is told only after a successful claim, with the seat that the claim names.
  mainLayer_->airdrops().didGunDataRdBoxGotRw(claim.seatId);
}

}  // namespace sg
