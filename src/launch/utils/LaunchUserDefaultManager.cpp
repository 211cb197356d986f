#include "launch/utils/LaunchUserDefaultManager.h"

#include "common/Settings.h"
#include "launch/LaunchManager.h"
#include "launch/bridge/LaunchAppMiddleManager.h"
#include "launch/utils/LaunchLog.h"

namespace sg::launch {

LaunchUserDefaultManager::LaunchUserDefaultManager()
    : KeyValueStore(
          {.path =
               gLaunchMgr->getAppMiddleManager().device_getUserDataSavePath() + kLaunchUserDefaultFileName,
           .cipherKey = gLaunchMgr->getSettings().saveKey,
           .secretKey = gLaunchMgr->getSettings().saveSecret,
           // As the application's files, plain on the Windows desktop.
           .isEnciphered = gLaunchMgr->getAppMiddleManager().getTargetPlatform() != Platform::Windows}) {
  if (isNew()) return;
  // The debug panel's server switch counts for the run in which it is made; only the developer's switch
  // starts the next run on it.
  if (kIsDebug) gLaunch->LaunchSrvPath = getValueForKey(kLaunchSrvPath, gLaunch->LaunchSrvPath);
  gLaunch->LaunchLogHttpUrl = getValueForKey(kLaunchLogHttpUrl, gLaunch->LaunchLogHttpUrl);
  dump_launch(table(), "LocalData:");
}

}  // namespace sg::launch
