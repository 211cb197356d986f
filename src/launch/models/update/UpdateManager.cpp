#include "launch/models/update/UpdateManager.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "engine/net/Network.h"
#include "launch/LaunchManager.h"
#include "launch/bridge/LaunchAppMiddleManager.h"
#include "launch/bridge/UpdateEvents.h"
#include "launch/models/st/STManager.h"
#include "launch/utils/LaunchUserDefaultManager.h"
#include "launch/utils/LaunchUtils.h"

namespace sg::launch {
namespace {

constexpr int kGoodReply = 200;
constexpr int kApnWifi = 1;

enum class Urgency { kNone, kOptional, kForced };

LaunchAppMiddleManager& bridge() {
  return gLaunchMgr->getAppMiddleManager();
}

Urgency urgencyOf(const UpdateOffer& offer, std::string_view installedVersion) {
  const auto installed = versionToCode(installedVersion);
  const auto min = versionToCode(offer.minVer);
  const auto max = versionToCode(offer.maxVer);
  if (offer.newUrl.empty() || !installed || !min || !max) return Urgency::kNone;
  if (installed->hasLetter != min->hasLetter || installed->hasLetter != max->hasLetter) return Urgency::kNone;

  if (installed->code < min->code) return Urgency::kForced;
  return installed->code < max->code ? Urgency::kOptional : Urgency::kNone;
}

}  // namespace

UpdateManager::UpdateManager() {
  regLaunchMsg(kMiddleDownloadStart, [this](const NativeDownloadStatus& report) {
    didDownload(kDidDownloadStart, DownloadStatus::START, report);
  });
  regLaunchMsg(kMiddleDownloadProgress,
               [this](const NativeDownloadProgress& report) { didDownloadProgress(report); });
  regLaunchMsg(kMiddleDownloadPause, [this](const NativeDownloadStatus& report) {
    didDownload(kDidDownloadPause, DownloadStatus::PAUSE, report);
  });
  regLaunchMsg(kMiddleDownloadFinished, [this](const NativeDownloadResult& report) {
    didDownload(kDidDownloadFinished, DownloadStatus::FINISH, report);
  });
  regLaunchMsg(kMiddleDownloadFail, [this](const NativeDownloadStatus& report) {
    setDownloadStatus(DownloadStatus::FAIL, report.msg);
    sendLaunchMsg(kDidDownloadFail, {.status = downloadStatus_, .msg = report});
  });
}

void UpdateManager::didGetData(const std::optional<UpdateOffer>& offer) {
  if (offer) {
    data_ = *offer;
    if (!data_.minVer.empty() && !data_.maxVer.empty() && !data_.newUrl.empty()) newVerInfo_ = data_.newInfo;
    const Urgency urgency = urgencyOf(data_, bridge().device_getVersion());
    checkStatus_ = urgency == Urgency::kNone ? CheckUpdateResult::NO_UPDATE : CheckUpdateResult::HAS_UPDATE;
    if (hasUpdate()) {
      newAppForce_ = urgency == Urgency::kForced;
      progress_ = 0;
    }
  }
  gLaunchMgr->getSTManager().stUpdateCheck(checkType_, offer ? std::optional(checkStatus_) : std::nullopt,
                                           newAppForce_, newAppSilence_, false);
}

bool UpdateManager::requestVersion(bool isAuto) {
  checkType_ = isAuto ? CheckUpdateType::AUTO : CheckUpdateType::MANUAL;
  checkStatus_ = CheckUpdateResult::WAIT_UPDATE;

  const HttpRequest request{
      .url = fmt::format("{}/version_update?platform={}&channel={}&appVer={}", gLaunch->LaunchParamHttpUrl(),
                         bridge().getPlatform(), bridge().device_getChannelId(),
                         urlEncode(bridge().device_getVersion())),
      .headers = {{"Content-type", "application/x-www-form-urlencoded"}}};
  query_ = gNetwork->send(request, [this, isAuto](const HttpResponse& response) {
    const Json reply = response.isSuccess() ? parseJson(response.body) : Json();
    const double wait =
        kIsDebug ? gLaunchMgr->getUserDefaultManager().getValueForKey(kDebugGetVersionDuration) : 0;
    if (wait <= 0) return responseVersion(reply, isAuto);
    debugWait_ = gScheduler->after(wait, [this, reply, isAuto] { responseVersion(reply, isAuto); });
  });
  return true;
}

void UpdateManager::responseVersion(JsonView reply, bool isAuto) {
  const int code = reply["code"].get(0);
  didGetData(code == kGoodReply ? reply["params"].as<UpdateOffer>() : std::nullopt);
  bridge().update_setWifiOnlyDownload(false);
  sendLaunchMsg(kResponseCheckUpdate, {.isAuto = isAuto, .code = code, .hasUpdate = hasUpdate()});
}

UpdateType UpdateManager::getUpdateType() const {
  if (newAppSilence_) return UpdateType::SILENT;
  return newAppForce_ ? UpdateType::FORCED : UpdateType::OPTIONAL;
}

bool UpdateManager::isWifi() const {
  return bridge().device_getApnType() == kApnWifi;
}

bool UpdateManager::isSupportUpdate() const {
  return bridge().update_isSupportUpdate();
}

bool UpdateManager::startDownload() {
  // The player has asked for it, so it is neither silent nor bound to WiFi.
  bridge().update_setSilenceDownload(newAppSilence_);
  bridge().update_setWifiOnlyDownload(newAppSilence_);
  return bridge().update_download(getNewAppUrl(), getNewAppMd5());
}

void UpdateManager::pauseDownload() {
  bridge().update_pauseDownload();
}

void UpdateManager::resumeDownload() {
  bridge().update_resumeDownload();
}

bool UpdateManager::install() {
  return bridge().update_install();
}

void UpdateManager::setDownloadStatus(DownloadStatus status, std::string_view failure) {
  if (status != downloadStatus_)
    gLaunchMgr->getSTManager().stUpdateStatusChange(newAppForce_, status, failure);
  downloadStatus_ = status;
}

template <class Report>
void UpdateManager::didDownload(Event<DownloadReport> announcement, DownloadStatus status,
                                const Report& report) {
  setDownloadStatus(status);
  sendLaunchMsg(announcement, {.status = downloadStatus_, .msg = report});
}

void UpdateManager::didDownloadProgress(const NativeDownloadProgress& report) {
  setDownloadStatus(DownloadStatus::DOWNLOADING);
  if (report.progress <= progress_) return;
  progress_ = report.progress;
  sendLaunchMsg(kDidDownloadProgress, {.status = downloadStatus_, .msg = report});
}

}  // namespace sg::launch
