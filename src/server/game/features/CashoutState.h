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

}  // namespace sg::server
