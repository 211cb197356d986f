#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"

namespace sg {

/// The tier that a player may use only once.
inline constexpr int kOnceOptId = 99;
/// The option whose amount is the cap of the no-threshold activity.
inline constexpr int kActivityOptId = 97;
/// The option whose amount the day-numbered form of the activity pays out.
inline constexpr int kWdActivityOptId = 98;

/// So many invitees must have reached this level. Either being 0 lifts the condition.
struct InviteLimit {
  int childTotal = 0;
  int level = 0;

  static InviteLimit fromJson(JsonView json);
};

/// What the next cash-out of a tier pays and demands, after a row of the table "withdraw_opt".
struct CashoutOption {
  static constexpr int kUsedUp = -1;

  std::string groupTag;
  int optId = 0;
  /// Which cash-out of this tier is next, from 1.
  int wdTotal = 0;
  /// In fen.
  int64_t amount = 0;
  /// `kUsedUp` when the tier has no cash-out left.
  int levelLimit = 0;
  int adTotalLimit = 0;
  int signTotalLimit = 0;
  InviteLimit inviteLimit;

  bool isUsedUp() const { return levelLimit == kUsedUp; }
  /// The columns that the row lacks keep their values.
  void takeRow(JsonView row);
};

/// How many cash-outs have been made with a tier.
struct CashoutProgress {
  int optId = 0;
  int wdTotal = 0;

  static CashoutProgress fromJson(JsonView json);
};

/// The server's word on a withdrawal.
struct CashoutReceipt {
  /// The new balance; a withdrawal of the activity's amount has none.
  std::optional<int64_t> amount;
  std::optional<CashoutProgress> opt;
  /// The activity's cash-out state.
  int wdTotal = 0;
  /// The red-packet code, on the WeChat route.
  std::string exCode;

  static CashoutReceipt fromJson(JsonView json);
};

/// Any other value means that the order is under review.
enum class OrderStatus { kSucceeded = 1, kFailed = 2, kRefused = 3 };

/// One entry of the withdrawal history.
struct CashoutOrder {
  std::string id;
  /// A red-packet code to redeem in WeChat, rather than a transfer.
  bool isCode = false;
  std::string code;
  int64_t amount = 0;
  int64_t tp = 0;
  OrderStatus status{};
  /// 0 and 200 mean that there is nothing to report.
  int statusCode = 0;

  static CashoutOrder fromJson(JsonView json);
};

struct CashoutHistory {
  std::vector<CashoutOrder> orders;

  /// Nothing without the list.
  static std::optional<CashoutHistory> fromJson(JsonView json);
};

}  // namespace sg
