/*
 * Switches scenes, passes toasts and popups on to the current controller, and keeps play time and
 * session right while the application leaves and comes back. The constructor makes the object the
 * engine's observer, and run() enters the first scene, so the bridge and the managers must be up
 * by then. Toast and popup calls go through getController() and do nothing while it finds no
 * controller. The play time methods share one timestamp, enterTime_, which is empty while the game
 * is in the background.
 */
#include "app/GameApp.h"

#include <algorithm>
#include <memory>

#include "app/configs/BuildConfig.h"
#include "app/configs/EventConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/protocals/SceneProtocal.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/game/GameManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/SocketClient.h"
#include "app/scenes/AuthorizeScene.h"
#include "app/scenes/FightScene.h"
#include "app/scenes/HeroScene.h"
#include "app/scenes/HomeScene.h"
#include "app/scenes/LoginScene.h"
#include "app/scenes/StartScene.h"
#include "app/scenes/TowerScene.h"
#include "app/utils/AudioManager.h"
#include "app/utils/Log.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/Utils.h"
#include "app/utils/XKTime.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/ToastRootLayer.h"
#include "app/views/advertisement/AdPopups.h"
#include "engine/base/Reversed.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"

namespace sg {
namespace {

// Defaults to true, so a save that has never held this key counts as a first run.
constexpr StoreKey<bool> kFirstEnterGame{"kFirstEnterGame", true};

/// After more seconds than this in the background, the session is not trusted any more.
constexpr int64_t kLongestAbsence = 300;
constexpr double kForegroundEventDelay = 0.1;

// Only the home, fight and start scenes take the parameters; for the others they are dropped. A
// new SceneId needs a case here, because enterScene() uses the result without a null test.
std::shared_ptr<SceneBase> createScene(SceneId scene, const SceneParams& params) {
  switch (scene) {
    case SceneId::kAuthorize: return create<AuthorizeScene>();
    case SceneId::kLogin: return create<LoginScene>();
    case SceneId::kHome: return create<HomeScene>(params);
    case SceneId::kFight: return create<FightScene>(params);
    case SceneId::kHero: return create<HeroScene>();
    case SceneId::kStart: return create<StartScene>(params);
    case SceneId::kTower: return create<TowerScene>();
  }
  return nullptr;
}

// Null when no scene runs and also when the running one is not a SceneBase, so callers have a
// single test for both.
SceneBase* runningScene() {
  return dynamic_cast<SceneBase*>(gDirector->getRunningScene());
}

// A controller is the current one already while its layers are being made.
ToastRootLayer* toastsOf(const ControllerBase* controller) {
  return controller ? controller->getToastRootLayer() : nullptr;
}

AlertRootLayer* alertsOf(const ControllerBase* controller) {
  return controller ? controller->getAlertRootLayer() : nullptr;
}

}  // namespace

GameApp::GameApp() {
  gEngine->setObserver(this);
}

GameApp::~GameApp() {
  // The engine outlives this object, so the pointer given to it in the constructor must be taken
  // back.
  gEngine->setObserver(nullptr);
}

void GameApp::run() {
  gAppMiddleMgr->device_setResVersion();
  enterScene(SceneId::kAuthorize, {}, kNoTransition);
  // Taken after the first scene has been made, so the time spent making it does not count as play.
  enterTime_ = XKTime::GetCurrentTime();
}

bool GameApp::isFirstEnterGame() {
  if (!firstEnter_) {
    // The stored flag is read before it is overwritten, and the answer is kept in firstEnter_.
    // Without that copy, a second call in the same run would read the false written below.
    firstEnter_ = getValue(kFirstEnterGame);
    setValue(kFirstEnterGame, false);
  }
  return *firstEnter_;
}

std::string GameApp::getOSPlatformType() {
  return std::to_string(gAppMiddleMgr->getPlatform());
}

bool GameApp::enterScene(SceneId scene, const SceneParams& params, double fadeTime) {
  if (sceneGuard_.active()) return false;
  // The callback is empty because only the timer's running state matters. With a fade of 0.5
  // seconds, a call 0.3 seconds later returns false and leaves sceneId_ and the scene as they are.
  sceneGuard_ = gScheduler->after(fadeTime, [] {});

  sceneId_ = scene;
  const auto next = createScene(scene, params);
  // Only a fade time above zero gives a transition; otherwise the scene is replaced without one.
  gDirector->replaceScene(next, fadeTime > 0 ? std::optional(Fade{fadeTime}) : std::nullopt);
  next->getController()->getSceneHistory().didShowScene(scene);
  return true;
}

void GameApp::popScene() {
  if (ControllerBase* controller = getController()) controller->getSceneHistory().popScene();
}

ControllerBase* GameApp::getController() const {
  // A controller named through setController() goes before the running scene's own, since it may
  // belong to a scene that is still being made. The running scene is the fallback once the weak
  // reference is empty.
  if (controller_) return controller_.get();
  const SceneBase* scene = runningScene();
  return scene ? scene->getController() : nullptr;
}

void GameApp::setController(ControllerBase& controller) {
  // The outgoing controller learns of its successor before the reference moves on. Setting the
  // same controller again tells it nothing.
  if (controller_ && controller_.get() != &controller) controller_->setWillEnterController(&controller);
  controller_ = &controller;
}

void GameApp::removeOldSpriteFrames(const ControllerBase& oldController,
                                    const ControllerBase& newController) {
  // Sheets that both controllers list stay loaded. If the old one lists A, B, C and the new one
  // lists B, then C is removed first and A after it.
  for (const std::string& sheet : reversed(oldController.getPlistArr())) {
    if (std::ranges::count(newController.getPlistArr(), sheet) > 0) continue;
    printInfo("remove plist {}", sheet);
    gSpriteFrames->removeSpriteFrames(sheet);
  }
}

void GameApp::addToast(const std::string& text, std::optional<double> seconds) {
  if (ToastRootLayer* toasts = toastsOf(getController())) toasts->addToast(text, seconds);
}

void GameApp::addToastByConfigId(ToastId id, const TextParams& params) {
  if (ToastRootLayer* toasts = toastsOf(getController())) toasts->addToastByConfigId(id, params);
}

void GameApp::addAlertLayerWithConfig(AlertId id, const TextParams& params) {
  if (AlertRootLayer* alerts = alertsOf(getController())) alerts->addAlertLayerWithConfig(id, params);
}

void GameApp::addAlertLayer(const NormalAlertConfig& config) {
  if (AlertRootLayer* alerts = alertsOf(getController())) alerts->addAlertLayer(config);
}

void GameApp::showSelfAdAlertLayer(const VideoRequest& request, const launch::OwnAd& ad) {
  if (AlertRootLayer* alerts = alertsOf(getController())) alerts->ads().showSelfAdAlertLayer(request, ad);
}

void GameApp::showAdAlertLayer(const VideoRequest& request) {
  if (AlertRootLayer* alerts = alertsOf(getController())) alerts->ads().showAdAlertLayer(request);
}

bool GameApp::isAlertOpen(AlertId id) const {
  const AlertRootLayer* alerts = alertsOf(getController());
  return alerts && alerts->getAlertLayerWithId(id);
}

void GameApp::removeAlertLayerWithId(AlertId id) {
  if (AlertRootLayer* alerts = alertsOf(getController())) alerts->removeAlertLayerWithId(id);
}

bool GameApp::checkNetword() {
  ControllerBase* controller = getController();
  return controller && controller->checkNetword();
}

void GameApp::checkIsSameDay() {
  // The day is not even compared until a login has succeeded.
  if (!gMgr->getLoginManager().isSwitchSuccess() || XKTime::CheckIsSameDay()) return;
  sendMsg(EVENT_CHANGE_DAY);
  if (!kIsRelease) addToast("跨天了.", std::nullopt);
}

int64_t GameApp::updatePlayTime() {
  const int64_t now = XKTime::GetCurrentTime();
  // Moving enterTime_ along keeps a stretch from being counted twice: from 1000 to a call at 1060
  // adds 60, and the next call counts from 1060. A clock that was set back, or an empty
  // enterTime_, adds nothing, and the stored total is returned.
  if (enterTime_ && *enterTime_ < now) {
    setTodayValue(kPlayTotalTime, getTodayValue(kPlayTotalTime) + now - *enterTime_);
    enterTime_ = now;
  }
  return getTodayValue(kPlayTotalTime);
}

// Resets what belongs to the old session and stops its schedules before the login scene is
// entered.
void GameApp::relogin() {
  gMgr->getLoginManager().setIsLogin(false);
  gMgr->getAdManager().onlineReward().stopOnlineSchedule();
  gMgr->getUserManager().setEnterHomeTime(std::nullopt);
  gMgr->getGameManager().airdrops().stopLandEggHandle();
  gMgr->getGameManager().income().setOfflineChecked(false);
  enterScene(SceneId::kLogin, {}, kNoTransition);
}

void GameApp::exit() {
  // Comes before the flush, so that the last stretch of play is saved too.
  updatePlayTime();
  gMgr->getLoginManager().closeConnect();
  // A phone may end the process inside its own exit.
  GameState::flushAll();
  // The platform is asked first; the general exit runs only when the bridge returns false.
  if (!gAppMiddleMgr->app_exit()) utils::exit();
}

void GameApp::exitAfter(double delay) {
  exit_ = gScheduler->after(delay, [this] { exit(); });
}

void GameApp::onEnterBackground() {
  gAudioMgr->stopBackgroundMusic();
  outTime_ = XKTime::GetCurrentTime();
  // Must run before enterTime_ is emptied, because it counts from there.
  updatePlayTime();
  // Nothing is counted until the return, not even by an exit from the background.
  enterTime_.reset();
  sendMsg(EVENT_PAUSE_TABLE_SEAT);
  gDirector->pause();
  // The saves' timers stand still from here on, and the game may never come back.
  GameState::flushAll();
}

void GameApp::onEnterForeground() {
  // Has to be read before resume() changes it; it decides at the end whether the foreground event
  // is sent.
  const bool wasPaused = gDirector->isPaused();
  gDirector->resume();
  const SceneBase* scene = runningScene();
  if (scene && !gMgr->getAdManager().isVideoShowing()) gAudioMgr->playBackgroundMusic(scene->getMusicName());

  enterTime_ = XKTime::GetCurrentTime();
  // Empty when no departure was noted. Someone who left at 1000 and returns at 1300 keeps the
  // session, as 300 is not above the limit; at 1301 a new login is due.
  if (outTime_) {
    // A new login keeps the time away noted until the next departure.
    if (*enterTime_ - *outTime_ > kLongestAbsence) {
      relogin();
      return;
    }
    gSocketClient->stopSendHeadbeat();
    gSocketClient->startSendHeadbeat();
  }
  outTime_.reset();
  if (wasPaused)
    foregroundEvent_ = gScheduler->after(kForegroundEventDelay, [] { sendMsg(APP_ENTER_FOREGROUND_EVENT); });
}

}  // namespace sg
