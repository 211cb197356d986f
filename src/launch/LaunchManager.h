#pragma once

#include <memory>
#include <tuple>

#include "common/EventBus.h"
#include "engine/base/ScopedGlobal.h"
#include "engine/native/Platform.h"
#include "launch/configs/LaunchGlobals.h"

namespace sg {
class NativeCaller;
struct Settings;
}  // namespace sg

namespace sg::launch {

class LaunchAppMiddleManager;
class LaunchHttpManager;
class LaunchLog;
class LaunchOnlineParamManager;
class LaunchUserDefaultManager;
class STManager;
class UpdateManager;
class ViduvaLaunchManager;

/// Owns the launch globals, the launch bus and the launcher's managers, each of which it makes on first use.
/// All of them stay in use after the hand-over.
class LaunchManager {
 public:
  LaunchManager(const Settings& settings, NativeCaller& native, Platform platform);
  ~LaunchManager();

  const Settings& getSettings() const { return settings_; }

  LaunchAppMiddleManager& getAppMiddleManager();
  LaunchUserDefaultManager& getUserDefaultManager();
  LaunchOnlineParamManager& getOnlineParamManager();
  LaunchHttpManager& getHttpManager();
  STManager& getSTManager();
  UpdateManager& getUpdateManager();
  ViduvaLaunchManager& getViduvaManager();
  LaunchLog& getLog();

  /// Ends a manager; its getter then makes a fresh one.
  template <class Manager>
  void clearManager() {
    std::get<std::unique_ptr<Manager>>(managers_).reset();
  }

 private:
  template <class... Managers>
  using Slots = std::tuple<std::unique_ptr<Managers>...>;

  template <class Manager, class... Args>
  Manager& getManager(Args&&... args);

  const Settings& settings_;
  NativeCaller& native_;
  Platform platform_;

  LaunchGlobals globals_;
  EventBus bus_;
  ScopedGlobal<LaunchGlobals> publishedGlobals_;
  ScopedGlobal<EventBus> publishedBus_;
  ScopedGlobal<LaunchManager> published_;

  Slots<LaunchAppMiddleManager, LaunchUserDefaultManager, LaunchOnlineParamManager, LaunchHttpManager,
        STManager, UpdateManager, ViduvaLaunchManager, LaunchLog>
      managers_;
};

}  // namespace sg::launch

namespace sg {

inline launch::LaunchManager* gLaunchMgr = nullptr;

}  // namespace sg
