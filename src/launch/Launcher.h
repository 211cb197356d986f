#pragma once

#include <functional>
#include <memory>

#include "common/log/ErrorTrace.h"
#include "engine/native/Platform.h"
#include "launch/LaunchManager.h"

namespace sg::launch {

class LaunchMain;

struct LauncherOptions {
  /// Both must outlive the launcher. `settings.launchSrvHeader` names the resource server.
  const Settings& settings;
  NativeCaller& native;
  Platform platform = Platform::Linux;
  /// Starts the application. Called once, from a frame, when the launch is through.
  std::function<void()> onHandOver;
};

/// Everything from the first frame to the hand-over. It needs a living engine, shows the logo as it is made,
/// and must outlive the application, which goes on using `gLaunch` and `gLaunchMgr`.
class Launcher {
 public:
  explicit Launcher(LauncherOptions options);
  ~Launcher();

  const LaunchMain& getLaunchMain() const { return *main_; }

 private:
  LaunchManager managers_;
  /// Before the application starts and after it ends, an error that escapes is written to the launcher's log
  /// and the console.
  ErrorTrace errorTrace_;
  std::unique_ptr<LaunchMain> main_;
};

}  // namespace sg::launch
