#include "launch/models/viduva/ViduvaLaunchManager.h"

#include <fmt/core.h>

#include "launch/LaunchManager.h"
#include "launch/bridge/LaunchAppMiddleManager.h"
#include "launch/models/st/STManager.h"
#include "launch/utils/LaunchMsgManager.h"

namespace sg::launch {

void ViduvaLaunchManager::didGetData(const std::optional<ViduvaOffer>& offer) {
  if (offer) {
    data_ = *offer;
    checkStatus_ =
        gLaunch->kResVersion < getNewResVer() ? CheckViduvaResult::HAS_UPDATE : CheckViduvaResult::NO_UPDATE;
  }
  gLaunchMgr->getSTManager().stViduvaCheck(checkStatus_, getNewResForce());
}

void ViduvaLaunchManager::start() {
  if (getStatus() == ViduvaStatus::NONE) ViduvaManager::start();
}

std::string ViduvaLaunchManager::getNewResUrl() const {
  if (getNewResVer() <= 0) return {};
  return fmt::format("{}/res/{}/{}/", gLaunch->LaunchParamHttpUrl(), kAppVersion, getNewResVer());
}

bool ViduvaLaunchManager::getNewResForce() const {
  return gLaunch->kResVersion <= data_.lastForceVer;
}

bool ViduvaLaunchManager::isSmallResDownload() const {
  return getTotalDownloadSize() < data_.newSmallResLimit * kBytesPerMegabyte;
}

bool ViduvaLaunchManager::isWaitDownloadFlist() const {
  return hasViduva() && (getStatus() == ViduvaStatus::NONE || getStatus() == ViduvaStatus::FLIST_DOWNLOADING);
}

bool ViduvaLaunchManager::isNeedShowViduva() const {
  return hasViduva() && (getStatus() != ViduvaStatus::FAIL || getNewResForce());
}

void ViduvaLaunchManager::dispatchStatus(ViduvaReport report) {
  report.needForce = getNewResForce();
  if (report.status != getStatus()) {
    gLaunchMgr->getSTManager().stViduvaStatusChange(report.needForce, !isSmallResDownload(), report.status);
  }
  ViduvaManager::dispatchStatus(report);
  sendLaunchMsg(kViduvaStatusEvents[static_cast<size_t>(report.status) - 1], report);
  if (report.status == ViduvaStatus::FLIST_COMPLETE) autoStart();
}

void ViduvaLaunchManager::autoStart() {
  // The offer may have been withdrawn meanwhile, or a listener may have started the download already. While a
  // repeated request for the offer is unanswered it still counts: a small update shows no alert to start it.
  if (checkStatus_ == CheckViduvaResult::NO_UPDATE || getStatus() != ViduvaStatus::FLIST_COMPLETE) return;
  if (isSmallResDownload() || gLaunchMgr->getAppMiddleManager().isOnWifi()) startDownloadFile();
}

void ViduvaLaunchManager::didInstall(int64_t resVersion) {
  gLaunch->kResVersion = resVersion;
  isHideViduva_ = false;
  checkStatus_ = CheckViduvaResult::NO_UPDATE;
}

}  // namespace sg::launch
