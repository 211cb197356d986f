#pragma once

#include "app/models/game/GunData.h"
#include "app/views/home/HomePart.h"

namespace sg {

/// Shows the boxes that fall onto the seats. The board decides when one falls and what it holds.
class HomeAirdrops : public HomePart {
 public:
  using HomePart::HomePart;

  void initEventListener() override;

  /// Empties the seat of a red box that has been paid out.
  void didGunDataRdBoxGotRw(int seatId);

 private:
  void dropAndLandEgg(const GunPtr& gun);
};

}  // namespace sg
