#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/AdPositionIdConfig.h"
#include "app/configs/RewardItem.h"
#include "app/network/Reply.h"
#include "app/uikit/ViewBase.h"
#include "engine/base/Json.h"
#include "engine/base/Scheduler.h"

namespace sg {

class ActionProtocal;
class AlertDelegate;
class AlertLayerBase;
class AlertLayerProtocal;
class AlertRootLayer;
class ConnectProtocal;
class GuideRootLayer;
class LoadingRootLayer;
class SceneProtocal;
class SceneRootLayer;
class TestRootLayer;
class ToastRootLayer;
struct AdPanelInfo;
struct DiamondChange;
struct EventAction;

/// News of a player's record, which may be the player's own.
struct UserInfoNotice {
  bool isSelfInfo = false;
};

/// What a store's payment road reports of a purchase, as it came.
struct PayReport {
  const Json& data;
};

/// What a rewarded video paid, as the server granted it.
struct AdAwardGrant {
  std::vector<RewardItem> items;
};

// Every scene answers these, but no part of this game sends them yet: the server's answer to the socket's
// sign-in, and a video's reward that the server granted.
inline constexpr Event<Reply<>> kResponseSocketEntry{"responseSocketEntry"};
inline constexpr Event<Reply<AdAwardGrant>> kHandleGetAdAward{"handle_get_ad_award"};

/// Nothing in this game hears these yet: it sells nothing.
inline constexpr Event<PayReport> kDidCancelPay{"didCancelPay"};
inline constexpr Event<PayReport> kDidPaySuccussfulAndDone{"didPaySuccussfulAndDone"};

/// How the whole scene shakes, as when something lands hard.
struct ShakeOptions {
  double time = 0.1;
  /// Each point of the path is taken this many times more.
  float strength = 10;
  /// The points the scene passes through, before they are strengthened; one of three little shakes when none.
  std::vector<Vec2> offPosList;
};

/// Owns a scene's stack of root layers, routes the back key, and reacts to what every scene must react to.
class ControllerBase : public NodeBase {
 public:
  ControllerBase();
  ~ControllerBase() override;

  // From back to front.
  SceneRootLayer* getSceneRootLayer() const { return sceneRootLayer_; }
  GuideRootLayer* getGuideRootLayer() const { return guideRootLayer_; }
  AlertRootLayer* getAlertRootLayer() const { return alertRootLayer_; }
  LoadingRootLayer* getLoadingRootLayer() const { return loadingRootLayer_; }
  ToastRootLayer* getToastRootLayer() const { return toastRootLayer_; }
  /// Null in a release build.
  TestRootLayer* getTestRootLayer() const { return testRootLayer_; }

  ConnectProtocal& getConnection() const { return *connection_; }
  SceneProtocal& getSceneHistory() const { return *sceneHistory_; }
  AlertDelegate& getAlertDelegate() const;

  /// Ask before anything that needs the server. When the answer is no, the player has been told why.
  bool checkNetword();
  size_t getAlertCount() const;
  void reloadProfile();
  void reloadView();
  /// Does what the button of a notice asks for.
  void doEventAction(const EventAction& action) const;
  /// The scene's own answer to the back key, when no popup or overlay took it.
  virtual void backOnClicked() {}
  /// A back button of the scene's menu does what the back key does once nothing else takes it.
  void sceneMenuDidClickedBack() { backOnClicked(); }
  /// Shakes the scene along a short path back to where it stands. It cuts short any other action of the
  /// controller.
  void shakeAction(const ShakeOptions& options = {});
  /// Signs in to the server again.
  void loginAgain();
  // The buttons of a reward popup, and the close button of a level-up popup, only close it: the game has no
  // achievements or titles that a new level could bring.
  void gainAwardAlertDidClickedConfirm(AlertLayerBase& alert);
  void gainAwardAlertDidClickedClose(AlertLayerBase& alert);
  void updateLevelAlertDidClickedClose(AlertLayerBase& alert);
  /// Opens the scene's next start-up popup, if it has such a chain. `reason` is for the log.
  virtual void showStartAlert(int /*reason*/) {}
  /// Shares a picture of the screen to WeChat, where a scene has something worth showing.
  virtual void shareScreenToWX() {}
  /// A purchase was called off, or went through and was delivered; a scene may have more to do.
  virtual void didCancelPay(const Json& data);
  void didPaySuccussfulAndDone(const Json& data);
  /// Has the network draw the position's framed advertisement in the panel.
  void loadAndShowAd(PositionId position, const AdPanelInfo& panel);
  /// Plays the position's rewarded video, from a frame's video button.
  void loadAndShowAd(PositionId position);

