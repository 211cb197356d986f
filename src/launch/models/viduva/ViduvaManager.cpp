#include "launch/models/viduva/ViduvaManager.h"

#include "engine/base/FileIo.h"
#include "engine/base/Strings.h"
#include "engine/files/Files.h"
#include "engine/net/Network.h"
#include "launch/LaunchManager.h"
#include "launch/bridge/LaunchAppMiddleManager.h"
#include "launch/models/viduva/FileTransaction.h"
#include "launch/utils/LaunchLog.h"
#include "launch/utils/LaunchUserDefaultManager.h"

namespace sg::launch {
namespace {

constexpr int kTries = 3;
/// In the foreground the last tenth of the progress stands for the install.
constexpr double kFetchShare = 0.9;

DigestsByFile digestsOf(const std::optional<FileList>& list) {
  return list ? list->digests() : DigestsByFile{};
}

/// What the game would load now: the installed hot update's files, and the package's where it has none.
DigestsByFile digestsInForce() {
  auto digests = digestsOf(FileList::parse(readFile(getViduvaDirectory() + kFlistTextName).value_or("")));
  digests.merge(digestsOf(FileList::unpack(gFiles->read(kPackedFileListName).value_or(""))));
  return digests;
}

bool names(const DigestsByFile& digests, const FileEntry& entry) {
  const auto found = digests.find(entry.file);
  return found != digests.end() && found->second == entry.md5;
}

}  // namespace

void ViduvaManager::start() {
  version_ = {.resVersion = getNewResVer()};
  serverFlist_ = temp_.readList(version_);
  if (serverFlist_) return didDownloadFlist();

  temp_.remove();
  downloadFlist();
}

void ViduvaManager::downloadFlist() {
  dispatchStatus({.status = ViduvaStatus::FLIST_DOWNLOADING, .progress = 0});
  downloadFile({.file = kPackedFileListName}, kTries, [this](const std::string& packed) {
    serverFlist_ = usableFileList(packed);
    if (!serverFlist_) return updateFail(ViduvaFailure::kNetwork);
    if (!temp_.storeList(version_, packed)) {
      serverFlist_.reset();
      return updateFail(ViduvaFailure::kStorage);
    }
    didDownloadFlist();
  });
}

void ViduvaManager::didDownloadFlist() {
  initDownloadQueue();
  dispatchStatus({.status = ViduvaStatus::FLIST_COMPLETE, .progress = 0});
}

void ViduvaManager::initDownloadQueue() {
  const DigestsByFile inForce = digestsInForce();
  const DigestsByFile fetched = temp_.initTempFlist();
  replaceArr_.clear();
  flistArr_.clear();
  for (const FileEntry& entry : serverFlist_->files) {
    if (names(inForce, entry)) continue;
    replaceArr_.push_back(entry);
    if (!names(fetched, entry) || !temp_.read(entry)) flistArr_.push_back(entry);
  }
}

void ViduvaManager::startDownloadFile() {
  if (download_.isPending() || debugWait_.active()) return;
  if (!serverFlist_ || version_.resVersion != getNewResVer()) return ViduvaManager::start();

  dispatchStatus(
      {.status = backDownload_ ? ViduvaStatus::BACK_DOWNLOADING : ViduvaStatus::DOWNLOADING, .progress = 0});
  loopDownloadFile();
}

void ViduvaManager::loopDownloadFile() {
  if (flistArr_.empty()) return updateComplete();

  downloadFile(flistArr_.front(), kTries, [this](const std::string& bytes) {
    if (!temp_.store(flistArr_.front(), bytes)) return updateFail(ViduvaFailure::kStorage);
    flistArr_.pop_front();
    didDownloadFile();
  });
}

void ViduvaManager::didDownloadFile() {
  if (backDownload_) {
    dispatchStatus({.status = ViduvaStatus::BACK_DOWNLOADING, .progress = getProgress()});
  } else {
    dispatchStatus({.status = ViduvaStatus::DOWNLOADING, .progress = kFetchShare * getProgress()});
  }

  if (flistArr_.empty()) {
    updateComplete();
  } else if (!isSmallResDownload() && !nonWifiDownload_ && !gLaunchMgr->getAppMiddleManager().isOnWifi()) {
    dispatchStatus({.status = ViduvaStatus::PAUSE});
  } else if (kIsDebug) {
    continueWithDebugFaults();
  } else {
    loopDownloadFile();
  }
}

void ViduvaManager::continueWithDebugFaults() {
  const auto& store = gLaunchMgr->getUserDefaultManager();
  for (const auto failIndex : {kDebugDownloadFailIndex1, kDebugDownloadFailIndex2}) {
    if (store.getValueForKey(failIndex) == flistArr_.size()) return updateFail(ViduvaFailure::kNetwork);
  }
  debugWait_ =
      gScheduler->after(store.getValueForKey(kDebugMinDownloadDuration), [this] { loopDownloadFile(); });
}

void ViduvaManager::downloadFile(const FileEntry& entry, int tries, const BytesCallback& callback) {
  if (tries == 0) return updateFail(ViduvaFailure::kNetwork);

  // A name may hold what an address gives a meaning to, such as "?", "#" or "%", and the server decodes it.
  const std::string url = getNewResUrl() + urlEncodePath(entry.file);
  print_launch("GET {}", url);
  download_ = gNetwork->get(url, [this, entry, tries, callback](const HttpResponse& response) {
    if (response.isOk() && compareMd5(response.body, entry.md5)) return callback(response.body);
    downloadFile(entry, tries - 1, callback);
  });
}

void ViduvaManager::updateComplete() {
  if (backDownload_) return dispatchStatus({.status = ViduvaStatus::BACK_COMPLETE, .progress = 1});

  if (!replaceTempToUpdate()) {
    // A download that has gone missing meanwhile is queued again for the retry.
    initDownloadQueue();
    return updateFail(ViduvaFailure::kStorage);
  }
  temp_.remove();
  didInstall(version_.resVersion);
  dispatchStatus({.status = ViduvaStatus::COMPLETE, .progress = 1});
}

bool ViduvaManager::replaceTempToUpdate() const {
  const std::string root = getViduvaDirectory();
  FileTransaction install;
  // Between the first file and the new version's record the folder holds neither version whole, and a game
  // that is killed in between must not take it for the old one. With no record, the next start removes the
  // folder and fetches the update again from the package's files.
  if (!install.write(getViduvaVersionPath(), "")) return false;
  for (const FileEntry& entry : replaceArr_) {
    const auto bytes = temp_.read(entry);
    if (!bytes || !install.write(root + entry.file, *bytes)) return false;
  }
  if (!install.write(root + kFlistTextName, serverFlist_->installedText)) return false;
  if (!install.write(getViduvaVersionPath(), version_.toText())) return false;
  install.commit();
  return true;
}

double ViduvaManager::getProgress() const {
  // Before any list nothing is queued either, so nothing is left to fetch.
  if (replaceArr_.empty()) return 1;
  return static_cast<double>(replaceArr_.size() - flistArr_.size()) / static_cast<double>(replaceArr_.size());
}

double ViduvaManager::getTotalDownloadSize() const {
  double total = 0;
  for (const FileEntry& entry : replaceArr_) total += static_cast<double>(entry.size);
  return total;
}

}  // namespace sg::launch
