#pragma once

namespace sg {

/// Carries out the gun shop's purchases on the board, and tells the player when gold, diamonds or a seat are
/// lacking.
class GunBuyer {
 public:
  virtual void buyGunByGold(int level) = 0;
  /// Asks the server; the gun takes its seat with the reply.
  virtual void buyGunByDiamond(int level) = 0;
  /// Places one waiting free gun. False when no seat is free.
  virtual bool receiveFreeGun(int level) = 0;

 protected:
  ~GunBuyer() = default;
};

}  // namespace sg
