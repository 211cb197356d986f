/*
 * Answers the game's withdrawal requests by checking them against the withdraw_opt table and
 * recording an order; the code here pays nothing out. Balance withdrawals debit the player,
 * activity withdrawals draw on the activity's own amount, and both end in placeOrder. CashoutState
 * holds what they share: the running total per option, the payee and the orders, which the fetch
 * handlers read back. The route is a template argument, fixed when addWithdrawals registers each
 * name.
 */
#include <optional>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/GameCalendar.h"
#include "server/game/Handlers.h"
#include "server/game/features/CashoutState.h"
#include "server/game/features/InviteState.h"

namespace sg::server {
namespace {

constexpr int kNoSuchOption = 202;
constexpr int kTooFewVideos = 204;
constexpr int kLevelTooLow = 205;
constexpr int kTooFewSignIns = 207;
constexpr int kNoSuchRoute = 216;
constexpr int kTooFewInvitees = 319;
constexpr int kNotAttested = 715;

constexpr int kWeChat = 20000;
constexpr int kAlipay = 20001;
// Both ids have rows in withdraw_opt like other options, but withdrawBalance refuses them, so that
// they are reached only through withdrawActivityAmount.
constexpr int kActivityOption = 97;
constexpr int kWdActivityOption = 98;
/// In fen.
constexpr int64_t kMostWithoutAttestation = 100;
// Counted in bytes, not characters: at three bytes each in UTF-8, 21 Chinese characters fit and 22
// do not.
constexpr size_t kLongestPayeeField = 64;

enum class Route { kWeChatCode, kAlipayTransfer, kWallet };

struct InviteLimit {
  int total = 0;
  int level = 0;

  void fields(auto field) {
    field("child_total", total);
    field("level", level);
  }
};

// One row per option and repeat. A limit left at 0 asks nothing of a player whose own count is 0
// or more.
struct OptionRow {
  int id = 0;
  int number = 0;
  int64_t amount = 0;
  int level = 0;
  int videos = 0;
  int signIns = 0;
  InviteLimit invitees;

