#pragma once

#include <cstdint>
#include <optional>

#include "app/models/game/GunData.h"
#include "common/EventBus.h"
#include "engine/base/Scheduler.h"

namespace sg {

class Board;
class GunCatalog;
class RedBoxes;

inline constexpr Event<> kEventStartLandEggTimer{"event_start_landegg_timer"};
/// A box has taken a seat: it is landing, or a red box.
inline constexpr Event<GunPtr> kEventLandGun{"event_land_gun"};

struct DropGunInfo {
  int level = 1;
  /// In seconds.
  int delay = 0;
};

/// The boxes that fall onto free seats by themselves, one after another, up to a limit each day.
class Airdrops {
 public:
  Airdrops(const GunCatalog& catalog, Board& board, RedBoxes& redBoxes);

  /// Starts the wait for the next box afresh, if one is due, a seat is free and the tutorial is over.
  void startLandEggHandle();
  void stopLandEggHandle() { timer_.cancel(); }
  /// When the latest wait ends; 0 before the first.
  int64_t getDropEndTime() const { return dropEndTime_; }

  /// Draws a level; absent when no airdrop is due.
  std::optional<DropGunInfo> getDropGunInfo() const;
  /// Lands a box, unless a video is playing, and answers whether more may follow.
  bool checkAndLandEgg();

 private:
  const GunCatalog& catalog_;
  Board& board_;
  RedBoxes& redBoxes_;
  Timer timer_;
  int64_t dropEndTime_ = 0;
};

}  // namespace sg
