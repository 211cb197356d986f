#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/configs/RewardItem.h"
#include "app/models/alert/NormalAlertConfig.h"
#include "app/utils/TextTemplate.h"
#include "app/views/AlertStack.h"

namespace sg {

class GunBuyer;
struct DirectCashout;
struct GunConfig;
struct GunData;
struct MailData;
struct NoticeData;
struct OfflineData;
struct VuskCashout;
struct VideoRequest;
struct ADAlertParams;

namespace launch {
struct OwnAd;
}

/// The catalogue: every popup of the game opens through one of these operations, which returns it, or null
/// when nothing opened. Each is defined beside its popup.
class AlertRootLayer : public AlertStack {
 public:
  using AlertStack::AlertStack;

  // Messages.
  AlertLayerBase* addAlertLayer(NormalAlertConfig config);
  /// Opens the row of the table "alert_config".
  AlertLayerBase* addAlertLayerWithConfig(AlertId id, const TextParams& params = {});
  AlertLayerBase* showExit() { return addAlertLayerWithConfig(AlertId::kExit1); }
  AlertLayerBase* showSaveInfo() { return addAlertLayerWithConfig(AlertId::kSaveProfile); }
  /// Clears the screen, logs out and offers to play alone or to log in again. `errorMsg` goes to analytics.
  AlertLayerBase* showNetworkError(const std::string& errorMsg);
  /// The session is gone: clears the screen, logs out and says so, unless the scene keeps network errors
  /// away.
  AlertLayerBase* showLoginAgain();
  /// The customer-service number, with the player's id and the versions that the service asks for.
  AlertLayerBase* showCallService();
  /// Tells a guest that `todoSomething` needs a login. `limitId` stays on the popup.
  AlertLayerBase* showGuestLoginHint(int limitId, const std::string& todoSomething);
  AlertLayerBase* showNotice(NoticeData notice);

  /// Counts the showing of something in the analytics, once the frame's work is done.
  void stShow_(std::string label);
  void stDelayShow_(const std::string& label);

  // Rewards.
  AlertLayerBase* showGainAwardAlert(std::vector<RewardItem> items);
  /// Shows the first item, which is red-packet money.
  AlertLayerBase* showGotAmountAlert(const std::vector<RewardItem>& items);

  // The board: new guns, offers, boosts and offline earnings.
  /// Replaces the one that is open. The earnings are paid already; the popup offers to multiply them.
  AlertLayerBase* showOfflineScoreAlert(OfflineData data);
  AlertLayerBase* showGameSpeedUpAlert();
  AlertLayerBase* showTrainAlert();
  /// For a gun that carries the offer of a super evolution.
  AlertLayerBase* showSuperUpAlert(std::shared_ptr<GunData> gun);
  AlertLayerBase* showGotNewGunAlert(std::shared_ptr<GunData> gun);
  AlertLayerBase* showAutoMergeAlert();
  /// Offers the supplies that wait with the advertisement manager.
  AlertLayerBase* showOnlineReward();
  AlertLayerBase* showFreeGunsAlert(int level, int count);
  /// Draws a sudden event and its reward.
  AlertLayerBase* showLiaoshiAlert();
  /// Nothing opens it: a fight on the battle strip tells its own result.
  AlertLayerBase* showFightResultAlert(bool win, std::vector<RewardItem> rewards, int fightMode, int gkNo);

  // Shop and information.
  AlertLayerBase* showShopAlert(GunBuyer& buyer);
  /// The collection book.
  AlertLayerBase* showTujianAlert();
  /// `curIdx` is the first page shown, from 1.
  AlertLayerBase* showGunDetailAlert(std::vector<const GunConfig*> configs, int curIdx);
  /// A tooltip beside the gun's seat.
  AlertLayerBase* showGunInfo(const GunData& gun, Rect cellInWorld);
  AlertLayerBase* showHelpAlert(int tab = 1);
  /// Eggs hatch on the board by themselves, with nothing to show.
  AlertLayerBase* showPetHatchingAlert(const GunData& /*gun*/) { return nullptr; }

  // Advertisements.
  AlertLayerBase* showSelfAdAlertLayer(const VideoRequest& request, const launch::OwnAd& ad);
  /// The simulated one.
  AlertLayerBase* showAdAlertLayer(const VideoRequest& request);
  /// A frame around a native, banner or interstitial advertisement.
  AlertLayerBase* showADAlertLayer(const ADAlertParams& params);