  // Pairs the table's keys with members, so a renamed key has to be changed here; invite_limit is
  // a nested object with its own pairs.
  void fields(auto field) {
    field("opt_id", id);
    field("wd_total", number);
    field("amount", amount);
    field("level_limit", level);
    field("ad_total_limit", videos);
    field("sign_total_limit", signIns);
    field("invite_limit", invitees);
  }
};

/// The row of an option's `number`th withdrawal.
std::optional<OptionRow> findOption(Call& call, int id, int number) {
  // An option with rows for withdrawals 1 and 2 yields nothing for the third, which is how the
  // table limits repeats.
  for (const OptionRow& row : call.rows<OptionRow>("withdraw_opt")) {
    if (row.id == id && row.number == number) return row;
  }
  return std::nullopt;
}

/// 0, or the code of the first condition that the player misses.
int missedCondition(Call& call, const OptionRow& option) {
  const Player& player = call.player();
  // The order of the checks decides which code a player sees who misses several conditions.
  if (player.amount < option.amount) return code::kCannotAfford;
  if (player.level < option.level) return kLevelTooLow;
  if (player.signTotal < option.signIns) return kTooFewSignIns;
  if (player.adTotal < option.videos) return kTooFewVideos;
  // Binds by position, so swapping InviteLimit's two members would still compile but exchange
  // their meaning here.
  const auto [invitees, level] = option.invitees;
  // Level 0 means no invitee condition, and testing it first skips the count.
  if (level > 0 && countInviteesByLevel(call)[level] < invitees) return kTooFewInvitees;
  // Exactly 100 fen passes without an idCard; 101 needs one.
  if (option.amount > kMostWithoutAttestation && player.idCard.empty()) return kNotAttested;
  return 0;
}

/// False when the request does not say where the money should go.
bool takeDestination(Call& call, Route route) {
  if (route == Route::kWeChatCode) return true;
  if (route == Route::kWallet) {
    const int way = call["wd_type"].get(0);
    return way == kWeChat || way == kAlipay;
  }

  // The payee goes into the state because fetchWithdrawData hands it back to the client.
  auto& cashout = call.state<CashoutState>();
  cashout.alipayAccount = call["ap_account"].text();
  cashout.alipayName = call["ap_name"].text();
  const auto fits = [](const std::string& text) {
    return !text.empty() && text.size() <= kLongestPayeeField;
  };
  return fits(cashout.alipayAccount) && fits(cashout.alipayName);
}

/// Records the order, and answers `reply` with the red-packet code if there is one.
Answer placeOrder(Call& call, Route route, int64_t fen, Json reply) {
  if (!takeDestination(call, route)) return refuse(kNoSuchRoute);

  auto& orders = call.state<CashoutState>().orders;
  // The last part is the order's place in the list, at least three digits wide: pid 42 with two
  // earlier orders gets the date followed by 42003. Removing orders would let an id repeat on the
  // same day.
  Order order{
      .id = fmt::format("{}{}{:03}", dateString(call.now(), "%Y%m%d"), call.player().pid, orders.size() + 1),
      .amount = fen,
      .time = call.now()};
  if (route == Route::kWeChatCode) {
    order.type = Order::Type::kWeChatCode;
    // Zero-padded to eight digits, so a draw of 1234 becomes HB00001234.
    order.code = fmt::format("HB{:08}", call.random().integer(0, 99'999'999));
    reply["ex_code"] = order.code;
  }
  orders.push_back(order);
  return reply;
}

template <Route route>
Answer withdrawBalance(Call& call) {
  const int id = call["opt_id"].get(0);
  const int number = ++call.state<CashoutState>().totals[id];
  const auto option = findOption(call, id, number);
  if (!option || id == kActivityOption || id == kWdActivityOption) return refuse(kNoSuchOption);
  if (const int refusal = missedCondition(call, *option)) return refuse(refusal);

  call.player().amount -= option->amount;
  return placeOrder(call, route, option->amount,
                    {{"amount", call.player().amount}, {"opt", {{"opt_id", id}, {"wd_total", number}}}});
}

/// What was earned in time may still be withdrawn after the activity's end. Each form of the activity
/// pays out its option's amount once.
template <Route route, class Activity, int optionId>
Answer withdrawActivityAmount(Call& call) {
  auto& activity = call.state<Activity>();
  // The row serves only for its amount; its level, video, sign-in and invitee limits are not
  // consulted.
  const auto cap = findOption(call, optionId, 1);
  if (!cap || activity.withdrawals > 0) return refuse(kNoSuchOption);
  // Measured against what the activity earned, not the player's balance, which stays untouched.
  // With 35 earned and a row of 30, the order is for 30.
  if (activity.amount < cap->amount) return refuse(code::kCannotAfford);

  return placeOrder(call, route, cap->amount, {{"wd_total", ++activity.withdrawals}});
}

Answer fetchWithdrawData(Call& call) {
  const auto& cashout = call.state<CashoutState>();
  Json options = Json::array();
  for (const auto& [id, total] : cashout.totals) options.push_back({{"opt_id", id}, {"wd_total", total}});
  return Json{{"opts", options}, {"ap_account", cashout.alipayAccount}, {"ap_name", cashout.alipayName}};
}

Answer fetchWithdrawOrders(Call& call) {
  return Json{{"orders", writeFields(call.state<CashoutState>().orders)}};
}

/// There is no platform to bind an account at, so both count as bound under the player's name.
Answer getVskWithdrawData(Call& call) {
  const std::string& name = call.player().name;
  return Json{{"pay_title", "提现申请会记入提现记录。本服务器仅供体验，不会实际打款。"},
              {"pay_method", {kWeChat, kAlipay}},
              {"is_bind_wx", 1},
              {"wx_nickname", name},
              {"is_bind_ali_pay", 1},
              {"alipay_nick_name", name}};
}

}  // namespace

void addWithdrawals(Handlers& handlers) {
  handlers.on("GetVskWithdrawData", getVskWithdrawData);
  handlers.on("FetchWithdrawData", fetchWithdrawData);
  handlers.on("FetchWithdrawOrders", fetchWithdrawOrders);

  handlers.on("WxWithdraw", withdrawBalance<Route::kWeChatCode>);
  handlers.on("AliPayWithdraw", withdrawBalance<Route::kAlipayTransfer>);
  handlers.on("VskWithdraw", withdrawBalance<Route::kWallet>);

  // Both names work on the same WdActivityState, so a withdrawal through one uses up the other as
  // well.
  handlers.on("WxActivityWithdraw",
              withdrawActivityAmount<Route::kWeChatCode, WdActivityState, kWdActivityOption>);
  handlers.on("AliPayActivityWithdraw",
              withdrawActivityAmount<Route::kAlipayTransfer, WdActivityState, kWdActivityOption>);
  handlers.on("VskTaskFreeWithdraw", withdrawActivityAmount<Route::kWallet, FreeTaskState, kActivityOption>);
}

}  // namespace sg::server
