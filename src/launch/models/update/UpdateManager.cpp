#include "launch/models/update/UpdateManager.h"

#include <algorithm>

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
  regLaunchMsg(kMiddleDownloadStart, [this] {
    setDownloadStatus(DownloadStatus::START);
    sendLaunchMsg(kDidDownloadStart, downloadStatus_);
  });
  regLaunchMsg(kMiddleDownloadProgress,
               [this](const NativeDownloadProgress& report) { didDownloadProgress(report.progress); });
  regLaunchMsg(kMiddleDownloadPause, [this] {
    setDownloadStatus(DownloadStatus::PAUSE);
    sendLaunchMsg(kDidDownloadPause, downloadStatus_);
  });
  regLaunchMsg(kMiddleDownloadFinished, [this] {
    setDownloadStatus(DownloadStatus::FINISH);
    sendLaunchMsg(kDidDownloadFinished, downloadStatus_);
  });
  regLaunchMsg(kMiddleDownloadFail, [this](const NativeDownloadStatus& report) {
    setDownloadStatus(DownloadStatus::FAIL, report.msg);
    sendLaunchMsg(kDidDownloadFail, downloadStatus_);
  });
}

void UpdateManager::didGetData(const std::optional<UpdateOffer>& offer) {
  if (offer) {
    data_ = *offer;
    const Urgency urgency = urgencyOf(data_, bridge().device_getVersion());
    checkStatus_ = urgency == Urgency::kNone ? CheckUpdateResult::NO_UPDATE : CheckUpdateResult::HAS_UPDATE;
    if (hasUpdate()) {
      newAppForce_ = urgency == Urgency::kForced;
      progress_ = 0;
    }
  }
  gLaunchMgr->getSTManager().stUpdateCheck(checkType_, checkStatus_, newAppForce_);
}

void UpdateManager::requestVersion(bool isAuto) {
  checkType_ = isAuto ? CheckUpdateType::AUTO : CheckUpdateType::MANUAL;
  checkStatus_ = CheckUpdateResult::WAIT_UPDATE;

  const HttpRequest request{
      .url = fmt::format("{}/version_update?platform={}&channel={}&appVer={}", gLaunch->LaunchParamHttpUrl(),
                         bridge().getPlatform(), bridge().device_getChannelId(),
                         urlEncode(bridge().device_getVersion())),
      .headers = {{"Content-type", "application/x-www-form-urlencoded"}}};
  query_ = gNetwork->send(request, [this, isAuto](const HttpResponse& response) {
    const Json reply = response.isSuccess() ? parseJson(response.body) : Json();
    if (!kIsDebug) return responseVersion(reply, isAuto);
    debugWait_ =
        gScheduler->after(gLaunchMgr->getUserDefaultManager().getValueForKey(kDebugGetVersionDuration),
                          [this, reply, isAuto] { responseVersion(reply, isAuto); });
  });
}

void UpdateManager::responseVersion(JsonView reply, bool isAuto) {
  const int code = reply["code"].get(0);
  didGetData(code == kGoodReply ? reply["params"].as<UpdateOffer>() : std::nullopt);
  bridge().update_setWifiOnlyDownload(false);
  sendLaunchMsg(kResponseCheckUpdate, {.isAuto = isAuto, .code = code, .hasUpdate = hasUpdate()});
}

bool UpdateManager::isSupportUpdate() const {
  return bridge().update_isSupportUpdate();
}

bool UpdateManager::startDownload() {
  // The player has asked for it, so it is neither silent nor bound to WiFi.
  bridge().update_setSilenceDownload(false);
  bridge().update_setWifiOnlyDownload(false);
  return bridge().update_download(data_.newUrl);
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

void UpdateManager::didDownloadProgress(double progress) {
  setDownloadStatus(DownloadStatus::DOWNLOADING);
  if (progress <= progress_) return;
  progress_ = std::min(progress, 100.0);
  sendLaunchMsg(kDidDownloadProgress, downloadStatus_);
}

}  // namespace sg::launch
