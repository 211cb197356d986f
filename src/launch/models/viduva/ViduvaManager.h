#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/FileList.h"
#include "engine/base/Scheduler.h"
#include "engine/net/Http.h"
#include "launch/configs/LaunchStatusConfig.h"
#include "launch/models/viduva/ViduvaTempFolder.h"

namespace sg::launch {

/// Why an update failed: the files did not come, or the device could not keep them.
enum class ViduvaFailure { kNetwork, kStorage };

struct ViduvaReport {
  ViduvaStatus status = ViduvaStatus::NONE;
  /// From 0 to 1. Absent with FAIL and PAUSE.
  std::optional<double> progress;
  /// Only with FAIL.
  std::optional<ViduvaFailure> failure;
  bool needForce = false;
};

/// The hot-update engine. It compares a version's file list with what the device has, fetches the files that
/// differ one by one, and installs all of them or none. Which version, and when, is the policy's business.
class ViduvaManager {
 public:
  virtual ~ViduvaManager() = default;

  /// Gets the file list, from an earlier start or from the server, and builds the download queue.
  virtual void start();
  /// Starts or resumes fetching the queue; the list first, if that is what failed.
  void startDownloadFile();

  ViduvaStatus getStatus() const { return status_; }
  /// What the last FAIL was; absent in any other status.
  std::optional<ViduvaFailure> getFailure() const { return failure_; }
  /// The share of the files to replace that are on the device: 1 when there are none, a list not yet read
  /// included.
  double getProgress() const;
  size_t getRemainFileCount() const { return flistArr_.size(); }
  /// The bytes of all the files to replace, fetched or not.
  double getTotalDownloadSize() const;
  bool isDidDownloadServerFlist() const { return serverFlist_.has_value(); }

  /// In the background the files are only fetched, and the next start installs them.
  bool getBackDownLoad() const { return backDownload_; }
  void setBackDownLoad(bool isBackground) { backDownload_ = isBackground; }
  /// The player's permission to fetch a big update off WiFi.
  bool getNonWifiDownload() const { return nonWifiDownload_; }
  void setNonWifiDownload(bool isAllowed) { nonWifiDownload_ = isAllowed; }

  virtual int64_t getNewResVer() const = 0;
  /// The version's folder on the server, ending in "/".
  virtual std::string getNewResUrl() const = 0;
  /// The digest that the server's list should have; nothing checks the list by it.
  virtual std::string getNewResFlistMd5() const { return ""; }
  /// 0 for this engine, 1 under the launch policy; nothing asks.
  virtual int getViduvaType() const { return 0; }
  virtual bool isSmallResDownload() const = 0;

 protected:
  /// Called for every report, also when the status stays the same.
  virtual void dispatchStatus(ViduvaReport report) {
    status_ = report.status;
    failure_ = report.failure;
  }
  /// The version is on the device for good. COMPLETE is reported next.
  virtual void didInstall(int64_t resVersion) = 0;

 private:
  using BytesCallback = std::function<void(const std::string& bytes)>;

  void downloadFlist();
  void didDownloadFlist();
  void initDownloadQueue();

  void loopDownloadFile();
  void didDownloadFile();
  void continueWithDebugFaults();
  /// Asks up to `tries` times for good bytes, and reports FAIL when none come.
  void downloadFile(const FileEntry& entry, int tries, const BytesCallback& callback);

  void updateComplete();
  bool replaceTempToUpdate() const;
  void updateFail(ViduvaFailure failure) {
    dispatchStatus({.status = ViduvaStatus::FAIL, .failure = failure});
  }

  ViduvaStatus status_ = ViduvaStatus::NONE;
  std::optional<ViduvaFailure> failure_;
  bool backDownload_ = false;
  bool nonWifiDownload_ = false;

  ViduvaTempFolder temp_;
  /// The version that `serverFlist_` belongs to.
  ViduvaVersion version_;
  std::optional<FileList> serverFlist_;
  /// The files to install, and those of them that are still to be fetched.
  std::vector<FileEntry> replaceArr_;
  std::deque<FileEntry> flistArr_;

  HttpCall download_;
  Timer debugWait_;
};

}  // namespace sg::launch
