#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/network/Reply.h"
#include "app/network/Requester.h"
#include "app/utils/MsgManager.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "engine/base/Json.h"
#include "engine/base/Scheduler.h"

namespace sg {

/// The two sides of the platform's wallet.
enum class VuskWay { kVuskAuthWX = 20000, kVuskAuthZFB = 20001 };

struct VuskBindInfo {
  bool isBindWx = false;
  std::string wxNickname;
  bool isBindAliPay = false;
  std::string alipayNickname;
  std::vector<VuskWay> payMethod;

  static VuskBindInfo fromJson(JsonView json);
  Json toJson() const;
};

/// What the platform's binding dialogue reports. `str` is the account's nickname, or the failure's text.
struct VuskBindResult {
  int code = 0;
  std::optional<VuskWay> way;
  std::string str;
  std::string error;

  bool ok() const { return code == NetCode::OK; }
};

struct VuskDeviceInfo {
  std::string tuid;
  std::string tk;
};

inline constexpr Event<Reply<>> kResponseVuskCashInfo{"responseVuskCashInfo"};
inline constexpr Event<VuskBindResult> kResponseVuskBindInfo{"responseVuskBindInfo"};

/// The player's cash-out accounts at the platform: which ways it offers and which are bound.
class VuskWallet : public MsgListener, public Requester {
 public:
  VuskWallet();

  /// Without `force`, asks only while `getVuskInfoBoolRequest` is false. True when it asked.
  bool requestVuskCashInfo(bool force = false);
  /// Whether the server has answered in this run, or is about to.
  bool getVuskInfoBoolRequest() const;
  bool hasCashInfo() const { return hasCashInfo_; }
  /// True while "responseVuskCashInfo" answers the refresh that follows a binding, which no screen asked for.
  bool isAnsweringRefresh() const { return isAnsweringRefresh_; }

  const VuskBindInfo& getVuskBindInfo() const { return bindInfo_; }
  bool getVuskBoolSupportPayMethod(VuskWay way) const;
  const std::string& getVuskDescInfo() const { return description_; }
  const VuskDeviceInfo& getVuskDeviceInfo();

 private:
  void responseVuskCashInfo(const Reply<Json>& reply);
  void announceCashInfo(const Reply<Json>& reply);
  void handleCashBindFinish(const CashBindResult& event);

  VuskBindInfo bindInfo_;
  bool hasCashInfo_ = false;
  bool isRefreshing_ = false;
  bool isAnsweringRefresh_ = false;
  std::string description_ = "提现到账需要1-3个工作日。";
  std::optional<VuskDeviceInfo> deviceInfo_;
  Timer refresh_;
};

}  // namespace sg
