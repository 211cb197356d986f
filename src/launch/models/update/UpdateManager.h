#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/Scheduler.h"
#include "engine/net/Http.h"
#include "launch/configs/LaunchStatusConfig.h"
#include "launch/models/CustDatas.h"
#include "launch/models/update/BannerCache.h"
#include "launch/utils/LaunchMsgManager.h"

namespace sg::launch {

// Each carries the download's new status.
inline constexpr Event<DownloadStatus> kDidDownloadStart{"e_did_download_start"};
inline constexpr Event<DownloadStatus> kDidDownloadProgress{"e_did_download_update_progress"};
inline constexpr Event<DownloadStatus> kDidDownloadPause{"e_did_download_pause"};
inline constexpr Event<DownloadStatus> kDidDownloadFinished{"e_did_download_finished"};
inline constexpr Event<DownloadStatus> kDidDownloadFail{"e_did_download_fail"};
inline constexpr Event<DownloadStatus> kDownloadEvents[] = {
    kDidDownloadStart, kDidDownloadProgress, kDidDownloadPause, kDidDownloadFinished, kDidDownloadFail};

struct UpdateCheck {
  bool isAuto = false;
  /// 200, or 0 when the query failed.
  int code = 0;
  bool hasUpdate = false;
};
inline constexpr Event<UpdateCheck> kResponseCheckUpdate{"e_response_check_update"};

/// Decides whether a newer package is on offer and whether it is forced, and follows its download, which the
/// platform does.
class UpdateManager : private LaunchListener {
 public:
  UpdateManager();

  /// Decides on this channel's offer. Nothing stands for a failed request, and changes nothing.
  void didGetData(const std::optional<UpdateOffer>& offer);
  /// Asks the parameter server for an offer; `kResponseCheckUpdate` follows.
  void requestVersion(bool isAuto);

  CheckUpdateResult getCheckStatus() const { return checkStatus_; }
  void setCheckStatus(CheckUpdateResult result) { checkStatus_ = result; }
  void setUpdateCheckType(CheckUpdateType type) { checkType_ = type; }

  bool hasUpdate() const { return checkStatus_ == CheckUpdateResult::HAS_UPDATE; }
  bool getNewAppForce() const { return newAppForce_; }
  const UpdateOffer& getData() const { return data_; }
  std::string getNewAppVer() const { return data_.newVer.value_or(data_.maxVer); }
  BannerCache& getBannerCache() { return banners_; }

  /// The update screen is shown once in a run.
  bool isNeedShowUpdateAtLaunch() const { return hasUpdate() && !isDidShowUpdateScene_; }
  void setIsDidShowUpdateScene(bool wasShown) { isDidShowUpdateScene_ = wasShown; }

  bool isSupportUpdate() const;
  bool startDownload();
  void pauseDownload();
  void resumeDownload();
  bool install();

  DownloadStatus getDownloadStatus() const { return downloadStatus_; }
  /// In percent. It never falls during one download.
  double getProgress() const { return progress_; }

 private:
  void responseVersion(JsonView reply, bool isAuto);
  void setDownloadStatus(DownloadStatus status, std::string_view failure = {});
  void didDownloadProgress(double progress);

  UpdateOffer data_;
  CheckUpdateResult checkStatus_ = CheckUpdateResult::NONE;
  CheckUpdateType checkType_ = CheckUpdateType::AUTO;
  bool newAppForce_ = false;
  bool isDidShowUpdateScene_ = false;

  DownloadStatus downloadStatus_ = DownloadStatus::NONE;
  double progress_ = 0;

  BannerCache banners_;
  HttpCall query_;
  Timer debugWait_;
};

}  // namespace sg::launch
