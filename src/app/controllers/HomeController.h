#pragma once

#include <memory>
#include <optional>

#include "app/controllers/ControllerBase.h"
#include "app/models/st/StValue.h"
#include "app/network/Reply.h"
#include "app/utils/AppBase.h"

namespace sg {

class AlertLayerBase;
class HomeMainLayer;
struct AdEventMsg;
struct LocalSignAward;
struct OfflineData;
struct RedBoxClaim;

// Replies that the home screen answers and that no part of the game sends yet: a new list of advertisements,
// and offline earnings paid by someone other than the start-up chain (which opens its own popup).
inline constexpr Event<Reply<>> kResponseAdGetInfo{"responseAdGetInfo"};
inline constexpr Event<std::optional<OfflineData>> kEventGetOfflineReward{"event_get_offline_reward"};

/// The controller of the home scene: it runs the chain of start-up popups, and shows the rewards that the
/// server's replies bring.
class HomeController : public ControllerBase {
 public:
  explicit HomeController(SceneParams params);

  void backOnClicked() override;
  void showStartAlert(int reason) override;
  /// Holds the guide's overlay still and answers whether the older guide's first step may start; `info` goes
  /// to analytics when it may.
  bool clickChooseHallGuideBtn(const StValue& info);
  /// The operator's notice, once a day and outside the start-up chain: true when it opened, false when it has
  /// not come yet, absent when there is nothing to show.
  std::optional<bool> autoShowNotice();
  /// Also has an open popup that shows a purchase's state show it again.
  void didCancelPay(const Json& data) override;
  // What the profile panel and the hall menus of a scene ask for; the home scene has neither yet.
  void profileDidClickedKefu();
  void profileDidClickedSocialCenter();
  void homeMenuDidClickedNews();
  /// Lets one tap of a hall menu through and refuses the next for a moment, so that a double tap opens one
  /// page. `node` holds the delay.
  bool isCanClickHallMenu(Node& node);
  void refreshHomeMenu();
  /// True when this is the first home scene ever on this installation.
  bool getFirstEnterHomeFlag() const { return firstEnterHomeFlag_; }

  // No event of this game reaches these yet: news of the notice, of an item used, of the player's record and
  // of the system's account state.
  void handleNoticeInfo();
  void handleUseItem();
  /// Has an open popup of the player's record show it again; else runs the start-up chain.
  void handleDidResponseSelfInfo() override;
  void handleDidResponseUserInfo(const UserInfoNotice& msg) override;
  void handleUserSystemInfo();

 protected:
  /// Also shows the menus' advertisement again.
  void handleGetAdAward(const Reply<AdAwardGrant>& reply) override;

 private:
  std::shared_ptr<SceneRootLayer> initSceneRootLayer() override;
  void initEventListener() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void handleEnterForeground() override;

  void explainArrival();
  void showSelfInfoAgain(int reason);
  /// Has the items of each successful reply shown.
  template <class... Replies>
  void showItemsOf(Event<Replies>... events);
  void handleResponseRecDropBoxRw(const RedBoxClaim& claim);
  void handleSignAward(const LocalSignAward& award);
  void handleSignInfo();
  void handleAdShowed(const AdEventMsg& message);
  void handleAdGetInfo(const Reply<>& reply);
  void handleGetOfflineReward(const std::optional<OfflineData>& earnings);
  void handleEnterBackground();
  void handleUiDidPushAlert(const AlertLayerBase& alert);
  void handleUiCloseAllAlert();

  SceneParams params_;
  HomeMainLayer* mainLayer_ = nullptr;
  bool firstEnterHomeFlag_ = true;
  bool clickedHallMenu_ = false;
};

}  // namespace sg
