/*
 * Sets up the two saved stores, one for lasting settings and one for the values of a day. Both
 * take their file options from `stateFile`, so the launch and platform managers must exist before
 * either is built. The day store keeps one time stamp for all its values, and its reads and
 * changes compare that stamp with the clock of `XKTime`.
 */
#include "app/utils/UserDefaults.h"

#include <cstdint>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/configs/BuildConfig.h"
#include "app/utils/Log.h"
#include "app/utils/XKTime.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "common/Settings.h"
#include "engine/native/Platform.h"
#include "engine/scene/Engine.h"
#include "launch/LaunchManager.h"

namespace sg {
namespace {

/// A moment of the day to which the per-day values belong.
constexpr StoreKey<int64_t> kLastTime{"lastTime"};

}  // namespace

GameStateOptions stateFile(std::string_view fileName) {
  const Settings& settings = gLaunchMgr->getSettings();
  // The name is appended as it is, so the folder path has to end in its separator.
  return {.path = gAppMiddleMgr->device_getUserDataSavePath() + std::string(fileName),
          .cipherKey = settings.saveKey,
          .secretKey = settings.saveSecret,
          .isEnciphered = gAppMiddleMgr->getTargetPlatform() != Platform::Windows,
          .log = [](std::string_view line) { print_app(line); }};
}

UserDefaultManager::UserDefaultManager() : KeyValueStore(stateFile(kUserDefaultFileName)) {
  if (isNew()) {
    initLocalData();
    return;
  }
  if (auto url = findValueForKey(kPayBaseUrl)) PayBaseUrl = std::move(*url);
  applyMuteStatus();
  if (!kIsRelease) gEngine->setDisplayStats(getValueForKey(kIsShowFPS));
  keepTable(kTutorialIds);
  keepTable(kGuideProgress);
  dump(table(), "LocalData:");
}

template <class T>
void UserDefaultManager::keepTable(StoreKey<T> key) {
  // Read as raw JSON, because what is stored may not fit `T`. Anything but an object or a list, or
  // nothing at all, gives way to the default.
  const auto stored = findValueForKey(StoreKey<Json>{key.name});
  if (!stored || !(stored->is_object() || stored->is_array())) {
    setValueWithoutSave(key, key.defaultValue());
  }
}

void UserDefaultManager::initLocalData() {
  const auto storeDefaults = [this](auto... keys) { (setValueForKey(keys, keys.defaultValue()), ...); };
  storeDefaults(kPid, kPassword, kToken, kSex, kUserProperty);
  storeDefaults(kSoundState, kBgMusicState, kVibrationState, kClickDiscard, kChatState, kIsShowFPS);
  storeDefaults(kTutorialIds, kIsGuideFinish, kIsAllGuideFinish, kGuideProgress);
  setValueForKey(kNickname, gAppMiddleMgr->device_getDeviceName());
}

void UserDefaultManager::applyMuteStatus() {
  const MuteStatus status = gAppMiddleMgr->app_getMuteStatus();
  // Any other status leaves the sound settings as they were stored.
  if (status != MuteStatus::kMuted && status != MuteStatus::kAudible) return;
  setValueWithoutSave(kBgMusicState, status == MuteStatus::kAudible);
  setValueWithoutSave(kSoundState, status == MuteStatus::kAudible);
}

TodayManager::TodayManager() : store_(stateFile(kTodayDataFileName)) {
  if (!store_.isNew()) dump(store_.table(), "LocalData:");
}

void TodayManager::testClear() {
  // Only the stamp moves, by 24 hours; the values stay stored until the next change drops them.
  store_.setValueForKey(kLastTime, XKTime::GetCurrentTime() - kSecondsPerDay);
}

int64_t TodayManager::currentTime() {
  return XKTime::GetCurrentTime();
}

bool TodayManager::isCurrent() const {
  return XKTime::IsToday(store_.getValueForKey(kLastTime));
}

void TodayManager::dropEarlierDay() {
  // This has to come before the write: a new stamp on the old table would make an earlier day's
  // values count for today.
  if (!isCurrent()) store_.forget();
}

void TodayManager::stamp(int64_t time) {
  store_.setValueWithoutSave(kLastTime, time);
  store_.delaySave();
}

}  // namespace sg