  // Red packets and cash-out.
  AlertLayerBase* showRegisterHongzuanAlert();
  /// The packet of a new top gun level.
  AlertLayerBase* showNewPetHongzuanAlert(int level);
  /// Opens below all other popups, and never a second one.
  AlertLayerBase* showStageAmountAlert(int stageId);
  /// For a red box on the board.
  AlertLayerBase* showHongzuanDPBoxAlert(std::shared_ptr<GunData> gun);
  AlertLayerBase* showHongzuanBoxAlert();
  /// The cash-out screen.
  AlertLayerBase* showHongzuanAlert();
  AlertLayerBase* showHongzuanRuleAlert();
  AlertLayerBase* showVuskCashoutAlert(const VuskCashout& cashout);
  /// The direct WeChat-code and Alipay routes, which the screens have left for the wallet.
  AlertLayerBase* showWxCashoutAlert(const DirectCashout& cashout);
  AlertLayerBase* showWxCashoutHelpAlert();
  AlertLayerBase* showAliCashoutAlert(const DirectCashout& cashout);
  AlertLayerBase* showAliCashoutRetAlert();
  AlertLayerBase* showTXHisAlert();
  /// The no-threshold activity.
  AlertLayerBase* showHongzuanWumkexAlert();
  /// The cornucopia.
  AlertLayerBase* showMoreAwordBoxAlert();
  AlertLayerBase* showHongzuanInvestAlert();
  /// Plays the click first.
  AlertLayerBase* showHongzuanLHBoxAlert(std::vector<RewardItem> items);
  AlertLayerBase* showHongzuanRichAlert();
  AlertLayerBase* showAddPlunderCountAlert();

  // The market.
  AlertLayerBase* showNewMarketLayer();
  AlertLayerBase* showDiamondNotenough() { return showNewMarketLayer(); }
  AlertLayerBase* showGoldExchange() { return showNewMarketLayer(); }
  AlertLayerBase* showGoldExchangeAlert();
  /// Where a player short of gold may find more.
  AlertLayerBase* showGoldNotenough();
  AlertLayerBase* showNewMarketAwardItem(std::vector<RewardItem> results);

  // Tasks, sign-in and the lucky wheel.
  AlertLayerBase* showTaskAlert();
  AlertLayerBase* showSignAlertLayer();
  AlertLayerBase* showHongzuanDrawAlert();

  // Invitations, fragments and mail.
  AlertLayerBase* showShareAlert();
  AlertLayerBase* showFreeMobilePhoneAlert();
  AlertLayerBase* showFreePhonePhoneHelpAlert();
  AlertLayerBase* showMailAlert();
  AlertLayerBase* showMailDetail(std::shared_ptr<MailData> mail);

  // Staff pages that have nothing to show yet.
  AlertLayerBase* showStockmanAlert();
  AlertLayerBase* showFeederAlert();

  // The account.
  /// Once only. The pages: 1 why, 2 the form, 3 closed at this hour, 4 the day's play time is used up.
  AlertLayerBase* showAttestAlert(int index = 1);
  AlertLayerBase* showProfileAlert();
  AlertLayerBase* showSettingAlert();
  AlertLayerBase* showFeedbackAlert();
  /// The answers to the questions of a player who cannot log in.
  AlertLayerBase* showLoginHelpAlertLayer();

  // The popups themselves, made as the game makes them but not opened: the debug panel's previews push them
  // as they are, past the rules and the show step of the operations above. Null when there is nothing to
  // show.
  static std::shared_ptr<AlertLayerBase> makeGotNewGunAlert(const GunData& gun);
  static std::shared_ptr<AlertLayerBase> makeGainAwardAlert(std::vector<RewardItem> items);
  static std::shared_ptr<AlertLayerBase> makeSuperUpAlert(std::shared_ptr<GunData> gun);
  static std::shared_ptr<AlertLayerBase> makeFreeGunsAlert(int level, int count);
  static std::shared_ptr<AlertLayerBase> makeOfflineScoreAlert(OfflineData data);
  static std::shared_ptr<AlertLayerBase> makeOnlineReward();
  static std::shared_ptr<AlertLayerBase> makeStageAmountAlert(int stageId);
  static std::shared_ptr<AlertLayerBase> makeLiaoshiAlert();
  static std::shared_ptr<AlertLayerBase> makeRegisterHongzuanAlert();
  static std::shared_ptr<AlertLayerBase> makeFreeMobilePhoneAlert();
  static std::shared_ptr<AlertLayerBase> makeHongzuanWumkexAlert();
};

/// The catalogue of the current scene.
AlertRootLayer& alertRoot();

}  // namespace sg
