#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/models/ManagerBase.h"
#include "app/models/sign/SignData.h"
#include "app/network/Reply.h"
#include "common/store/StoreKey.h"

namespace sg {

inline constexpr Event<Reply<SignPrize>> kResponseGetSignDrawAward{"responseGetSignDrawAward"};
inline constexpr Event<Reply<SignActReward>> kResponseRecSignActReward{"responseRecSignActReward"};
/// The list of claims, which the login could not read, has been read again.
inline constexpr Event<> kEventSignDataRead{"event_sign_data_read"};

// These two count for the day.
inline constexpr StoreKey<bool> kTodayDrawed{"kTodayDrawed"};
inline constexpr StoreKey<bool> kSignAlertShowed{"kSignAlertShowed"};
/// Where the wheel's pointer rests between draws.
inline constexpr StoreKey<double> kLastDrawAngle{"kLastDrawAngle"};

/// The daily sign-in: one turn of the wheel a day and, in a player's first days, rewards for the number of
/// days signed. The server chooses and pays every prize.
class SignManager : public ManagerBase {
 public:
  /// Takes the `sign` part of "FetchData". A list of claims that cannot be read leaves every reward that is
  /// due unsure, rather than claimable.
  void setSignData(JsonView sign);
  /// Takes the `sign` part of the login's data read again, if the login's list of claims could not be read.
  void retakeSignData(JsonView sign);
  /// Whether the claims are known.
  bool isClaimListRead() const { return recDatas_.has_value(); }
  /// Reads the login's data again for the claims.
  void requestSignData();

  bool requestGetSignDrawAward();
  bool requestRecSignActReward(int total);

  /// The player's sectors: the highest tier first, each tier by index.
  const std::vector<SignSector>& getSignDrawConfigs();
  /// The player's cumulative rewards, the earliest first.
  const std::vector<SignActRow>& getSignActRwDatas();
  int64_t getSignActEndTime() const;
  bool isSignActRunning() const;
  bool isTodayDrawed() const;
  /// The number of days signed in all.
  int getSignCount() const;

  /// Today's draw, and the cumulative rewards that wait.
  int getSignUnreadNum();
  /// A line that tempts a new player with the first cumulative reward.
  std::optional<std::string> getSignBubble();

  /// Whether the popup has been open in this run.
  bool getSignAlertShowed() const { return signAlertShowed_; }
  void setSignAlertShowed(bool showed) { signAlertShowed_ = showed; }

  const SignInfo& getSignInfo();
  void setSignInfo(std::optional<SignInfo> info) { signInfo_ = std::move(info); }
  void setSignState(int day, int state);
  void clearLocalData();

 private:
  void updSignActDatas();
  void responseGetSignDrawAward(const Reply<SignPrize>& reply);
  void responseRecSignActReward(const Reply<SignActReward>& reply, int total);

  int signTotal_ = 0;
  /// The totals whose rewards are claimed; nothing when the server's list could not be read.
  std::optional<std::set<int>> recDatas_ = std::set<int>{};
  // Made at their first use, when the player's group is known.
  std::optional<std::vector<SignSector>> signConfigs_;
  std::optional<std::vector<SignActRow>> signActConfigs_;

  std::optional<SignInfo> signInfo_;
  bool signAlertShowed_ = false;
};

}  // namespace sg
