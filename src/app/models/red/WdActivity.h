#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "app/models/red/CashoutData.h"
#include "app/network/Reply.h"
#include "app/network/Requester.h"
#include "engine/base/Json.h"

namespace sg {

class Cashout;
class WumkActivity;

/// What a task of the day-numbered activity counts.
enum class WdGroup { kRedPackets = 1, kVideos = 2, kSignIns = 5, kGunLevel = 6, kInvitees = 9 };

/// A row of the table "withdraw_activity_task": a task that opens on a day after registration.
struct WdActivityTask {
  int id = 0;
  WdGroup group{};
  /// From 1, the day of registration.
  int day = 0;
  /// The progress needed; invitee tasks count `childTotal` friends who reached level `matchTotal`.
  std::optional<int> total;
  std::optional<int> childTotal;
  int matchTotal = 0;

  int needed() const { return total.value_or(childTotal.value_or(0)); }
  static WdActivityTask fromJson(JsonView json);
};

/// Bit `day - 1` of `dayByte` is set once that day's task of the group has been claimed.
struct WdClaimBits {
  WdGroup group{};
  int64_t dayByte = 0;

  bool isClaimed(int day) const { return day >= 1 && day <= 63 && (dayByte >> (day - 1) & 1) != 0; }
  static WdClaimBits fromJson(JsonView json);
};

/// The server's count of one kind of progress.
struct WdTotal {
  WdGroup group{};
  int total = 0;

  static WdTotal fromJson(JsonView json);
};

struct WdActivityInfo {
  /// In fen.
  std::optional<int64_t> amount;
  std::vector<WdClaimBits> trlist;
  std::vector<WdTotal> selftotal;
  std::optional<int> wdTotal;

  /// Nothing unless the reply carries both lists.
  static std::optional<WdActivityInfo> fromJson(JsonView json);
};

struct WdActivityAward {
  std::optional<int64_t> amount;
  int64_t addActAmount = 0;
  std::optional<WdClaimBits> claimed;

  static WdActivityAward fromJson(JsonView json);
};

enum class WdTaskState { kNotYet = 0, kClaimable = 1, kClaimed = 2 };

inline constexpr Event<Reply<WdActivityInfo>> kResponseFetchWumkInfo{"responseFetchWumkInfo"};
inline constexpr Event<Reply<WdActivityAward>> kResponseFetchWumkAward{"responseFetchWumkAward"};

/// The older form of the no-threshold activity, kept beside the live one: each task opens on a day counted
/// from registration and adds to an amount of its own, which goes out by the activity forms of the WeChat
/// and Alipay routes. It shares the live activity's end time.
class WdActivity : public Requester {
 public:
  WdActivity(Cashout& cashout, const WumkActivity& clock);

  /// The player's rows, read on first use.
  const std::vector<WdActivityTask>& getTasks();
  /// The highest day that any task opens on.
  int getMaxDay();

  /// True once a fetch has been answered.
  bool hasData() const { return amount_.has_value(); }
  int64_t getAmount() const { return amount_.value_or(0); }
  /// Above 0 once the amount has been withdrawn.
  int getCashoutState() const { return cashoutState_.value_or(0); }
  void setCashoutState(int state) { cashoutState_ = state; }
  /// The server's count of that kind of progress, at its last answer; 0 before.
  int getSelfTotal(WdGroup group) const;
  /// Option 98; null when the table lacks it.
  const CashoutOption* getCashoutOption() const;

  WdTaskState getTaskState(const WdActivityTask& task) const;
  int getProgress(const WdActivityTask& task) const;
  /// The tasks that can be claimed now; of one day only when `day` is given.
  int getClaimableNum(std::optional<int> day = std::nullopt);

  /// Only while the activity runs; false otherwise or without a connection.
  bool requestFetchWumkInfo();
  bool requestFetchWumkAward(WdGroup group, int day);

 private:
  void responseFetchWumkInfo(const Reply<WdActivityInfo>& reply);
  void responseFetchWumkAward(const Reply<WdActivityAward>& reply);

  Cashout& cashout_;
  const WumkActivity& clock_;
  std::optional<std::vector<WdActivityTask>> tasks_;
  int maxDay_ = 0;
  std::optional<int64_t> amount_;
  std::map<WdGroup, int64_t> claimBits_;
  std::map<WdGroup, int> totals_;
  std::optional<int> cashoutState_;
};

}  // namespace sg
