#pragma once

#include <cstdint>
#include <vector>

#include "app/configs/RewardItem.h"
#include "app/models/game/GunData.h"
#include "app/network/Reply.h"
#include "app/network/Requester.h"

namespace sg {

class Board;
class BoardSaveFile;

/// How the claim of a red box ended.
struct RedBoxClaim {
  int code = 0;
  /// 0 when the box had left the board before.
  int seatId = 0;
  /// The money paid; empty unless the claim succeeded.
  std::vector<RewardItem> items{};

  bool ok() const { return code == NetCode::OK; }
};

inline constexpr Event<Reply<>> kResponseGotRdDpBox{"responseGotRdDpBox"};
inline constexpr Event<RedBoxClaim> kResponseRecRdDpBoxRw{"responseRecRdDpBoxRw"};

/// The airdrops that hold money. The server counts them: each is reported as it lands and claimed after a
/// video.
class RedBoxes : public Requester {
 public:
  RedBoxes(Board& board, BoardSaveFile& save) : board_(board), save_(save) {}

  /// Whether this airdrop becomes a red box; if so it is counted.
  bool isTriggerBox();
  /// Reports a box that is `kUnreported`; false for any other, and without a connection.
  bool requestGotRdDpBox(const GunPtr& gun);
  bool requestRecRdDpBoxRw(const GunPtr& gun);

  /// Takes the login's counts, and puts back the boxes that the board has lost.
  void setAirAmountData(JsonView airAmount);

 private:
  friend class GameManager;
  struct Payout;

  int bandLimit() const;
  GunPtr findBox(int64_t id) const;
  void placeOwnedBoxes(int level);
  /// The replies will never come; the boxes are reported again when their popups open.
  void didLoseConnection();
  void responseGotRdDpBox(const Reply<>& reply, int64_t id);
  void responseRecRdDpBoxRw(const Reply<Payout>& reply, int64_t id);

  Board& board_;
  BoardSaveFile& save_;
  /// As of the latest login.
  int ownedCount_ = 0;
  /// Once the server has refused a box, no more fall in this run.
  bool isRefused_ = false;
};

}  // namespace sg
