/*
 * Gives every scene that builds on it a stack of layers and the shared reactions to the back key,
 * the server, rewards, advertisements and purchases. init takes over the scene history, makes this
 * the application's current controller and then builds the layers, so code that needs a layer has
 * to wait for it. The transition hooks set enableBack_ and enterTime_, and didClickedBackKey reads
 * both to decide whether a press may leave the scene. Server replies end as popups on the alert
 * layer or as a profile reload on the scene layer. On cleanup the controller passes the release of
 * old textures and sprite sheets on to its successor, which setWillEnterController must have named
 * by then.
 */
#include "app/controllers/ControllerBase.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "app/configs/AlertIdConfig.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/EventConfig.h"
#include "app/controllers/protocals/ActionProtocal.h"
#include "app/controllers/protocals/AlertLayerProtocal.h"
#include "app/controllers/protocals/ConnectProtocal.h"
#include "app/controllers/protocals/SceneProtocal.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/marquee/MarqueeManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/AppBase.h"
#include "app/utils/DebugTrace.h"
#include "app/utils/LaunchSeam.h"
#include "app/utils/Log.h"
#include "app/utils/XKTime.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/GuideRootLayer.h"
#include "app/views/LoadingRootLayer.h"
#include "app/views/SceneRootLayer.h"
#include "app/views/TestRootLayer.h"
#include "app/views/ToastRootLayer.h"
#include "app/views/alert/reward/RewardPopups.h"
#include "engine/anim/Actions.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/files/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace sg {
namespace {

// These values set the stacking from back to front, independent of the order in which init adds
// the layers. That is why the scene layer can be added last and still lie at the back.
constexpr int kSceneZ = 0;
constexpr int kTestZ = 99;
constexpr int kGuideZ = 100;
constexpr int kAlertZ = 200;
constexpr int kLoadingZ = 300;
constexpr int kToastZ = 400;

/// Little shakes, each back where it began; `shakeAction` takes one at random.
constexpr std::array<std::array<Vec2, 4>, 3> kShakes{{
    {{{0, 0}, {-1, 1}, {0, 1}, {0, 0}}},
    {{{0, 0}, {1, 1}, {-1, 0}, {0, 0}}},
    {{{0, 0}, {1, -1}, {-1, 1}, {0, 0}}},
}};

/// By then the old scene has been freed, and its textures are unused.
constexpr double kTexturePurgeDelay = 0.1;

// Backspace stands in for the back key on Android only; elsewhere it stays an ordinary key.
bool isBackKey(Key key) {
  return key == Key::kBack ||
         (key == Key::kBackspace && gAppMiddleMgr->getTargetPlatform() == Platform::Android);
}

}  // namespace

// Three of the helpers are handed this controller while it is still under construction. Every
// layer pointer is null at that point, so their constructors must not reach for a layer.
ControllerBase::ControllerBase()
    : actions_(std::make_unique<ActionProtocal>(*this)),
      alertButtons_(std::make_unique<AlertLayerProtocal>(*this)),
      sceneHistory_(std::make_unique<SceneProtocal>()),
      connection_(std::make_unique<ConnectProtocal>(*this)) {}

// Defined here and not in the header, because the unique_ptr members need the complete helper
// types to delete them, and the header only declares those types.
ControllerBase::~ControllerBase() = default;

void ControllerBase::init() {
  print_app("***** {}:ctor *****", getClassName());
  for (const char* sheet : {"texture/unc_alert.plist", "texture/unc_btn.plist", "texture/unc_public.plist"}) {
    addPlist(sheet);
  }
  // The history has to be copied before setController below, after which getController would no
  // longer give the predecessor. The first controller of a run has none and starts with its own
  // fresh history.
  if (const ControllerBase* predecessor = app->getController())
    *sceneHistory_ = predecessor->getSceneHistory();
  app->setController(*this);

  // The scene's own layer comes last, so that it can toast or open a popup while it is being built.
  // Only a game that is not a release build has the debug panel.
  if (!kIsRelease) testRootLayer_ = addChild(create<TestRootLayer>(*this), kTestZ);
  guideRootLayer_ = addChild(create<GuideRootLayer>(*this), kGuideZ);
  alertRootLayer_ = addChild(create<AlertRootLayer>(*this), kAlertZ);
  loadingRootLayer_ = addChild(create<LoadingRootLayer>(*this), kLoadingZ);
  toastRootLayer_ = addChild(create<ToastRootLayer>(), kToastZ);
  sceneRootLayer_ = addChild(initSceneRootLayer(), kSceneZ);
  // A debug build shows its version on the loading layer; there is no layer for it alone.
  print_app("ControllerBase:initVersionRootLayer");
  reloadProfile();

  // The answer depends on the key alone: a back key returns true even when didClickedBackKey
  // decides to ignore the press.
  setKeyListener([this](Key key) {
    if (isBackKey(key)) didClickedBackKey();
    return isBackKey(key);
  });
}

