/*
 * Sets the order in which folders are searched and decides whether an installed hot update is
 * kept. The two relative folders go in first without the front flag; each later folder goes before
 * those already listed, so the last one added is searched first.
 */
#include "launch/Boot.h"

#include <initializer_list>
#include <string>

#include "engine/base/FileIo.h"
#include "engine/files/Files.h"
#include "launch/configs/LaunchGlobals.h"
#include "launch/models/viduva/ViduvaVersion.h"

namespace sg::launch {
namespace {

bool is64Bit(Platform platform) {
  return platform == Platform::Mac || (platform == Platform::Ios && sizeof(void*) == 8);
}

/// Each of the folders goes before everything that is listed already.
void addPaths(const std::string& root, std::initializer_list<const char*> folders) {
  for (const char* folder : folders) gFiles->addSearchPath(root + folder, /*front=*/true);
}

}  // namespace

void initPath(Platform platform) {
  const std::string package = gFiles->getPackagePath();
  const std::string hotUpdate = getViduvaDirectory();

  gFiles->addSearchPath("src/");
  gFiles->addSearchPath("res/");
  // The ogg folder ends up ahead of the mp3 one, because it is added after it.
  addPaths(package, {"res/audio/mp3/", "res/audio/ogg/"});
  addPaths(gFiles->getWritablePath(), {""});
  addPaths(hotUpdate, {"", "src/", "res/", "res/audio/mp3/", "res/audio/ogg/"});
  if (is64Bit(platform)) {
    for (const std::string& root : {package, hotUpdate}) addPaths(root, {"src/64bit/", "res/64bit/"});
  }
}

void checkViduvaVersion() {
  const auto installed = ViduvaVersion::read(getViduvaVersionPath());
  // An update whose version only equals the package's is removed too: with 5 in the package, an
  // installed 5 goes and a 6 stays.
  if (installed && installed->appVersion == kAppVersion && installed->resVersion > kPackageResVersion) {
    gLaunch->kResVersion = installed->resVersion;
  } else {
    removePath(getViduvaDirectory());
  }
}

}  // namespace sg::launch
