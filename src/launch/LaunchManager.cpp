/*
 * Creates each manager when its getter is first called and returns the same one until clearManager
 * empties its slot. The constructor publishes the globals, the bus and this object through global
 * pointers that launch code reads, so it must run before that code does.
 */
#include "launch/LaunchManager.h"

#include <utility>

#include "common/Settings.h"
#include "launch/bridge/LaunchAppMiddleManager.h"
#include "launch/models/st/STManager.h"
#include "launch/models/update/UpdateManager.h"
#include "launch/models/viduva/ViduvaLaunchManager.h"
#include "launch/network/LaunchHttpManager.h"
#include "launch/utils/LaunchLog.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/utils/LaunchOnlineParamManager.h"
#include "launch/utils/LaunchUserDefaultManager.h"

namespace sg::launch {

// Members are built in the order of their declaration, so the globals and the bus exist before
// they are published. On destruction the managers go first, while the globals and the bus still
// live.
LaunchManager::LaunchManager(const Settings& settings, NativeCaller& native, Platform platform)
    : settings_(settings),
      native_(native),
      platform_(platform),
      publishedGlobals_(gLaunch, globals_),
      publishedBus_(gLaunchBus, bus_),
      published_(gLaunchMgr, *this) {
  globals_.LaunchSrvHeader = settings.launchSrvHeader;
}

// Defined here because unique_ptr needs the complete manager types to delete them, and the header
// only declares them.
LaunchManager::~LaunchManager() = default;

template <class Manager, class... Args>
Manager& LaunchManager::getManager(Args&&... args) {
  // The slot is found by type, so a type may stand in the tuple only once. The arguments matter
  // only to the call that creates the manager.
  auto& manager = std::get<std::unique_ptr<Manager>>(managers_);
  if (!manager) manager = std::make_unique<Manager>(std::forward<Args>(args)...);
  return *manager;
}

LaunchAppMiddleManager& LaunchManager::getAppMiddleManager() {
  return getManager<LaunchAppMiddleManager>(settings_, native_, platform_);
}

LaunchUserDefaultManager& LaunchManager::getUserDefaultManager() {
  return getManager<LaunchUserDefaultManager>();
}

LaunchOnlineParamManager& LaunchManager::getOnlineParamManager() {
  return getManager<LaunchOnlineParamManager>();
}

LaunchHttpManager& LaunchManager::getHttpManager() {
  return getManager<LaunchHttpManager>();
}

STManager& LaunchManager::getSTManager() {
  return getManager<STManager>();
}

UpdateManager& LaunchManager::getUpdateManager() {
  return getManager<UpdateManager>();
}

ViduvaLaunchManager& LaunchManager::getViduvaManager() {
  return getManager<ViduvaLaunchManager>();
}

LaunchLog& LaunchManager::getLog() {
  // The path is worked out on every call, so asking for the log also creates the bridge if there
  // is none yet.
  return getManager<LaunchLog>(getAppMiddleManager().device_getUserDataSavePath());
}

}  // namespace sg::launch