  /// Loads a sprite sheet, which stays until a scene that doesn't list it has taken over.
  void addPlist(std::string_view path);
  const std::vector<std::string>& getPlistArr() const { return plistArr_; }
  void setWillEnterController(ControllerBase* successor) { willEnterController_ = successor; }

  /// Whether a lost connection is taken up again without asking.
  bool getEnableAutoLogin() const { return enableAutoLogin_; }
  void setEnableAutoLogin(bool isEnabled) { enableAutoLogin_ = isEnabled; }
  bool getNeedShowNetworkError() const { return needShowNetworkError_; }
  /// The shared reactions to a failed HTTP request and to a change of network; a scene may have its own.
  virtual void handleHttpRequestFail();
  virtual void handleNetworkChange();
  void setNeedShowNetworkError(bool isNeeded) { needShowNetworkError_ = isNeeded; }
  /// A web view closes the popups and keeps new ones away.
  bool getDidShowWebView() const { return didShowWebView_; }
  void setDidShowWebView(bool isShown);

 protected:
  /// Called once the controller is the application's current one and has its other layers.
  virtual std::shared_ptr<SceneRootLayer> initSceneRootLayer();

  // Overrides call these first.
  void init() override;
  void initEventListener() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void onEnter() override;
  void onExit() override;
  void onCleanup() override;
  virtual void handleEnterForeground();
  /// Shows the items of a video's reward.
  virtual void handleGetAdAward(const Reply<AdAwardGrant>& reply);
  // No reply of this game's server brings news of a record, of the bag or of the player's picture: these wait
  // for one.
  virtual void handleDidResponseSelfInfo();
  virtual void handleDidResponseUserInfo(const UserInfoNotice& msg);
  void handleBagInfo();
  void handleHeadChange();

  /// Whether the scene's own answer to the back key may run.
  void setEnableBack(bool isEnabled) { enableBack_ = isEnabled; }

 private:
  void didClickedBackKey();
  void handleDebug(const std::string& report);
  void handleLoginSuccess(const Reply<>& reply);
  void handleResponseChangeDiamond(const DiamondChange& change);
  void handleMarqueeInfo();

  SceneRootLayer* sceneRootLayer_ = nullptr;
  GuideRootLayer* guideRootLayer_ = nullptr;
  AlertRootLayer* alertRootLayer_ = nullptr;
  LoadingRootLayer* loadingRootLayer_ = nullptr;
  ToastRootLayer* toastRootLayer_ = nullptr;
  TestRootLayer* testRootLayer_ = nullptr;

  std::unique_ptr<ActionProtocal> actions_;
  std::unique_ptr<AlertLayerProtocal> alertButtons_;
  std::unique_ptr<SceneProtocal> sceneHistory_;
  std::unique_ptr<ConnectProtocal> connection_;

  std::vector<std::string> plistArr_;
  WeakNode<ControllerBase> willEnterController_;
  Timer texturePurge_;

  int64_t enterTime_ = 0;
  bool enableBack_ = false;
  bool enableAutoLogin_ = false;
  bool needShowNetworkError_ = true;
  bool didShowWebView_ = false;
};

}  // namespace sg
