/*
 * Reads table rows and server replies about cash-outs into plain structs. Counts and levels of a
 * reply fall back to 0, while an option keeps what it had for a column that its new row lacks.
 */
#include "app/models/red/CashoutData.h"

namespace sg {
namespace {

constexpr int kCodeOrderType = 1;

}  // namespace

InviteLimit InviteLimit::fromJson(JsonView json) {
  return {.childTotal = json["child_total"].get(0), .level = json["level"].get(0)};
}

// A level limit of 5 thus stays 5 if the next row has no `level_limit`.
void CashoutOption::takeRow(JsonView row) {
  row["group_tag"].readInto(groupTag);
  row["opt_id"].readInto(optId);
  row["wd_total"].readInto(wdTotal);
  row["amount"].readInto(amount);
  row["level_limit"].readInto(levelLimit);
  row["ad_total_limit"].readInto(adTotalLimit);
  row["sign_total_limit"].readInto(signTotalLimit);
  row["invite_limit"].readInto(inviteLimit);
}

CashoutProgress CashoutProgress::fromJson(JsonView json) {
  return {.optId = json["opt_id"].get(0), .wdTotal = json["wd_total"].get(0)};
}

CashoutReceipt CashoutReceipt::fromJson(JsonView json) {
  // `amount` stays optional, so that a receipt without a balance differs from one with a balance
  // of 0.
  return {.amount = json["amount"].as<int64_t>(),
          .opt = json["opt"].as<CashoutProgress>(),
          .wdTotal = json["wd_total"].get(0),
          .exCode = json["ex_code"].text()};
}

CashoutOrder CashoutOrder::fromJson(JsonView json) {
  // An order without `t` reads as 0 and so counts as a transfer.
  return {.id = json["id"].text(),
          .isCode = json["t"].get(0) == kCodeOrderType,
          .code = json["code"].text(),
          .amount = json["amount"].get<int64_t>(),
          .tp = json["tp"].get<int64_t>(),
          .status = json["status"].get<OrderStatus>(),
          .statusCode = json["status_code"].get(0)};
}

// An empty list still makes a valid history.
std::optional<CashoutHistory> CashoutHistory::fromJson(JsonView json) {
  auto orders = json["orders"].as<std::vector<CashoutOrder>>();
  return orders ? std::optional(CashoutHistory{.orders = std::move(*orders)}) : std::nullopt;
}

}  // namespace sg
