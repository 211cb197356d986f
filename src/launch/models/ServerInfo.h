#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Json.h"
#include "launch/utils/LaunchUtils.h"

namespace sg::launch {

/// What the server information says about hot updates for this package.
struct ViduvaOffer {
  /// 0 when none is on offer.
  int64_t resCode = 0;
  /// Resource versions up to this one must take the update.
  int64_t lastForceVer = 0;
  /// In megabytes. An update below it is small.
  double newSmallResLimit = 999;
  std::string newResFlistMd5 = "d41d8cd98f00b204e9800998ecf8427e";
};

/// The parameter server's "info.json".
struct ServerInfo {
  WeightMap loginServers;
  WeightMap logServers;
  WeightMap authServers;
  int64_t dataVerNum = 0;
  int64_t custVerNum = 0;
  ViduvaOffer viduva;

  /// Nothing unless it names a login server that can be chosen and the version of the game parameters.
  static std::optional<ServerInfo> read(JsonView json);
};

}  // namespace sg::launch
