#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/st/StEventQueue.h"
#include "app/models/st/StValue.h"

namespace sg {

/// What a label tells about an advertisement.
struct StAdInfo {
  StValue id{}, positionId{}, adType{}, adNo{}, awardGold{}, name{}, limit{};
};

/// What a label tells about a fighter.
struct StPet {
  StValue level{}, property{};
  std::optional<StValue> property2{};
};

struct SdkMessage {
  std::string adId;
  std::string data;
};

/// The game's own analytics: one operation for each thing that can be reported. A label is the operation's
/// values joined by ";".
class STManager : public StEventQueue {
 public:
  using Value = const StValue&;

  void stLELoadingTime(Value seconds);
  void stLENetworkError(Value reason);
  /// The text is left out unless the online error-log switch is on.
  void stLEClientError(std::string_view text);
  /// A guard has found a value changed behind the game's back.
  void stLETamperGuard(Value what);

  void stLEGameGuide(int guideId, Value state, const std::optional<StValue>& extra = {});
  void stLEStartGameGuide(Value step, Value state = 0);
  void stLEFightingGuide(Value step, Value state, const StPet& own, const StPet& enemy);
  void stLEFightEndGuide(Value step, bool won);
  void stLEGuideShowed(Value line);
  void stLEGuideFinished(Value line, Value info = {});

  void stLEHomeButtonClicked(Value caption);
  void stLEMailClicked(Value type, Value status);
  void stLEGetSignRewardSuccess(Value kind, Value day);
  void stLETaskReward(Value kind, Value value);
  void stLEShareGameAlertClicked(Value value = {});
  void stLETopPetLevelUp(Value level, Value stage, Value shots);
  void stLECollectPet(Value id, Value level, double gold, double total);
  void stLEChgDiamond(Value reason, Value change, Value balance);
  void stLEGotDiamond();
  void stLEFightStart(int mode, Value stage, std::span<const StPet> own, std::span<const StPet> enemies);
  void stLEFightRetAlertClicked(Value mode, Value result, Value button);

  void stLEHongzuanAlertClicked(Value text);
  void stLENewPetHongzuanRecv(Value level, Value amount, Value state);
  void stLEWxCashoutAlertClicked(Value text);
  void stLEAliCashoutAlertClicked(Value text);
  void stLEHongzuanInvenstAlertClicked(Value button, Value detail);
  void stLEHongzuanDrawAlertClicked(Value button, Value first, Value second, Value third);
  void stLEHongzuanRichAlertClicked(Value button, Value first, Value second, Value third);

  void stLEAuthorizeBegan(Value type);
  void stLEAuthorizeFinished(Value type);
  void stLESceneDuration(Value name, Value seconds);
  void stAlertDuration(Value name, Value seconds);

  /// One step of a video's funnel.
  void stLERmbFuncActived(Value funnelId, Value step, Value message = {}, Value sdkId = {});
  /// `msg` is the advertisement SDK's text of fields separated by "##".
  void stLEAdShow(const StAdInfo& ad, std::string_view msg);
  void stLEAdClicked(const StAdInfo& ad, std::string_view msg, Value extra);
  void stLEHomeMenuAdShowed(const StAdInfo& ad);
  void stLEAdVideoBtnShowed(const StAdInfo& ad);
  void stLEAdVideoBtnClicked(const StAdInfo& ad, Value text);
  void stLEAdVidePlayEnd(const StAdInfo& ad);
  void stLEAdLoadFail(Value adId, Value reason);

  // These are switched off: they take any values and record nothing.
  void stLEChangeNickName(const auto&...) {}
  void stLESettingAlertClicked(const auto&...) {}
  void stLESettingAlertClose(const auto&...) {}
  void stLEHelpAlertClicked(const auto&...) {}
  void stLEFeedbackAlertClicked(const auto&...) {}
  void stLEEggStoreAlertClicked(const auto&...) {}
  void stLESkillCellClicked(const auto&...) {}
  void stLEBuidingLevelUp(const auto&...) {}
  void stLEGotPetEgg(const auto&...) {}
  void stLEGotPet(const auto&...) {}
  void stLETrialSceneClicked(const auto&...) {}
  void stLETrialStoreAlertClicked(const auto&...) {}
  void stLETrialBuffAlertClicked(const auto&...) {}
  void stLETrialBuffBuySuccess(const auto&...) {}
  void stLEPlunderSceneClicked(const auto&...) {}
  void stLESearchCompleted(const auto&...) {}
  void stLEDistAlertClicked(const auto&...) {}
  void stLEFighting(const auto&...) {}
  void stLEFightEnd(const auto&...) {}
  void stLEFightSceneClicked(const auto&...) {}
  void stLETaskCompleted(const auto&...) {}
  void stLEShowNoticeAlert(const auto&...) {}
  void stLESocialCenterButtonClicked(const auto&...) {}
  void stLEClickedNoticeButton(const auto&...) {}

  /// Notes a callback of an advertisement SDK; a release build notes none.
  void setSDKMsg(Value stage, Value code, Value adId, Value sdkId);
  const std::vector<SdkMessage>& getSDKMsg() const { return sdkMsg_; }

  // What the launch found out about updates, and the game it started, kept for later events. Each reads "nil"
  // until it is set.
  void stSetHasUpdate(Value hasUpdate) { hasUpdate_ = hasUpdate; }
  const StValue& getHasUpdate() const { return hasUpdate_; }
  void stSetUpdateType(Value updateType) { updateType_ = updateType; }
  const StValue& getUpdateType() const { return updateType_; }
  void stSetUpdateEntry(Value updateEntry) { updateEntry_ = updateEntry; }
  const StValue& getUpdateEntry() const { return updateEntry_; }
  void stSetStartGameId(Value startGameId) { startGameId_ = startGameId; }
  const StValue& getStartGameId() const { return startGameId_; }

  /// Replaces what would break a label or a log line by "*".
  static std::string changeString(std::string_view text);
  static std::string getSceneName();
  static std::string getApnTypeName();
  static std::string getOperatorName();
  static std::string getDeviceInfo();
  static bool getWifi();
  static bool getDidLogin();
  static std::optional<bool> getIsGoodNet();

 private:
  std::vector<SdkMessage> sdkMsg_;
  StValue hasUpdate_;
  StValue updateType_;
  StValue updateEntry_;
  StValue startGameId_;
};

inline STManager* gXKSTMgr = nullptr;

}  // namespace sg
