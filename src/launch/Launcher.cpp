/*
 * Starts the launcher in a fixed order: the managers first, since later steps read the globals
 * they publish, then the search list, the hot update check and the first scene.
 */
#include "launch/Launcher.h"

#include <string>
#include <utility>

#include "launch/Boot.h"
#include "launch/LaunchMain.h"
#include "launch/utils/LaunchLog.h"

namespace sg::launch {

Launcher::Launcher(LauncherOptions options)
    : managers_(options.settings, options.native, options.platform),
      errorTrace_([](const std::string& report, const std::string&) {
        print_launch("{}", report);
        printConsole(report);
      }),
      main_(std::make_unique<LaunchMain>(std::move(options.onHandOver))) {
  initPath(options.platform);
  // Must come before start, which records the resource version settled here.
  checkViduvaVersion();
  main_->start();
}

Launcher::~Launcher() = default;

}  // namespace sg::launch
