#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/models/red/CashoutData.h"
#include "app/models/user/UserData.h"
#include "app/models/user/VuskWallet.h"
#include "app/network/Reply.h"
#include "app/network/Requester.h"

namespace sg {

/// The routes by which money leaves the game.
enum class WithdrawChannel {
  /// A red-packet code that the player redeems in WeChat.
  kWeChatCode,
  /// A transfer to the Alipay account named in the request.
  kAlipay,
  /// The WeChat or Alipay side of the account bound at the platform.
  kVuskWallet,
};

struct CashoutReply : Reply<CashoutReceipt> {
  /// The tier that was asked for; `kActivityOptId` or `kWdActivityOptId` for an activity's amount.
  int optId = 0;
  WithdrawChannel channel = WithdrawChannel::kVuskWallet;
  /// The tier that the reply's data name, whatever its code: a refusal may name one too.
  std::optional<CashoutProgress> named{};
};

inline constexpr Event<Reply<>> kResponseRedPacketPullData{"responseRedPacketPullData"};
inline constexpr Event<Reply<CashoutHistory>> kResponseRedPacketOrders{"responseRedPacketOrders"};
inline constexpr Event<CashoutReply> kResponseWxCashout{"responseWxCashout"};
inline constexpr Event<CashoutReply> kResponseAliCashout{"responseAliCashout"};
inline constexpr Event<CashoutReply> kResponseVuskCashout{"responseVuskCashout"};
inline constexpr Event<CashoutReply> kResponseVuskCashout200{"responseVuskCashout200"};

/// The cash-out tiers, how far the player has used each, and the routes by which money leaves the game: a
/// WeChat code, an Alipay transfer and the platform's wallet. Each route has a form for an activity's
/// amount: the wallet's withdraws the live activity's, the other two the day-numbered activity's.
class Cashout : public Requester {
 public:
  /// One option for each tier. The list is built on first use, and from then on changes in place.
  std::vector<CashoutOption>& getCwdDatas();
  /// Null for a tier that the table lacks.
  CashoutOption* findOption(int optId);
  void updCwdDatas(const std::vector<CashoutProgress>& list);
  /// The row of "withdraw_opt" under a key such as "a_99_1": group tag, tier and which cash-out it
  /// governs. Absent when there is none.
  static JsonView getRdRmbData(std::string_view key);
  /// The tiers that a cash-out page of its own would list. The game has none: its tiers are all in
  /// `getCwdDatas`.
  std::vector<CashoutOption> getTXConfigs() const { return {}; }

  bool requestRedPacketPullData();
  bool requestRedPacketOrders();

  bool requestWxCashout(int optId);
  /// False, and nothing sent, while the same Alipay withdrawal is out.
  bool requestAliCashout(const AlipayData& payee, int optId);
  bool requestVuskCashout(int optId, VuskWay way);

  bool requestActivityWxCashout();
  bool requestActivityAliCashout(const AlipayData& payee);
  bool requestVuskCashout200(VuskWay way);

 private:
  struct Progress;

  void takeReceipt(const CashoutReceipt& receipt, int optId);

  void responseRedPacketPullData(const Reply<Progress>& reply);
  void responseRedPacketOrders(const Reply<CashoutHistory>& reply);
  void responseWxCashout(const RequestBase& holder, int optId);
  void responseAliCashout(const RequestBase& holder, int optId, const AlipayData& payee);
  void responseVuskCashout(const RequestBase& holder, int optId);

  std::vector<CashoutOption> options_;
};

}  // namespace sg
