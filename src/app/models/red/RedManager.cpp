/*
 * Defines the registry's getter for the manager and reads the sign activity's length, with 0 as
 * its default.
 */
#include "app/models/red/RedManager.h"

#include "app/models/ManagerRegistry.h"

namespace sg {

RedManager& ManagerRegistry::getRedManager() {
  return getManager<RedManager>();
}

int64_t RedManager::getSignInsideTime() const {
  return gMgr->getSettingParam<int64_t>("sign_activity", "activity_reg_expire_sec", 0);
}

}  // namespace sg
