#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "app/configs/RewardItem.h"
#include "app/network/Reply.h"
#include "app/network/Requester.h"

namespace sg {

/// What the server has paid, in fen.
struct RedPayout {
  /// The new balance.
  std::optional<int64_t> amount;
  int64_t addAmount = 0;

  static RedPayout fromJson(JsonView json);
  /// Hands the new balance to the player's record.
  void takeBalance() const;
  std::vector<RewardItem> items() const;
};

inline constexpr Event<Reply<RedPayout>> kResponseRecStageReward{"responseRecStageReward"};
inline constexpr Event<Reply<RedPayout>> kResponseRecLevelReward{"responseRecLevelReward"};
inline constexpr Event<Reply<RedPayout>> kResponseRecvRegRw{"responseRecvRegRw"};
/// A boss's packet. Bosses pay through their stage's packet, so this one is granted without asking.
inline constexpr Event<Reply<>> kResponseRecFightBossAward{"responseRecFightBossAward"};

/// Claims the red packets that a video has opened. Each request is false without a connection.
class RedRewards : public Requester {
 public:
  bool requestRecStageReward(int stageId);
  bool requestRecLevelReward(int level);
  /// The new player's packet.
  bool requestRegisterRw();
  /// Sends nothing: the boss's packet is paid by its stage's claim, so the reply is a success at once.
  void requestFightBossAwardRw(int stageId);
  /// The daily task box has no packet of its own; this only says what the box held.
  void requestRecRdTaskAwardRw(std::string_view text);

 private:
  void responseRecStageReward(const Reply<RedPayout>& reply);
  void responseRecLevelReward(const Reply<RedPayout>& reply);
  void responseRecvRegRw(const Reply<RedPayout>& reply);
};

}  // namespace sg
