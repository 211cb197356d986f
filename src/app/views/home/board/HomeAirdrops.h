#pragma once

#include "app/models/game/GunData.h"
#include "app/views/home/HomePart.h"
#include "engine/base/Scheduler.h"

namespace sg {

class Label;

/// Shows the boxes that fall onto the seats. The board decides when one falls and what it holds.
class HomeAirdrops : public HomePart {
 public:
  explicit HomeAirdrops(HomeMainLayer& screen);

  void initEventListener() override;
  void stop() override { countdown_.cancel(); }

  /// Empties the seat of a red box that has been paid out.
  void didGunDataRdBoxGotRw(int seatId);

 private:
  void dropAndLandEgg(const GunPtr& gun);
  /// Counts down to the next landing, once a second, on a label that this screen keeps hidden.
  void startDropRemainTime();

  Label* dropRemainTime_;
  Timer countdown_;
};

}  // namespace sg
