#include "app/utils/OnlineParamManager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/configs/BuildConfig.h"
#include "app/utils/AppBase.h"
#include "app/utils/LaunchSeam.h"
#include "app/utils/Log.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "common/Scrambling.h"
#include "common/Settings.h"
#include "common/log/Dump.h"
#include "engine/base/Calendar.h"
#include "engine/base/Strings.h"
#include "engine/native/Platform.h"
#include "engine/net/Network.h"
#include "launch/configs/LaunchGlobals.h"

namespace sg {
namespace {

constexpr int kHideRedPacketsSwitch = 1;
constexpr int kErrorTextSwitch = 3;

constexpr int kBothMustMatch = 2;
constexpr int kReviewMode = 1;
constexpr int kEveryChannel = 9999;
constexpr std::string_view kEveryVersion = "9.99.99";

/// Asked of the package as the default, to tell a missing key from an empty value.
constexpr char kNoValue[] = "null";

constexpr int kDownloaded = 200;
constexpr int kUnreadable = 201;
constexpr int kNotDownloaded = 202;

constexpr StoreKey<int64_t> kCachedVerNum{"verNum"};
constexpr StoreKey<Json> kCachedParams{"params"};
constexpr StoreKey<std::string> kCachedSrvPath{"srvPath"};

/// What the self-check pretends.
constexpr int kSampleChannel = 1;
constexpr int64_t kSampleVerNum = 1;

template <class Range, class Value>
bool contains(const Range& range, const Value& value) {
  return std::find(range.begin(), range.end(), value) != range.end();
}

bool boolWithString(std::string_view text) {
  return text == "true" || text == "True" || text == "TRUE" || text == "t" || text == "T" || text == "1";
}

std::optional<std::string> getTestValue(std::string_view key) {
  const Json overrides = getValue(kDebugOlineParamConfig);
  const JsonView value = JsonView(overrides)[key];
  return value.present() ? std::optional(tostring(value)) : std::nullopt;
}

}  // namespace

OnlineParamManager::OnlineParamManager()
    : channelId_(gAppMiddleMgr->device_getChannelId()),
      appVersion_(gAppMiddleMgr->device_getVersion()),
      cache_(stateFile(kOnlineConfigFileName)) {
  for (const launch::OnOffRow& entry : AppToLaunch::getOnlineParams()) {
    onlineParamDict_[entry.id] = getParamResult(entry);
  }
  if (!cache_.isNew()) dump(cache_.table(), "LocalData:");
}

std::optional<bool> OnlineParamManager::getOnlineParam(int id) const {
  const auto entry = onlineParamDict_.find(id);
  return entry == onlineParamDict_.end() ? std::nullopt : std::optional(entry->second);
}

bool OnlineParamManager::isRdOpen() const {
  return !getOnlineParam(kHideRedPacketsSwitch).value_or(false);
}

bool OnlineParamManager::isErrLogOpen() const {
  return getOnlineParam(kErrorTextSwitch).value_or(false);
}

std::string OnlineParamManager::getNormalValue(const TextParam& param) {
  const bool isServiceCall = param.key == kConfigServiceCall.key;
  return lookUp(param.key).value_or(isServiceCall ? gLaunchMgr->getSettings().serviceCall
                                                  : std::string(param.fallback));
}

bool OnlineParamManager::getBoolValue(const BoolParam& param) {
  const auto text = lookUp(param.key);
  return text ? boolWithString(*text) : param.fallback;
}

bool OnlineParamManager::getBoolValueWithVersionCode(const BoolParam& param) {
  // Review mode is the operator's alone; the package's configuration can't turn it on.
  if (param.key == kConfigShenHeOpen.key) return switches_.shenhe == kReviewMode;
  return getBoolValue(param);
}

std::optional<std::string> OnlineParamManager::lookUp(std::string_view key) {
  if (!kIsRelease && getValue(kDebugOlineParamOpen)) return getTestValue(key);

  auto known = packageValues_.find(key);
  if (known == packageValues_.end()) {
    known = packageValues_.emplace(key, gAppMiddleMgr->config_getStringForKey(key, kNoValue)).first;
  }
  return known->second == kNoValue ? std::nullopt : std::optional(known->second);
}

std::optional<bool> OnlineParamManager::getBoolValueWithCity(const BoolParam& /*param*/) const {
  return std::nullopt;
}

std::optional<bool> OnlineParamManager::getBoolValueWithProvince(const BoolParam& /*param*/) const {
  return std::nullopt;
}

const std::string& OnlineParamManager::getOSPlatformType() {
  if (!osPlatformType_) {
    const Platform platform = gAppMiddleMgr->getTargetPlatform();
    osPlatformType_ = platform == Platform::Android || platform == Platform::Windows ? "1" : "2";
  }
  return *osPlatformType_;
}

PlayTimeLimit OnlineParamManager::getPlayTimeLimit() const {
  const int64_t now = XKTime::GetCurrentTime();
  const int64_t zone = localUtcOffset(now);
  if (const auto& hours = playRules_.pHourLimit) {
    const int hour = toCalendarTime(now, zone).hour;
    if (hour < hours->from || hour > hours->to) return PlayTimeLimit::kOutsideHours;
  }
  if (const auto& limit = playRules_.pTimeLimit) {
    const bool isHoliday = contains(playRules_.holidays, formatTime(now, zone, "%m-%d"));
    if (app->updatePlayTime() > (isHoliday ? limit->holiday : limit->normalDay))
      return PlayTimeLimit::kPlayedTooLong;
  }
  return PlayTimeLimit::kNone;
}

bool OnlineParamManager::requestOnlineConfig(int64_t verNum) {
  download_ = gNetwork->send(
      {.url = fmt::format("{}/data/GameConfigs{}.json", gLaunch->LaunchParamHttpUrl(), verNum),
       .headers = {{"Content-type", "application/x-www-form-urlencoded"}}},
      [this, verNum](const HttpResponse& response) { responseOnlineConfig(response, verNum); });
  return true;
}

void OnlineParamManager::responseOnlineConfig(const HttpResponse& response, int64_t verNum) {
  if (!response.isSuccess()) {
    printInfo("Error:statusCode {} {}", response.status, response.error);
    sendMsg(kResponseOnlineConfig, {kNotDownloaded});
    return;
  }
  Json params = parseJson(decodeByteData(response.body, gLaunchMgr->getSettings().descrambleKey));
  if (params.is_object()) {
    params.emplace("time", 0);
    saveParams(verNum, params);
  }
  sendMsg(kResponseOnlineConfig, {params.is_object() ? kDownloaded : kUnreadable});
}

void OnlineParamManager::saveParams(int64_t verNum, const Json& params) {
  cache_.setValueForKey(kCachedVerNum, verNum);
  cache_.setValueForKey(kCachedParams, params);
  cache_.setValueForKey(kCachedSrvPath, gLaunch->LaunchSrvPath);
  packageValues_.clear();
}

bool OnlineParamManager::getParamResult(const launch::OnOffRow& entry) const {
  return getParamResult(entry, channelId_, appVersion_);
}

bool OnlineParamManager::getParamResult(const launch::OnOffRow& entry, int channel,
                                        const std::string& version) {
  const bool channelMatches = checkChannel(entry.channels, channel);
  const bool versionMatches = checkVersion(entry.vers, version);
  return entry.type == kBothMustMatch ? channelMatches && versionMatches : channelMatches || versionMatches;
}

bool OnlineParamManager::checkChannel(const std::vector<int>& channels, int channel) {
  return contains(channels, kEveryChannel) || contains(channels, channel);
}

bool OnlineParamManager::checkVersion(const std::vector<std::string>& versions, std::string_view version) {
  return contains(versions, kEveryVersion) || contains(versions, version);
}

std::optional<Json> OnlineParamManager::getLuaTable(std::optional<std::string_view> text) {
  return text ? readTableLiteral(*text) : std::nullopt;
}

bool OnlineParamManager::isContainValue(std::string_view list, std::string_view code) {
  if (list.empty() || list == "-1") return false;
  if (list == "0") return true;
  const std::vector<std::string> codes = split(list, ",");
  return codes.front() == "-1" ? !contains(codes, code) : contains(codes, code);
}

bool OnlineParamManager::checkArea(const std::vector<std::string>& places, std::string_view area) {
  return std::ranges::any_of(places, [area](const std::string& place) {
    return place == "全国" || area.find(place) != std::string_view::npos;
  });
}

std::vector<ParamCheck> OnlineParamManager::test() {
  const int deviceChannel = std::exchange(channelId_, kSampleChannel);
  saveParams(kSampleVerNum, parseJson(fmt::format(R"([
      {{"id": 1, "type": 2, "channels": [{0}], "vers": ["{1}"]}},
      {{"id": 2, "type": 2, "channels": [9999], "vers": ["0.0.0"]}},
      {{"id": 3, "type": 1, "channels": [9999], "vers": ["0.0.0"]}},
      {{"id": 4, "type": 1, "channels": ["{0}"], "vers": []}},
      {{"id": 5, "type": 2, "channels": [{2}], "vers": ["9.99.99"]}}])",
                                                  kSampleChannel, appVersion_, kSampleChannel + 1)));

  std::vector<ParamCheck> checks;
  const auto check = [&checks](std::string lookup, bool answer, bool expected) {
    checks.push_back({std::move(lookup), answer == expected});
  };
  // The switches as saved, each read back from the cache.
  constexpr bool kSampleMatches[] = {true, false, true, false, false};
  const Json saved = cache_.getValueForKey(kCachedParams);
  const std::vector<JsonView> sample = JsonView(saved).items();
  for (size_t row = 0; row < std::size(kSampleMatches); ++row) {
    const bool matches = row < sample.size() && getParamResult(launch::OnOffRow::fromJson(sample[row]));
    check(fmt::format("switch {}", row + 1), matches, kSampleMatches[row]);
  }
  check("boolWithString TRUE", boolWithString("TRUE"), true);
  check("boolWithString yes", boolWithString("yes"), false);
  check("isContainValue -1,20501,20502 20501", isContainValue("-1,20501,20502", "20501"), false);
  check("isContainValue -1,20501,20502 20503", isContainValue("-1,20501,20502", "20503"), true);
  check("isContainValue 20501,20502 20502", isContainValue("20501,20502", "20502"), true);
  check("shenHeOpen", getBoolValueWithVersionCode(kConfigShenHeOpen), false);
  // What a package that names no activity answers.
  check("authorizeName", getNormalValue(kConfigAuthorizeName) == kConfigAuthorizeName.fallback, true);

  for (const ParamCheck& result : checks) printInfo("test {}: {}", result.lookup, result.isExpected);
  channelId_ = deviceChannel;
  return checks;
}

}  // namespace sg
