#include "launch/models/st/STManager.h"

#include <type_traits>
#include <utility>

#include "common/GameCalendar.h"
#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "launch/LaunchManager.h"
#include "launch/bridge/LaunchAppMiddleManager.h"
#include "launch/network/LaunchHttpManager.h"
#include "launch/utils/LaunchLog.h"
#include "launch/utils/LaunchUserDefaultManager.h"

namespace sg::launch {
namespace {

constexpr int64_t kSequenceLimit = 100'000'000;

template <class Field>
std::string fieldText(const Field& field) {
  if constexpr (std::is_enum_v<Field>) {
    return std::to_string(static_cast<int>(field));
  } else {
    return fmt::format("{}", field);
  }
}

template <class... Fields>
std::string labelOf(const Fields&... fields) {
  return join({fieldText(fields)...}, ";");
}

template <class... Fields>
void logOnly(StEvent id, const Fields&... fields) {
  print_launch("st {}", labelOf(id, fields...));
}

}  // namespace

void STManager::stClientActivate() {
  addEvent(StEvent::kClientActivate, labelOf(dateString(getClientActivateTime()), getApnTypeName(),
                                             getDeviceInfo(), getUDID(), getIDFA()));
}

bool STManager::addEvent(StEvent id, std::string label) {
  auto& store = gLaunchMgr->getUserDefaultManager();
  auto& bridge = gLaunchMgr->getAppMiddleManager();

  const int64_t seq = (store.getValueForKey(kLuanchStnumber) + 1) % kSequenceLimit;
  store.setValueForKey(kLuanchStnumber, seq);

  LogEvent event{
      .id = static_cast<int64_t>(id), .time = gClock->now(), .label = std::move(label), .seq = seq};
  return gLaunchMgr->getHttpManager().sendLogServer({.uid = getUid(),
                                                     .ver = bridge.getVersion(),
                                                     .chn = bridge.device_getChannelId(),
                                                     .uuid = getUUID(),
                                                     .events = {std::move(event)}});
}

int64_t STManager::getClientActivateTime() {
  auto& store = gLaunchMgr->getUserDefaultManager();
  if (store.getValueForKey(kLuanchClientActivateTime) == 0) {
    store.setValueForKey(kLuanchClientActivateTime, gClock->now());
  }
  return store.getValueForKey(kLuanchClientActivateTime);
}

int64_t STManager::getUid() {
  return gLaunchMgr->getUserDefaultManager().getValueForKey(kLuanchUid);
}

std::string STManager::getUUID() {
  return gLaunchMgr->getUserDefaultManager().getValueForKey(kLuanchUuid);
}

std::string STManager::getUDID() {
  return gLaunchMgr->getAppMiddleManager().device_getUDID();
}

std::string STManager::getIDFA() {
  return gLaunchMgr->getAppMiddleManager().device_getIDFA();
}

std::string STManager::getIMEI() {
  return gLaunchMgr->getAppMiddleManager().device_getIMEI();
}

std::string STManager::getDeviceInfo() {
  return gLaunchMgr->getAppMiddleManager().device_getDeviceInfo();
}

std::string STManager::getApnTypeName() {
  return gLaunchMgr->getAppMiddleManager().getApnTypeName();
}

std::string STManager::getOperatorName() {
  return gLaunchMgr->getAppMiddleManager().getOperatorName();
}

std::string STManager::getSceneName() {
  const Scene* scene = gDirector->getRunningScene();
  return scene ? scene->getClassName() : "UNKNOWN";
}

int64_t STManager::getActivateDay() {
  return gameDay(gClock->now()) - gameDay(getClientActivateTime()) + 1;
}

void STManager::stViduvaCheck(CheckViduvaResult result, bool isForced) {
  logOnly(StEvent::kViduvaCheck, result, isForced);
}

void STManager::stViduvaStatusChange(bool isForced, bool isBig, ViduvaStatus status) {
  logOnly(StEvent::kViduvaStatusChange, isForced, isBig, status);
}

void STManager::stViduvaAlertStatusChange(bool isForced, ViduvaStatus status) {
  logOnly(StEvent::kViduvaAlertStatusChange, isForced, status);
}

void STManager::stViduvaAlertOnClicked(bool isForced, ViduvaStatus status, std::string_view title) {
  logOnly(StEvent::kViduvaAlertOnClicked, isForced, status, title);
}

void STManager::stUpdateCheck(CheckUpdateType type, std::optional<CheckUpdateResult> result, bool isForced,
                              bool isSilent, bool isDownloaded) {
  logOnly(StEvent::kUpdateCheck, type, result ? fieldText(*result) : "", isForced, isSilent, isDownloaded);
}

void STManager::stUpdateStatusChange(bool isForced, DownloadStatus status, std::string_view failure) {
  logOnly(StEvent::kUpdateStatusChange, isForced, status, failure);
}

void STManager::stUpdateAlertStatusChange(bool isForced, DownloadStatus status) {
  logOnly(StEvent::kUpdateAlertStatusChange, isForced, status);
}

void STManager::stUpdateAlertOnClicked(bool isForced, DownloadStatus status, std::string_view title) {
  logOnly(StEvent::kUpdateAlertOnClicked, isForced, status, title);
}

}  // namespace sg::launch
