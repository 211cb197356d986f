#include "launch/Launcher.h"

#include <utility>

#include "launch/Boot.h"
#include "launch/LaunchMain.h"

namespace sg::launch {

Launcher::Launcher(LauncherOptions options)
    : managers_(options.settings, options.native, options.platform),
      main_(std::make_unique<LaunchMain>(std::move(options.onHandOver))) {
  initPath(options.platform);
  checkViduvaVersion();
  main_->start();
}

Launcher::~Launcher() = default;

}  // namespace sg::launch
