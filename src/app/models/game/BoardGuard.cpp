/*
 * Compares live gun levels with their sealed copies and puts the sealed ones back, with one report
 * per pass however many differ.
 */
#include "app/models/game/BoardGuard.h"

#include "app/models/st/STManager.h"

namespace sg {

int BoardGuard::sealedLevel(const GunData& gun) const {
  const auto sealed = levels_.find(gun.id);
  // A gun without a seal counts as unedited.
  return sealed == levels_.end() ? gun.level : static_cast<int>(sealed->second.value());
}

bool BoardGuard::mend(const GunList& guns) const {
  bool wasEdited = false;
  for (const GunPtr& gun : guns) {
    const int level = sealedLevel(*gun);
    wasEdited |= gun->level != level;
    gun->level = level;
  }
  if (wasEdited) gXKSTMgr->stLETamperGuard("gun");
  return wasEdited;
}

}  // namespace sg
