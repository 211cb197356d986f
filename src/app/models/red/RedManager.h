#pragma once

#include <cstdint>

#include "app/models/ManagerBase.h"
#include "app/models/red/Cashout.h"
#include "app/models/red/RdBox.h"
#include "app/models/red/RdCornucopia.h"
#include "app/models/red/RdDraw.h"
#include "app/models/red/RedRewards.h"
#include "app/models/red/WdActivity.h"
#include "app/models/red/WumkActivity.h"

namespace sg {

/// The red-packet money: the ways to earn it and to cash it out. The balance itself is in the player's
/// record, and only ever takes the totals that the server sends.
class RedManager : public ManagerBase {
 public:
  RedRewards& rewards() { return rewards_; }
  RdBox& box() { return box_; }
  RdDraw& wheel() { return wheel_; }
  RdCornucopia& cornucopia() { return cornucopia_; }
  Cashout& cashout() { return cashout_; }
  WumkActivity& activity() { return activity_; }
  /// The older, day-numbered form of the activity, which no screen shows.
  WdActivity& wdActivity() { return wdActivity_; }

  /// How long after registration the sign activity lasts, in seconds.
  int64_t getSignInsideTime() const;

 private:
  RedRewards rewards_;
  RdBox box_;
  RdDraw wheel_;
  RdCornucopia cornucopia_;
  Cashout cashout_;
  WumkActivity activity_{cashout_};
  WdActivity wdActivity_{cashout_, activity_};
};

}  // namespace sg
