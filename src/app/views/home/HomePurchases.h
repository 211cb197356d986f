#pragma once

#include "app/models/game/GunData.h"
#include "app/uikit/alert/Offer.h"
#include "app/views/home/GunBuyer.h"
#include "app/views/home/HomePart.h"

namespace sg {

struct DiamondChange;

/// Buys guns for the buy button and for the gun shop, and seats them.
class HomePurchases final : public HomePart, public GunBuyer {
 public:
  explicit HomePurchases(HomeMainLayer& screen);

  void initEventListener() override;

  /// Takes a free gun of the level if one waits, and otherwise pays in gold.
  void buyFromButton(int level);

  void buyGunByGold(int level) override { buyGunByGold(level, Origin::kShop); }
  void buyGunByDiamond(int level) override;
  bool receiveFreeGun(int level) override { return receiveFreeGun(level, Origin::kShop); }

 private:
  enum class Origin { kBuyButton, kShop };

  void buyGunByGold(int level, Origin origin);
  bool receiveFreeGun(int level, Origin origin);
  void receiveGun(const GunPtr& gun, Origin origin);
  void offerRelief();
  void handleResponseChangeDiamond(const DiamondChange& change);

  /// The video that helps out with gold.
  Offer relief_;
};

}  // namespace sg
