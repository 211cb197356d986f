#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"

// The rows of the customisation data, which the parameter server keeps for groups of channels.
namespace sg::launch {

/// A reward shown for updating.
struct UpdateAward {
  static constexpr int kGold = 1;
  static constexpr int kDiamonds = 2;

  int id = 0;
  std::string count;

  static UpdateAward fromJson(JsonView json);
};

/// A row of `upd_config`: the offer of a new package.
struct UpdateOffer {
  /// Installed versions below `minVer` must update, those below `maxVer` may.
  std::string minVer;
  std::string maxVer;
  std::optional<std::string> newVer;
  std::string newUrl;
  std::string newInfo;
  std::string newAppMd5;
  double newAppSize = 0;
  std::optional<std::vector<UpdateAward>> newAppAward;
  std::optional<std::string> newAppBanner;
  std::optional<std::string> newAppContent;

  static UpdateOffer fromJson(JsonView json);
};

/// One of our own advertisements. Its files lie under the static resources' address.
struct OwnAd {
  std::optional<std::string> pic;
  /// Only phones play it.
  std::optional<std::string> video;
  /// Seconds until the reward, where no video plays.
  int time = 5;
  std::string url;
  /// A video to fetch ahead for a later advertisement.
  std::optional<std::string> nxtVideo;

  static OwnAd fromJson(JsonView json);
};

/// A row of `sdk_config`: the advertising network of a channel.
struct SdkConfig {
  std::string id;
  /// 9 is our own advertisement, 99 a reward without one, any other a native network.
  std::optional<int> sdkId;
  std::string videoId;
  int taskId = 0;
  /// Seconds from one watched advertisement to the next.
  int64_t coolTime = 0;
  std::vector<OwnAd> appDatas;

  static SdkConfig fromJson(JsonView json);
};

/// A row of `onoff_config`: a switch that is on for some channels and versions.
struct OnOffRow {
  int id = 0;
  /// With 2 both the channel and the version must match; otherwise either will do.
  int type = 0;
  /// Only numbers: a channel written as text matches none.
  std::vector<int> channels;
  std::vector<std::string> vers;

  static OnOffRow fromJson(JsonView json);
};

}  // namespace sg::launch
