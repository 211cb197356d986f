/*
 * Turns the rows of "withdraw_opt" into one option for each tier, and moves an option to its next
 * row as cash-outs are reported. A request method names a message and the response method for its
 * reply; that method applies a good reply or calls `toastRefusal`, and sends an event in both
 * cases. Fetched progress and a receipt's `opt` both reach the options through `updCwdDatas`.
 * Receipts for an activity's amount go to the activity's own object and touch neither the balance
 * nor the options.
 */
#include "app/models/red/Cashout.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/red/RedManager.h"
#include "app/models/user/UserManager.h"

namespace sg {
namespace {

constexpr std::string_view kOptionTable = "withdraw_opt";

// `findRow` builds its keys with the same format, so the two must change together.
std::string rowKey(JsonView row) {
  return fmt::format("{}_{}_{}", row["group_tag"].text(), row["opt_id"].get(0), row["wd_total"].get(0));
}

/// The row that governs a tier's `wdTotal`th cash-out; absent when there is none.
JsonView findRow(std::string_view groupTag, int optId, int64_t wdTotal) {
  return Cashout::getRdRmbData(fmt::format("{}_{}_{}", groupTag, optId, wdTotal));
}

// A tier can have many rows, one for each group and cash-out. `seen` lets the first row of an
// `opt_id` through, whatever its group, so the options follow the order in which the tiers first
// appear in the table.
std::vector<CashoutOption> firstOptions(std::string_view groupTag) {
  std::vector<CashoutOption> options;
  std::set<int> seen;
  for (const JsonView row : gMgr->getConfigs(kOptionTable).items()) {
    const int optId = row["opt_id"].get(0);
    if (!seen.insert(optId).second) continue;

    JsonView first = findRow(groupTag, optId, 1);
    // A group without its own first row for the tier falls back on group "a". The option then
    // carries the tag "a", and `updCwdDatas` looks for its later rows in that group too. A tier
    // with neither row gets no option.
    if (!first.present()) first = findRow("a", optId, 1);
    if (first.present()) options.emplace_back().takeRow(first);
  }
  return options;
}

Json payeeFields(const AlipayData& payee) {
  return {{"ap_name", payee.name}, {"ap_account", payee.account}};
}

// `wd_type` goes out as a string of the enum's number, so renumbering `VuskWay` would change the
// request.
Json walletFields(VuskWay way) {
  const VuskDeviceInfo& device = gMgr->getUserManager().wallet().getVuskDeviceInfo();
  return {{"tk", device.tk}, {"tuid", device.tuid}, {"wd_type", std::to_string(static_cast<int>(way))}};
}

/// What the screens hear of a withdrawal's reply.
CashoutReply cashoutReply(const RequestBase& holder, int optId, WithdrawChannel channel) {
  return {holder.toReply<CashoutReceipt>(), optId, channel,
          holder.getResponseModel()["opt"].as<CashoutProgress>()};
}

Json withOption(Json fields, int optId) {
  fields["opt_id"] = optId;
  return fields;
}

}  // namespace

// Scans from the top and formats a key for each row it passes, so the first of two rows with the
// same key wins.
JsonView Cashout::getRdRmbData(std::string_view key) {
  for (const JsonView row : gMgr->getConfigs(kOptionTable).items()) {
    if (rowKey(row) == key) return row;
  }
  return {};
}

// An empty list counts as not built yet, so a call that finds no usable rows is tried again next
// time. The group tag is read at the build, and a later change of group leaves the options as they
// are.
std::vector<CashoutOption>& Cashout::getCwdDatas() {
  if (options_.empty()) options_ = firstOptions(gMgr->getUserManager().getGroupTag());
  return options_;
}

// The pointer leads into `options_`, so a change made through it shows in the list itself.
CashoutOption* Cashout::findOption(int optId) {
  std::vector<CashoutOption>& options = getCwdDatas();
  const auto found = std::ranges::find(options, optId, &CashoutOption::optId);
  return found == options.end() ? nullptr : &*found;
}

// `wdTotal` counts the cash-outs already made, so the row that governs the next one is a step
// further: with 2 made of tier 5 in group "a", the key is "a_5_3". The sum is widened first, so
// that the largest int does not overflow.
void Cashout::updCwdDatas(const std::vector<CashoutProgress>& list) {
  for (const auto& [optId, wdTotal] : list) {
    CashoutOption* option = findOption(optId);
    if (!option) continue;

    const JsonView next = findRow(option->groupTag, optId, int64_t{wdTotal} + 1);
    if (next.present()) {
      option->takeRow(next);
    } else {
      // Just the level limit changes; the amount and the other limits stay those of the last row
      // taken.
      option->levelLimit = CashoutOption::kUsedUp;
    }
    // This comes after both branches, because the once-only tier may well have no second row. A
    // count of 0 leaves the player's mark alone.
    if (optId == kOnceOptId && wdTotal > 0) gMgr->getUserManager().setOnceOpt(1);
  }
}

/// The cash-outs made of each option, and the Alipay account they went to.
struct Cashout::Progress {
  std::vector<CashoutProgress> opts;
  AlipayData payee;

