/*
 * Asks for the server information and turns the answer into a verdict: new package, hot update,
 * both or neither. A good answer fills the launch globals and goes to the hot update manager;
 * checkUpdate then combines both managers' findings, once the customisation data are settled. A
 * failed answer clears both offers and schedules another request. The verdict is held in memory
 * and also written to a file, and shouldUpdate consults both.
 */
#include "launch/models/VersionCheck.h"

#include <string>

#include "engine/base/FileIo.h"
#include "engine/base/Strings.h"
#include "engine/files/Files.h"
#include "launch/LaunchManager.h"
#include "launch/models/st/STManager.h"
#include "launch/models/update/UpdateManager.h"
#include "launch/models/viduva/ViduvaLaunchManager.h"
#include "launch/utils/LaunchLog.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/utils/LaunchOnlineParamManager.h"

namespace sg::launch {
namespace {

// The pause before another request. Failures repeat the cycle of didFail and requestVersion until
// an answer is good.
constexpr double kRetryDelay = 2;

std::string getOldVersionStatusPath() {
  return gFiles->getWritablePath() + "OldVersionStatus.txt";
}

VersionStatus verdictOf(bool hasUpdate, bool hasViduva) {
  if (hasUpdate) return hasViduva ? VersionStatus::ALL : VersionStatus::UPDATE;
  return hasViduva ? VersionStatus::VIDUVA : VersionStatus::NONE;
}

}  // namespace

// The file is read on the first call and the value kept afterwards. A missing file or one without
// a number gives 0, which is NONE.
VersionStatus VersionCheck::getOldVersionStatus() const {
  if (!oldVersionStatus_) {
    oldVersionStatus_ = static_cast<VersionStatus>(
        parseInteger(readFile(getOldVersionStatusPath()).value_or("")).value_or(0));
  }
  return *oldVersionStatus_;
}

void VersionCheck::setOldVersionStatus(VersionStatus status) {
  // The kept value is set before the write, so this run goes by the new status even when the file
  // can't be written.
  oldVersionStatus_ = status;
  if (!replaceFile(getOldVersionStatusPath(), std::to_string(static_cast<int>(status)))) {
    print_launch("can't open file:{}", getOldVersionStatusPath());
  }
}

void VersionCheck::requestVersion() {
  auto& update = gLaunchMgr->getUpdateManager();
  update.setUpdateCheckType(CheckUpdateType::AUTO);
  // This request takes the place of a pending retry, which would otherwise ask a second time.
  cancelRetry();
  files_.requestServerInfo([this](const std::optional<ServerInfo>& info) { responseVersion(info); });

  update.setCheckStatus(CheckUpdateResult::WAIT_UPDATE);
  // This state makes hasAnswers false, and with it shouldUpdate true, until the answer has been
  // handled.
  gLaunchMgr->getViduvaManager().setCheckStatus(CheckViduvaResult::WAIT_UPDATE);
}

bool VersionCheck::hasAnswers() const {
  // While a retry is unanswered no update counts as due, so going on then would skip even a forced one.
  return gLaunch->LaunchUserUrl &&
         gLaunchMgr->getViduvaManager().getCheckStatus() != CheckViduvaResult::WAIT_UPDATE &&
         !gLaunchMgr->getOnlineParamManager().isWaitParameters();
}

bool VersionCheck::shouldUpdate() const {
  // Unanswered questions hold the launch back, just like a due update. After that, either status
  // can rule an update out: didFail sets the verdict to NONE without touching the stored one.
  if (!hasAnswers()) return true;
  // A verdict not yet decided counts as one that calls for an update.
  return versionStatus_ != VersionStatus::NONE && getOldVersionStatus() != VersionStatus::NONE;
}

void VersionCheck::responseVersion(const std::optional<ServerInfo>& info) {
  if (info) {
    didGetData(*info);
  } else {
    didFail();
  }
  // Sent last and for failures too, so listeners find the globals and the managers already
  // changed.
  sendLaunchMsg(kResponseVersion);
}

void VersionCheck::didGetData(const ServerInfo& info) {
  gLaunch->LaunchUserUrl = getRandomWithWeightMap(info.loginServers);
  gLaunch->LaunchLogUrl = getRandomWithWeightMap(info.logServers);
  // An empty authentication list is allowed, and the address is then an empty text. The login list
  // can't be empty, since ServerInfo::read refuses that.
  gLaunch->LaunchAuthHttpUrl = getRandomWithWeightMap(info.authServers).value_or("");
  gLaunch->LaunchDataVerNum = info.dataVerNum;
  gLaunch->LaunchCustVerNum = info.custVerNum;

  gLaunchMgr->getSTManager().stClientActivate();
  files_.refreshDataSets();
  // Has to come before checkUpdate, which asks this manager whether a hot update is due.
  gLaunchMgr->getViduvaManager().didGetData(info.viduva);

  // New customisation data may offer another package, so the verdict waits for them.
  if (gLaunchMgr->getOnlineParamManager().getCustmdStatus() == ParamStatus::kIdle) checkUpdate();
}

void VersionCheck::didFail() {
  gLaunchMgr->getViduvaManager().didGetData(std::nullopt);
  gLaunchMgr->getUpdateManager().didGetData(std::nullopt);
  versionStatus_ = VersionStatus::NONE;
  // An active timer is left alone, so repeated failures don't pile up requests.
  if (!retry_.active()) retry_ = gScheduler->after(kRetryDelay, [this] { requestVersion(); });
}

void VersionCheck::checkUpdate() {
  auto& update = gLaunchMgr->getUpdateManager();
  auto& viduva = gLaunchMgr->getViduvaManager();

  // The offer must be handed over before hasUpdate is asked, or the verdict would rest on the
  // previous one.
  update.didGetData(gLaunchMgr->getOnlineParamManager().getUpdData());
  versionStatus_ = verdictOf(update.hasUpdate(), viduva.hasViduva());
  // With both kinds due the verdict is ALL, stored as "3", and the hot update is not started here;
  // with a hot update alone it is VIDUVA, stored as "2", and the start follows.
  setOldVersionStatus(*versionStatus_);

  // With a new package on offer the player is asked about that first.
  if (versionStatus_ == VersionStatus::VIDUVA) viduva.start();
}

}  // namespace sg::launch