std::shared_ptr<SceneRootLayer> ControllerBase::initSceneRootLayer() {
  return create<SceneRootLayer>(*this);
}

void ControllerBase::initEventListener() {
  connection_->startListening();
  regMsg(APP_ENTER_FOREGROUND_EVENT, &ControllerBase::handleEnterForeground);
  regMsg(kResponseSocketEntry, &ControllerBase::handleLoginSuccess);
  regMsg(kHandleGetAdAward, &ControllerBase::handleGetAdAward);
  regMsg(kResponseChangeDiamond, &ControllerBase::handleResponseChangeDiamond);
  regMsg(kResponseMarqueeInfo, &ControllerBase::handleMarqueeInfo);
  // Debug reports open a popup, so a release build doesn't listen for them at all.
  if (!kIsRelease) regMsg(kEventDebug, [this](const ErrorReport& report) { handleDebug(report.msg); });
}

void ControllerBase::onEnterTransitionFinish() {
  print_app("***** {}:onEnterTransitionFinish *****", getClassName());
  NodeBase::onEnterTransitionFinish();
  reloadProfile();
  enableBack_ = true;
  AppToLaunch::autoShowUpdateAlert();
  // Starts the wait that a back press is measured against. Until this hook has run, enableBack_ is
  // still false and the scene can't be left by the back key.
  enterTime_ = XKTime::GetCurrentTime();
}

void ControllerBase::onEnter() {
  print_app("***** {}:onEnter *****", getClassName());
}

void ControllerBase::onExit() {
  print_app("***** {}:onExit *****", getClassName());
}

void ControllerBase::onExitTransitionStart() {
  print_app("***** {}:onExitTransitionStart *****", getClassName());
  NodeBase::onExitTransitionStart();
  connection_->stopListening();
  // Popups and the loading overlay can still take a back press during the exit, but backOnClicked
  // no longer runs, so a second press can't start another scene change.
  enableBack_ = false;
}

void ControllerBase::onCleanup() {
  print_app("***** {}:onCleanup *****", getClassName());
  // Without a living successor there is nobody to hold the timer and no sheet list to compare
  // with, so nothing is released.
  if (!willEnterController_) return;
  // The timer is stored in the successor because this controller is on its way out and may be gone
  // before the delay ends.
  willEnterController_->texturePurge_ =
      gScheduler->after(kTexturePurgeDelay, [] { gTextures->removeUnusedTextures(); });
  app->removeOldSpriteFrames(*this, *willEnterController_.get());
}

// The conversion to AlertDelegate needs the full definition of AlertLayerProtocal, which the
// header doesn't have.
AlertDelegate& ControllerBase::getAlertDelegate() const {
  return *alertButtons_;
}

bool ControllerBase::checkNetword() {
  return connection_->checkConnectStatus();
}

size_t ControllerBase::getAlertCount() const {
  return alertRootLayer_->getAlertArr().size();
}

void ControllerBase::reloadProfile() {
  print_app("ControllerBase:reloadProfile");
  // The pointer is still null while initSceneRootLayer runs, so a reload asked for during that
  // time does nothing. init makes up for it with a reload of its own at the end.
  if (sceneRootLayer_) sceneRootLayer_->reloadProfile();
}

void ControllerBase::reloadView() {
  print_app("ControllerBase:reloadView");
  if (sceneRootLayer_) sceneRootLayer_->reloadView();
}

void ControllerBase::doEventAction(const EventAction& action) const {
  actions_->doEventAction(action);
}

void ControllerBase::loadAndShowAd(PositionId position, const AdPanelInfo& panel) {
  gMgr->getAdManager().frames().loadAndShowAd(position, panel);
}

void ControllerBase::loadAndShowAd(PositionId position) {
  gMgr->getAdManager().road().showVideoAd(position);
}

void ControllerBase::didCancelPay(const Json& data) {
  // PayReport holds a reference to the caller's data and no copy, so a listener that wants to keep
  // the data must copy it.
  sendMsg(kDidCancelPay, {data});
}

void ControllerBase::didPaySuccussfulAndDone(const Json& data) {
  sendMsg(kDidPaySuccussfulAndDone, {data});
}

void ControllerBase::addPlist(std::string_view path) {
  const auto fullPath = gFiles->fullPath(path);
  // Sheets are compared by full path, so two spellings of one file load it once. A path that can't
  // be resolved is skipped and never enters the list.
  if (!fullPath || std::ranges::count(plistArr_, *fullPath) > 0) return;
  plistArr_.push_back(*fullPath);
  gSpriteFrames->addSpriteFrames(path);
}