  /// Nothing without the list.
  static std::optional<Progress> fromJson(JsonView json) {
    auto opts = json["opts"].as<std::vector<CashoutProgress>>();
    if (!opts) return std::nullopt;
    return Progress{.opts = std::move(*opts),
                    .payee = {.account = json["ap_account"].text(), .name = json["ap_name"].text()}};
  }
};

bool Cashout::requestRedPacketPullData() {
  return request<Progress>("FetchWithdrawData", Json::object(), &Cashout::responseRedPacketPullData);
}

// The options and the payee are updated before the event goes out, so that a listener reading them
// finds the new state.
void Cashout::responseRedPacketPullData(const Reply<Progress>& reply) {
  if (reply.ok()) {
    updCwdDatas(reply.data->opts);
    gMgr->getUserManager().setAlipayData(reply.data->payee);
  } else {
    toastRefusal("获取红包数据失败(code={})", reply.code);
  }
  sendMsg(kResponseRedPacketPullData, {.code = reply.code});
}

bool Cashout::requestRedPacketOrders() {
  return request<CashoutHistory>("FetchWithdrawOrders", Json::object(), &Cashout::responseRedPacketOrders);
}

// The history is not stored here, so the event carries the whole reply.
void Cashout::responseRedPacketOrders(const Reply<CashoutHistory>& reply) {
  if (!reply.ok()) toastRefusal("获取提现记录失败(code={})", reply.code);
  sendMsg(kResponseRedPacketOrders, reply);
}

bool Cashout::requestWxCashout(int optId) {
  return requestHolder("WxWithdraw", {{"opt_id", optId}}, &Cashout::responseWxCashout, optId);
}

// The message names no tier. `kWdActivityOptId` goes to the handler alone, where it steers the
// receipt to the day-numbered activity.
bool Cashout::requestActivityWxCashout() {
  return requestHolder("WxActivityWithdraw", Json::object(), &Cashout::responseWxCashout, kWdActivityOptId);
}

void Cashout::responseWxCashout(const RequestBase& holder, int optId) {
  const CashoutReply reply = cashoutReply(holder, optId, WithdrawChannel::kWeChatCode);
  if (reply.ok()) {
    takeReceipt(*reply.data, optId);
  } else {
    toastRefusal("微信提现失败(code={})", reply.code);
  }
  sendMsg(kResponseWxCashout, reply);
}

bool Cashout::requestAliCashout(const AlipayData& payee, int optId) {
  // The check goes by the message's name, so a second withdrawal for another tier or account is
  // held back as well.
  if (isInFlight("AliPayWithdraw")) return false;
  return requestHolder("AliPayWithdraw", withOption(payeeFields(payee), optId), &Cashout::responseAliCashout,
                       optId, payee);
}

bool Cashout::requestActivityAliCashout(const AlipayData& payee) {
  if (isInFlight("AliPayActivityWithdraw")) return false;
  return requestHolder("AliPayActivityWithdraw", payeeFields(payee), &Cashout::responseAliCashout,
                       kWdActivityOptId, payee);
}

void Cashout::responseAliCashout(const RequestBase& holder, int optId, const AlipayData& payee) {
  const CashoutReply reply = cashoutReply(holder, optId, WithdrawChannel::kAlipay);
  if (reply.ok()) {
    takeReceipt(*reply.data, optId);
    // The account is saved only after a success, so one from a failed attempt does not replace the
    // one on record.
    gMgr->getUserManager().setAlipayData(payee);
  } else {
    toastRefusal("支付宝提现失败(code={})", reply.code);
  }
  sendMsg(kResponseAliCashout, reply);
}

bool Cashout::requestVuskCashout(int optId, VuskWay way) {
  return requestHolder("VskWithdraw", withOption(walletFields(way), optId), &Cashout::responseVuskCashout,
                       optId);
}

// As the fields hold no `opt_id`, `kActivityOptId` is what tells the shared handler to credit the
// live activity and to pick `kResponseVuskCashout200`.
bool Cashout::requestVuskCashout200(VuskWay way) {
  return requestHolder("VskTaskFreeWithdraw", walletFields(way), &Cashout::responseVuskCashout,
                       kActivityOptId);
}

void Cashout::responseVuskCashout(const RequestBase& holder, int optId) {
  const CashoutReply reply = cashoutReply(holder, optId, WithdrawChannel::kVuskWallet);
  if (reply.ok()) {
    takeReceipt(*reply.data, optId);
  } else {
    toastRefusal("提现失败(code={})", reply.code);
  }
  sendMsg(optId == kActivityOptId ? kResponseVuskCashout200 : kResponseVuskCashout, reply);
}

// For the two activity options `wdTotal` is the activity's state, and the early returns keep such
// a receipt away from the balance and the tiers.
void Cashout::takeReceipt(const CashoutReceipt& receipt, int optId) {
  RedManager& red = gMgr->getRedManager();
  if (optId == kActivityOptId) return red.activity().setWumkSecondRdState(receipt.wdTotal);
  if (optId == kWdActivityOptId) return red.wdActivity().setCashoutState(receipt.wdTotal);

  gMgr->getUserManager().updUserProperty({.amount = receipt.amount});
  // Without an `opt` the tier stays on its current row until progress is next fetched.
  if (receipt.opt) updCwdDatas({*receipt.opt});
}

}  // namespace sg
