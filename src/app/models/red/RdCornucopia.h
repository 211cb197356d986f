#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/configs/AdPositionIdConfig.h"
#include "app/configs/RewardItem.h"
#include "app/network/Reply.h"
#include "app/network/Requester.h"

namespace sg {

/// A row of the table "cornucopia": what one of the day's videos pays, in fen.
struct RdMoreRung {
  int times = 0;
  int64_t rdvalue = 0;

  static RdMoreRung fromJson(JsonView json);
};

struct RdMorePrize {
  /// The video that paid it.
  PositionId position = kAdPosMoreaw;
  std::vector<RewardItem> items;
};

inline constexpr Event<Reply<>> kResponseGetRdCornucopiaData{"responseGetRdCornucopiaData"};
inline constexpr Event<Reply<RdMorePrize>> kResponseRecRdCornucopiaRw{"responseRecRdCornucopiaRw"};

/// The cornucopia: ten videos a day, each paying more than the one before, with a wait after each that grows
/// too. The server keeps the count and pays; this keeps what it last said.
class RdCornucopia : public Requester {
 public:
  static constexpr int kDailyViews = 10;

  /// The rungs, from the first video of the day on.
  const std::vector<RdMoreRung>& getRdMoreConfigs();
  /// The views left today.
  int getRdMoreAdCount() const { return adCount_; }
  /// The end of the wait after the last view.
  int64_t getRdMoreAdCdtime() const { return cdTime_; }
  bool getRdMoreCanSeeAd() const;

  bool requestGetRdCornucopiaData();
  bool requestRecRdCornucopiaRw();

 private:
  void takeStanding(JsonView data);
  void responseGetRdCornucopiaData(const Reply<Json>& reply);
  void responseRecRdCornucopiaRw(const Reply<Json>& reply);

  int adCount_ = kDailyViews;
  int64_t cdTime_ = 0;
  std::optional<std::vector<RdMoreRung>> rungs_;
};

}  // namespace sg
