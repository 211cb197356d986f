#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/UmengConfig.h"
#include "common/EventBus.h"
#include "common/store/KeyValueStore.h"
#include "engine/net/Http.h"

namespace sg {

namespace launch {
struct OnOffRow;
}

/// While this is on, a debug build answers every parameter from `kDebugOlineParamConfig` or its default.
inline constexpr StoreKey<bool> kDebugOlineParamOpen{"debugOlineParamOpen"};
inline constexpr StoreKey<Json> kDebugOlineParamConfig{"debugOlineParamConfig"};

struct OnlineConfigResult {
  int code = 0;
};

inline constexpr Event<OnlineConfigResult> kResponseOnlineConfig{"responseOnlineConfig"};

/// The rules against too much play. No source fills them yet, so nobody is limited.
struct PlayRules {
  struct Hours {
    int from;
    int to;
  };
  struct DailySeconds {
    int64_t normalDay;
    int64_t holiday;
  };

  std::optional<int> attestLevel;
  std::optional<int> tlimitLevel;
  std::optional<Hours> pHourLimit;
  std::optional<DailySeconds> pTimeLimit;
  /// As "10-01".
  std::vector<std::string> holidays;
};

enum class PlayTimeLimit { kNone = 0, kOutsideHours = 3, kPlayedTooLong = 4 };

/// One lookup of the self-check and whether it gave what it should.
struct ParamCheck {
  std::string lookup;
  bool isExpected = false;
};

/// Switches that the operator could set for the whole game. No source sets them yet, so each is absent.
struct OperatorSwitches {
  /// 1 is review mode.
  std::optional<int> shenhe;
  std::optional<bool> adOpen;
  std::optional<bool> sdkOpen;
  std::optional<bool> guideOpen;
  std::optional<bool> netErrorLogOpen;
};

/// The switches and values that the operator can change without a new version of the game.
class OnlineParamManager {
 public:
  OnlineParamManager();

  /// Whether that switch of the customisation data applies to this channel and version; absent without one.
  std::optional<bool> getOnlineParam(int id) const;
  /// Whether the red-packet features show.
  bool isRdOpen() const;
  /// Whether error reports may carry their text.
  bool isErrLogOpen() const;

  // The debug override, else the package's configuration, else the default.
  std::string getNormalValue(const TextParam& param);
  bool getBoolValue(const BoolParam& param);
  /// The same, except that the package can't turn review mode on.
  bool getBoolValueWithVersionCode(const BoolParam& param);

  /// Switches by the player's city or province, which no source gives yet: always absent.
  std::optional<bool> getBoolValueWithCity(const BoolParam& param) const;
  std::optional<bool> getBoolValueWithProvince(const BoolParam& param) const;

  std::optional<bool> isAdOpen() const { return switches_.adOpen; }
  std::optional<bool> isSdkOpen() const { return switches_.sdkOpen; }
  std::optional<bool> isStartGuideOpen() const { return switches_.guideOpen; }
  std::optional<bool> isNetErrorLogOpen() const { return switches_.netErrorLogOpen; }

  /// "1" on Android and Windows, "2" elsewhere.
  const std::string& getOSPlatformType();

  std::optional<int> getAttestLevel() const { return playRules_.attestLevel; }
  std::optional<int> getTLimitLevel() const { return playRules_.tlimitLevel; }
  PlayTimeLimit getPlayTimeLimit() const;

  /// Downloads that version of the game parameters into the cache, and announces `kResponseOnlineConfig`.
  /// Answers true as the request leaves.
  bool requestOnlineConfig(int64_t verNum);
  void saveParams(int64_t verNum, const Json& params);

  /// On this device's channel and version.
  bool getParamResult(const launch::OnOffRow& entry) const;
  static bool getParamResult(const launch::OnOffRow& entry, int channel, const std::string& version);
  /// Whether the list holds the channel, or 9999 for every channel.
  static bool checkChannel(const std::vector<int>& channels, int channel);
  /// Whether the list holds the version, or "9.99.99" for every version.
  static bool checkVersion(const std::vector<std::string>& versions, std::string_view version);
  /// The table that a text holding a table literal describes, as `saveLuaConfigFile` writes it.
  static std::optional<Json> getLuaTable(std::optional<std::string_view> text);
  /// `list` names version codes between commas. "0" is all of them, and a first "-1" all but those after it.
  static bool isContainValue(std::string_view list, std::string_view code);
  /// Whether one of the places is the whole country or part of `area`.
  static bool checkArea(const std::vector<std::string>& places, std::string_view area);

  /// A self-check that nothing calls: on channel 1 it saves a sample table of switches, which stays in the
  /// cache, and logs whether each of twelve lookups gives what it should. The channel is then this device's
  /// again.
  std::vector<ParamCheck> test();

 private:
  std::optional<std::string> lookUp(std::string_view key);
  void responseOnlineConfig(const HttpResponse& response, int64_t verNum);

  int channelId_ = 0;
  std::string appVersion_;
  std::map<int, bool> onlineParamDict_;
  std::map<std::string, std::string, std::less<>> packageValues_;
  PlayRules playRules_;
  OperatorSwitches switches_;
  std::optional<std::string> osPlatformType_;
  KeyValueStore cache_;
  HttpCall download_;
};

inline OnlineParamManager* gOnlineParamMgr = nullptr;
inline OnlineParamManager* const& gParamsManager = gOnlineParamMgr;

}  // namespace sg
