#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/models/ManagerBase.h"
#include "app/models/sign/LocalSign.h"
#include "app/network/Reply.h"
#include "common/store/StoreKey.h"

namespace sg {

/// The reply to "signIn2".
struct LocalDrawReply {
  std::optional<int64_t> diamond;
  std::optional<int64_t> rDiamond;
  std::optional<double> addRd;
  std::optional<double> chgValue;
  int signDay = 0;

  static LocalDrawReply fromJson(JsonView json);
};

/// What the draw's event carries: the reply's code and, on success, the sector and its prize.
struct LocalDrawResult {
  int code = 0;
  SignDraw data;
};

/// What the claim of a day's reward carries.
struct LocalSignAward {
  int code = 0;
  std::vector<RewardItem> items;
  int day = 0;
};

inline constexpr Event<LocalDrawResult> kResponseLocalSignDraw{"responseGetSignDrawAward"};
inline constexpr Event<Reply<SignInfo>> kResponseSignInfo{"responseSignInfo"};
inline constexpr Event<LocalSignAward> kResponseSignAward{"responseSignAward"};

/// Set at the first draw ever.
inline constexpr StoreKey<bool> kFirstDrawFlag{"kFirstDrawFlag"};

/// The sign-in kept on the device: it draws the wheel itself and pays the days of the streak in gold. The
/// registry runs the server's sign-in instead; this one stays for the builds that play without it.
class LocalSignManager : public ManagerBase {
 public:
  void init() override;
  void initPublishListener() override {}

  /// Draws by the weights of the player's register day.
  SignDraw getDrawResult() const;
  bool requestGetSignDrawAward();
  void signDrawSuccess(int signDay);

  const SignInfo& getSignInfo();
  void setSignState(int day, int state) { sign_.setSignState(day, state); }
  std::optional<int> getSignState(int day) const { return sign_.getSignState(day); }
  double getSignAward(int day) const;

  /// Answers at once, with the record as it is.
  void requestSignInfo();
  /// False, with a toast, for a day that is missing or not above 0; answered at once otherwise.
  bool requestGetSignAward(std::optional<int> day, double count);

  int getSignUnreadNum() const;
  const std::vector<SignDrawRow>& getSignDrawConfigs() const { return sign_.getSignDrawConfigs(); }
  bool getSignAlertShowed() const { return signAlertShowed_; }
  void setSignAlertShowed(bool showed) { signAlertShowed_ = showed; }
  bool isDidGetSignInfo() const { return isDidGetSignInfo_; }
  void clearLocalData();

  /// Reads the wheel of the player's group letter.
  void resetConfigs(char group);

 protected:
  void initConfig() override;
  void didChangeDay() override { isDidGetSignInfo_ = false; }
  void didDisconnectedSocket() override { isDidGetSignInfo_ = false; }
  void didDisconnectedHttp() override { isDidGetSignInfo_ = false; }

 private:
  void responseGetSignDrawAward(const Reply<LocalDrawReply>& reply, int pos);
  void responseSignInfo(const Reply<SignInfo>& reply);
  void responseSignAward(const LocalSignAward& award);
  void save() const;

  LocalSign sign_{{}, {}};
  std::optional<int64_t> diamond_;
  std::optional<int64_t> rDiamond_;
  bool isDidGetSignInfo_ = false;
  bool signAlertShowed_ = false;
};

}  // namespace sg
