#pragma once

#include <cstdint>
#include <map>

#include "app/models/game/GunData.h"
#include "app/models/user/SealedNumber.h"

namespace sg {

/// Keeps a sealed copy of each gun's level, so that an edit in memory can be undone. It only ever puts back
/// what was there: nothing that an honest player has is at stake.
class BoardGuard {
 public:
  void seal(const GunData& gun) { levels_[gun.id].seal(gun.level); }
  void forget(const GunData& gun) { levels_.erase(gun.id); }
  int sealedLevel(const GunData& gun) const;

  /// Undoes and reports the edits, and answers whether there were any.
  bool mend(const GunList& guns) const;

 private:
  std::map<int64_t, SealedNumber> levels_;
};

}  // namespace sg
