#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/configs/AdPositionIdConfig.h"
#include "app/configs/RewardItem.h"
#include "app/network/Requester.h"
#include "engine/base/Scheduler.h"

namespace sg {

/// A row of "air_box": one thing that a supply box may hold.
struct AirBoxRow {
  std::string groupTag{};
  /// The row applies from this box of the day on.
  int gteTotal = 0;
  std::vector<RewardItem> rewardList{};

  static AirBoxRow fromJson(JsonView json);
};

using AirBoxRows = std::vector<AirBoxRow>;

struct AirBoxReward {
  int code = 0;
  /// Paid already; empty unless the claim succeeded.
  std::vector<RewardItem> items{};

  bool ok() const { return code == NetCode::OK; }
};

/// A supply box has been released.
inline constexpr Event<> kEventOnlineReward{"event_online_reward"};
inline constexpr Event<AirBoxReward> kResponseAirBoxReward{"responseAirBoxReward"};

/// Releases a supply box after a stretch of play, so many times a day. What it holds is the server's draw.
class OnlineReward : public Requester {
 public:
  OnlineReward();

  /// Does nothing while the timer runs or a box waits.
  void startOnlineSchedule();
  /// Drops the waiting box and counts afresh, unless the day's boxes are used up.
  void restartOnlineSchedule();
  /// A waiting box stays.
  void stopOnlineSchedule();

  /// What the waiting box may hold; absent when none waits.
  const std::optional<AirBoxRows>& getOnlineReward() const { return onlineReward_; }
  void setOnlineReward(std::optional<AirBoxRows> rows) { onlineReward_ = std::move(rows); }
  AirBoxRows createOnlineRewards() const;
  /// The boxes still to come today; 0 for any position but `kAdPosOnlineReward`.
  int getRemainCountById(PositionId position) const;

  bool requestAirBoxReward();

 private:
  struct Payout;

  void tick();
  AirBoxRows rowsOfGroup(const std::string& groupTag) const;
  void responseAirBoxReward(const Reply<Payout>& reply);

  AirBoxRows onlineRws_;
  int dailyLimit_;
  int secondsToRelease_;
  int onlineTime_ = 0;
  Timer onlineHandle_;
  std::optional<AirBoxRows> onlineReward_;
};

}  // namespace sg
