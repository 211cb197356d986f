#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Scheduler.h"
#include "engine/net/Http.h"
#include "launch/bridge/UpdateEvents.h"
#include "launch/configs/LaunchStatusConfig.h"
#include "launch/models/CustDatas.h"
#include "launch/models/update/BannerCache.h"
#include "launch/utils/LaunchMsgManager.h"

namespace sg::launch {

/// The download's new status, and what the platform said of it.
struct DownloadReport {
  DownloadStatus status = DownloadStatus::NONE;
  std::variant<NativeDownloadStatus, NativeDownloadProgress, NativeDownloadResult> msg;
};

inline constexpr Event<DownloadReport> kDidDownloadStart{"e_did_download_start"};
inline constexpr Event<DownloadReport> kDidDownloadProgress{"e_did_download_update_progress"};
inline constexpr Event<DownloadReport> kDidDownloadPause{"e_did_download_pause"};
inline constexpr Event<DownloadReport> kDidDownloadFinished{"e_did_download_finished"};
inline constexpr Event<DownloadReport> kDidDownloadFail{"e_did_download_fail"};
inline constexpr Event<DownloadReport> kDownloadEvents[] = {
    kDidDownloadStart, kDidDownloadProgress, kDidDownloadPause, kDidDownloadFinished, kDidDownloadFail};

struct UpdateCheck {
  bool isAuto = false;
  /// 200, or 0 when the query failed.
  int code = 0;
  bool hasUpdate = false;
};
inline constexpr Event<UpdateCheck> kResponseCheckUpdate{"e_response_check_update"};

/// How an update would reach the player.
enum class UpdateType { SILENT = 1, FORCED = 2, OPTIONAL = 3 };

/// Decides whether a newer package is on offer and whether it is forced, and follows its download, which the
/// platform does.
class UpdateManager : private LaunchListener {
 public:
  UpdateManager();

  /// Decides on this channel's offer. Nothing stands for a failed request, and changes nothing.
  void didGetData(const std::optional<UpdateOffer>& offer);
  /// Asks the parameter server for an offer; `kResponseCheckUpdate` follows. Answers true: the query is sent.
  bool requestVersion(bool isAuto);

  CheckUpdateResult getCheckStatus() const { return checkStatus_; }
  void setCheckStatus(CheckUpdateResult result) { checkStatus_ = result; }
  CheckUpdateType getUpdateCheckType() const { return checkType_; }
  void setUpdateCheckType(CheckUpdateType type) { checkType_ = type; }

  bool hasUpdate() const { return checkStatus_ == CheckUpdateResult::HAS_UPDATE; }
  bool getNewAppForce() const { return newAppForce_; }
  /// Silent updates are not offered, so this is false.
  bool getNewAppSilence() const { return newAppSilence_; }
  UpdateType getUpdateType() const;
  BannerCache& getBannerCache() { return banners_; }

  /// The offer last decided on.
  const UpdateOffer& getData() const { return data_; }
  void setData(UpdateOffer offer) { data_ = std::move(offer); }
  std::string getNewAppVer() const { return data_.newVer.value_or(data_.maxVer); }
  const std::string& getNewAppUrl() const { return data_.newUrl; }
  const std::string& getNewAppMd5() const { return data_.newAppMd5; }
  double getNewAppSize() const { return data_.newAppSize; }
  const std::optional<std::vector<UpdateAward>>& getNewAppAward() const { return data_.newAppAward; }
  const std::optional<std::string>& getNewAppBanner() const { return data_.newAppBanner; }
  const std::optional<std::string>& getNewAppContent() const { return data_.newAppContent; }
  /// The notes of the offer that found an update.
  const std::string& getNewVerInfo() const { return newVerInfo_; }

  /// The update screen is shown once in a run.
  bool isNeedShowUpdateAtLaunch() const { return hasUpdate() && !isDidShowUpdateScene_ && !newAppSilence_; }
  /// The game itself never offers the update.
  bool isNeedShowUpdateAtApp() const { return false; }
  bool getIsDidShowUpdateScene() const { return isDidShowUpdateScene_; }
  void setIsDidShowUpdateScene(bool wasShown) { isDidShowUpdateScene_ = wasShown; }
  void hideUpdate() { isHideUpdate_ = true; }
  bool getIsHideUpdate() const { return isHideUpdate_; }
  void setIsHideUpdate(bool isHidden) { isHideUpdate_ = isHidden; }

  bool isWifi() const;
  bool isSupportUpdate() const;
  bool startDownload();
  void pauseDownload();
  void resumeDownload();
  bool install();
  /// The platform's browser fetches the package, so where it lies is never known here.
  std::optional<std::string> getDownloadedPath() const { return std::nullopt; }

  DownloadStatus getDownloadStatus() const { return downloadStatus_; }
  /// In percent. It never falls during one download.
  double getProgress() const { return progress_; }

 private:
  void responseVersion(JsonView reply, bool isAuto);
  /// Takes the platform's report and announces it.
  template <class Report>
  void didDownload(Event<DownloadReport> announcement, DownloadStatus status, const Report& report);
  void setDownloadStatus(DownloadStatus status, std::string_view failure = {});
  void didDownloadProgress(const NativeDownloadProgress& report);

  UpdateOffer data_;
  CheckUpdateResult checkStatus_ = CheckUpdateResult::NONE;
  CheckUpdateType checkType_ = CheckUpdateType::AUTO;
  bool newAppForce_ = false;
  bool newAppSilence_ = false;
  std::string newVerInfo_;
  bool isDidShowUpdateScene_ = false;
  bool isHideUpdate_ = false;

  DownloadStatus downloadStatus_ = DownloadStatus::NONE;
  double progress_ = 0;

  BannerCache banners_;
  HttpCall query_;
  Timer debugWait_;
};

}  // namespace sg::launch
