#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/red/CashoutData.h"
#include "app/models/user/UserData.h"
#include "app/models/user/VuskWallet.h"
#include "app/network/Reply.h"
#include "app/network/Requester.h"

namespace sg {

inline constexpr Event<Reply<>> kResponseRedPacketPullData{"responseRedPacketPullData"};
inline constexpr Event<Reply<CashoutHistory>> kResponseRedPacketOrders{"responseRedPacketOrders"};
inline constexpr Event<Reply<CashoutReceipt>> kResponseWxCashout{"responseWxCashout"};
inline constexpr Event<Reply<CashoutReceipt>> kResponseAliCashout{"responseAliCashout"};
inline constexpr Event<Reply<CashoutReceipt>> kResponseVuskCashout{"responseVuskCashout"};
inline constexpr Event<Reply<CashoutReceipt>> kResponseVuskCashout200{"responseVuskCashout200"};

/// The cash-out tiers, how far the player has used each, and the routes by which money leaves the game: a
/// WeChat code, an Alipay transfer and the platform's wallet. Each route has a form for the activity's
/// amount.
class Cashout : public Requester {
 public:
  /// One option for each tier. The list is built on first use, and from then on changes in place.
  const std::vector<CashoutOption>& getCwdDatas() { return options(); }
  /// Null for a tier that the table lacks.
  const CashoutOption* findOption(int optId) { return option(optId); }
  void updCwdDatas(const std::vector<CashoutProgress>& list);

  bool requestRedPacketPullData();
  bool requestRedPacketOrders();

  bool requestWxCashout(int optId);
  bool requestAliCashout(const AlipayData& payee, int optId);
  bool requestVuskCashout(int optId, VuskWay way);

  bool requestActivityWxCashout();
  bool requestActivityAliCashout(const AlipayData& payee);
  bool requestVuskCashout200(VuskWay way);

 private:
  enum class Source { kBalance, kActivity };
  using Receipt = Reply<CashoutReceipt>;

  std::vector<CashoutOption>& options();
  CashoutOption* option(int optId);
  void takeReceipt(const CashoutReceipt& receipt, Source source);

  void responseRedPacketPullData(const Reply<Json>& reply);
  void responseRedPacketOrders(const Reply<CashoutHistory>& reply);
  void responseWxCashout(const Receipt& reply, Source source);
  void responseAliCashout(const Receipt& reply, Source source, const AlipayData& payee);
  void responseVuskCashout(const Receipt& reply, Source source);

  std::optional<std::vector<CashoutOption>> options_;
};

}  // namespace sg
