#pragma once

#include <optional>
#include <vector>

#include "app/configs/RewardItem.h"
#include "app/models/red/RdStock.h"
#include "app/network/Reply.h"
#include "app/network/Requester.h"

namespace sg {

/// A row of the table "luck_draw": one sector of the wheel, whose prize is its first reward.
struct RdDrawRow {
  /// From 1 to 8.
  int index = 0;
  std::vector<RewardItem> rewardList;

  static RdDrawRow fromJson(JsonView json);
};

struct RdDrawPrize {
  /// The sector won.
  int index = 0;
  std::vector<RewardItem> items;
};

inline constexpr Event<Reply<>> kResponseGetRdDrawData{"responseGetRdDrawData"};
inline constexpr Event<Reply<RdDrawPrize>> kResponseRecRdDrawRw{"responseRecRdDrawRw"};

/// The lucky wheel: for a video the server picks a sector and pays it.
class RdDraw : public Requester {
 public:
  RdDrawData& getRdDrawData() { return data_; }
  /// Takes the login's `luck_draw`.
  void setRdDrawData(JsonView part);
  /// The sectors of the player's group, as it was on first use.
  const std::vector<RdDrawRow>& getRdDrawConfig();
  int getRdDrawUnreadNum() const { return 0; }

  bool requestGetRdDrawData();
  bool requestRecRdDrawRw();

 private:
  void responseGetRdDrawData(const Reply<Json>& reply);
  void responseRecRdDrawRw(const Reply<Json>& reply);

  RdDrawData data_;
  std::optional<std::vector<RdDrawRow>> rows_;
};

}  // namespace sg
