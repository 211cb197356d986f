#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sg::server {

/// A withdrawal. This server pays nobody, so its orders stay under review.
struct Order {
  enum class Type { kWeChatCode = 1, kTransfer = 2 };

  std::string id;
  Type type = Type::kTransfer;
  std::string code;
  int64_t amount = 0;
  int64_t time = 0;
  int status = 0;
  int statusCode = 0;

  void fields(auto field) {
    field("id", id);
    field("t", type);
    field("code", code);
    field("amount", amount);
    field("tp", time);
    field("status", status);
    field("status_code", statusCode);
  }
};

struct CashoutState {
  static constexpr std::string_view kName = "cashout";

  /// The withdrawals made so far, by option.
  std::map<int, int> totals;
  std::vector<Order> orders;
  std::string alipayAccount;
  std::string alipayName;

  void fields(auto field) {
    field("totals", totals);
    field("orders", orders);
    field("ap_account", alipayAccount);
    field("ap_name", alipayName);
  }
};

/// The no-threshold activity.
struct FreeTaskState {
  static constexpr std::string_view kName = "free_task";

  /// In fen, apart from the player's balance.
  int64_t amount = 0;
  /// The highest task claimed, by group.
  std::map<int, int> levels;
  int withdrawals = 0;

  void fields(auto field) {
    field("amount", amount);
    field("levels", levels);
    field("withdrawals", withdrawals);
  }
};

/// The older, day-numbered form of the no-threshold activity, paid out by the activity forms of the WeChat
/// and Alipay routes.
struct WdActivityState {
  static constexpr std::string_view kName = "wd_activity";

  /// In fen, apart from the player's balance and the live activity's.
  int64_t amount = 0;
  /// By group: bit `day - 1` is set once that day's task has been claimed.
  std::map<int, int64_t> claimed;
  int withdrawals = 0;

  void fields(auto field) {
    field("amount", amount);
    field("claimed", claimed);
    field("withdrawals", withdrawals);
  }
};

class Call;

/// When both forms of the no-threshold activity end: a fixed time after registration.
int64_t freeTaskEndTime(Call& call);

}  // namespace sg::server