void ControllerBase::shakeAction(const ShakeOptions& options) {
  std::vector<Vec2> points = options.offPosList;
  if (points.empty()) {
    // Both bounds are meant to be reachable: with three shakes the index runs from 0 to 2.
    const auto& shake = kShakes[gRandom->integer(0, std::ssize(kShakes) - 1)];
    points.assign(shake.begin(), shake.end());
  }
  // The factor is one more than the strength. With the default of 10, the point (-1, 1) becomes
  // (-11, 11); a strength of 0 leaves the path as it was given.
  for (Vec2& point : points) point = point * (1 + options.strength);
  stopAllActions();
  runAction(catmullRomTo(options.time, std::move(points)));
}

void ControllerBase::loginAgain() {
  connection_->connectAgain();
}

void ControllerBase::gainAwardAlertDidClickedConfirm(AlertLayerBase& alert) {
  alert.hide();
}

void ControllerBase::gainAwardAlertDidClickedClose(AlertLayerBase& alert) {
  alert.hide();
}

void ControllerBase::updateLevelAlertDidClickedClose(AlertLayerBase& alert) {
  alert.hide();
}

void ControllerBase::setDidShowWebView(bool isShown) {
  print_app("ControllerBase:setDidShowWebView {}", isShown);
  didShowWebView_ = isShown;
  // Closing the web view only clears the flag; the popups that were closed for it don't come back.
  if (!isShown) return;
  alertRootLayer_->popAllAlertLayer();
  loadingRootLayer_->hideLoading();
}

void ControllerBase::didClickedBackKey() {
  print_app("ControllerBase:didClickedBackKey");
  // The loading layer is asked before the popups, since it lies above them. The first one to take
  // the press ends the matter, and the scene is not asked.
  if (loadingRootLayer_->backKeyOnClicked() || alertRootLayer_->backKeyOnClicked()) return;
  // A press that was meant for the last scene, or for another application, must not leave this one.
  if (enableBack_ && XKTime::GetCurrentTime() > enterTime_ + gBackAfterTime) backOnClicked();
}

void ControllerBase::handleHttpRequestFail() {
  connection_->httpRequestFailed();
}

void ControllerBase::handleNetworkChange() {
  connection_->networkStatusChanged();
}

// Restarts the wait of the back key, as if the scene had just been entered.
void ControllerBase::handleEnterForeground() {
  enterTime_ = XKTime::GetCurrentTime();
}

void ControllerBase::handleGetAdAward(const Reply<AdAwardGrant>& reply) {
  if (reply.ok()) alertRootLayer_->rewards().showGainAwardAlert(reply.data->items);
}

void ControllerBase::handleDidResponseSelfInfo() {
  reloadProfile();
}

void ControllerBase::handleDidResponseUserInfo(const UserInfoNotice& msg) {
  // News of another player's record changes nothing in the profile shown here.
  if (msg.isSelfInfo) reloadProfile();
}

void ControllerBase::handleBagInfo() {
  reloadProfile();
}

void ControllerBase::handleHeadChange() {
  reloadProfile();
}

// Handles both outcomes of the sign-in, despite its name. The loading overlay goes first in either
// case; then success removes the network error popup, and failure shows one with the code, such as
// "code=7" for a reply code of 7.
void ControllerBase::handleLoginSuccess(const Reply<>& reply) {
  loadingRootLayer_->hideLoading();
  if (reply.ok()) {
    alertRootLayer_->removeAlertLayerWithId(AlertId::kNetworkError);
  } else {
    alertRootLayer_->showNetworkError(fmt::format("code={}", reply.code));
  }
}

void ControllerBase::handleDebug(const std::string& report) {
  if (report.empty()) return;
  // The brackets are replaced in the joined text, version line included, so a report of "a<b>" is
  // shown as "a《b》".
  const std::string text = fmt::format("verion:{}\n{}", gAppMiddleMgr->getVersion(), report);
  alertRootLayer_->addAlertLayer({.titleImg = "alert_title_cxcw",
                                  .msg = replaceAll(replaceAll(text, "<", "《"), ">", "》"),
                                  .rightBtnIcon = "btn_word_qd.png"});
}

void ControllerBase::handleMarqueeInfo() {
  print_app("***** ControllerBase:handleMarqueeInfo *****");
  sceneRootLayer_->scrollShowMarquee();
}

void ControllerBase::handleResponseChangeDiamond(const DiamondChange& change) {
  using enum PositionId;
  // A failed change and diamonds added for debugging are not announced.
  if (!change.ok() || change.positionId == kDebugAddDiamond) return;
  const DiamondDeal& deal = change.updData;
  // The gold itself is the user manager's to add.
  if (change.positionId == kDiamondExgGold) {
    alertRootLayer_->rewards().showGainAwardAlert(deal.itemList);
  } else if (deal.item && (change.positionId > PositionId{0} || change.positionId == kDiamondBuyGold)) {
    // This branch shows a single item and is skipped when the deal has none. Positions above zero
    // qualify by their value; kDiamondBuyGold qualifies by name, whatever its value.
    alertRootLayer_->rewards().showGainAwardAlert({*deal.item});
  }
}

}  // namespace sg
