#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/models/ManagerBase.h"
#include "app/models/login/Authorizer.h"
#include "app/network/Reply.h"
#include "app/network/SendResult.h"
#include "engine/base/Json.h"
#include "engine/base/Scheduler.h"
#include "engine/net/Http.h"

namespace sg {

struct AuthGrant {
  std::string playerUrl;

  static AuthGrant fromJson(JsonView json) { return {json["playerURL"].text()}; }
};

inline constexpr Event<Reply<AuthGrant>> kResponseAuth{"responseAuth"};
inline constexpr Event<Reply<>> kResponseSwitch{"responseSwitch"};
/// Comes after every manager has been handed its part.
inline constexpr Event<Reply<>> kResponseFetchData{"responseFetchData"};
inline constexpr Event<Reply<>> kResponseReconnect{"responseReconnect"};
inline constexpr Event<> EVENT_RECONNECT_TIMEOUT{"reconnectTimeout"};

/// Owns the session with the game server: it logs in through "Auth", "Switch" and "FetchData", re-attaches a
/// lost connection, and is the one place that says whether the player is logged in.
class LoginManager : public ManagerBase {
 public:
  /// How many automatic reconnections a loss may start.
  static constexpr int kReconnectAllowance = 2;

  LoginManager();

  Authorizer& authorizer() { return authorizer_; }

  /// Starts a fresh login on a fresh socket.
  bool connectGateServer();
  SendResult requestAuth();
  bool requestSwitch();
  bool requestFetchData();
  /// Logs in again over the open socket.
  SendResult loginAgain(bool force = false);
  /// Called by the login scene once it has accepted the chain's outcome.
  void didLoginSuccess();
  /// Logs out without a close event, so no reconnection follows.
  void closeConnect();

  /// One automatic reconnection. A refusal without a reason means that it is too soon for another.
  SendResult autoLoginAgain();
  /// Sets count and allowance to 0, and cancels the time-out.
  void initReconnect();
  int getReconnectCount() const { return reconnectCount_; }
  int getMaxReconnectCount() const { return maxReconnectCount_; }
  void setMaxReconnectCount(int count) { maxReconnectCount_ = count; }

  /// Stays true while a lost socket is being re-attached.
  bool getIsLogin() const { return isLogin_; }
  void setIsLogin(bool isLogin);
  bool getIsLogining() const { return isLogining_; }
  /// Whether any login has completed in this run.
  bool isSwitchSuccess() const { return isSwitchSuccess_; }
  bool getConnectEntrying() const { return isInFlight("Auth"); }
  const std::string& getPlayerUrl() const { return playerUrl_; }
  int64_t getLastLaunchTime() const { return lastLaunchTime_; }

  /// Asks the parameter server why logins fail. If it says, its notice replaces the network-error popup.
  bool requestUpdNotice();

  /// Forgets what the device remembers about the previous player.
  static void clearUserCache();

  static std::optional<int64_t> getRegisterTime();
  /// 1 on the day of registration, and when that is unknown.
  static int64_t getRegisterDay();
  static int64_t getDaysOfRegisterAfter() { return getRegisterDay(); }
  static bool isFirstDayOfRegister();

 private:
  void didDisconnectedHttp() override { isLogin_ = isLogining_ = false; }

  bool openGate();
  void responseAuth(const Reply<AuthGrant>& reply);
  void responseSwitch(const Reply<>& reply);
  void responseFetchData(const Reply<Json>& reply);
  void requestReconnect();
  void responseReconnect(const Reply<>& reply);
  static void responseUpdNotice(const std::string& text);

  Authorizer authorizer_;
  bool isLogin_ = false;
  bool isLogining_ = false;
  bool isSwitchSuccess_ = false;
  /// The login's data have been asked for again, after a reply that could not be read.
  bool hasAskedDataAgain_ = false;
  int maxReconnectCount_ = 0;
  int reconnectCount_ = 0;
  std::string playerUrl_;
  int64_t lastLaunchTime_;

  Timer timeoutHandle_;
  Timer delayConnectHandle_;
  DelayedCalls followUps_;
  HttpCall noticeCall_;
};

}  // namespace sg
