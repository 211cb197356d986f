#pragma once

#include <optional>
#include <string>

#include "common/EventBus.h"
#include "launch/models/ServerInfo.h"
#include "launch/models/viduva/ViduvaManager.h"

namespace sg::launch {

inline constexpr double kBytesPerMegabyte = 1024 * 1024;

inline constexpr Event<ViduvaReport> kViduvaDownloading{"e_viduva_status_downloading"};
inline constexpr Event<ViduvaReport> kViduvaComplete{"e_viduva_status_complete"};
inline constexpr Event<ViduvaReport> kViduvaBackDownloading{"e_viduva_status_back_downloading"};
inline constexpr Event<ViduvaReport> kViduvaBackComplete{"e_viduva_status_back_complete"};
inline constexpr Event<ViduvaReport> kViduvaFail{"e_viduva_status_fail"};
inline constexpr Event<ViduvaReport> kViduvaPause{"e_viduva_status_pause"};
inline constexpr Event<ViduvaReport> kViduvaFlistDownloading{"e_viduva_status_flist_downloading"};
inline constexpr Event<ViduvaReport> kViduvaFlistComplete{"e_viduva_status_flist_complete"};

/// One for each `ViduvaStatus` after NONE, in its order.
inline constexpr Event<ViduvaReport> kViduvaStatusEvents[] = {
    kViduvaDownloading, kViduvaComplete, kViduvaBackDownloading,  kViduvaBackComplete,
    kViduvaFail,        kViduvaPause,    kViduvaFlistDownloading, kViduvaFlistComplete,
};

/// The hot-update policy: whether an update is due, forced or small, and when it may start. It announces
/// every report of the engine on the launch bus.
class ViduvaLaunchManager final : public ViduvaManager {
 public:
  /// Takes the offer of a good server information; nothing stands for a failed request.
  void didGetData(const std::optional<ViduvaOffer>& offer);
  /// Does nothing once the update has been started.
  void start() override;

  CheckViduvaResult getCheckStatus() const { return checkStatus_; }
  void setCheckStatus(CheckViduvaResult result) { checkStatus_ = result; }
  bool hasViduva() const { return checkStatus_ == CheckViduvaResult::HAS_UPDATE; }

  const ViduvaOffer& getData() const { return data_; }
  int64_t getNewResVer() const override { return data_.resCode; }
  std::string getNewResUrl() const override;
  std::string getNewResFlistMd5() const override { return data_.newResFlistMd5; }
  int getViduvaType() const override { return 1; }
  bool getNewResForce() const;
  /// A small update goes ahead on any network, a big one only on WiFi or with the player's permission.
  bool isSmallResDownload() const override;

  bool isWaitDownloadFlist() const;
  /// An optional update that has failed is left for the next start.
  bool isNeedShowViduva() const;
  bool isNeedShowViduvaAtApp() const { return hasViduva() && isHideViduva_; }
  /// The player has put the alert away.
  void hideViduva() { isHideViduva_ = true; }

 private:
  void dispatchStatus(ViduvaReport report) override;
  void didInstall(int64_t resVersion) override;
  void autoStart();

  ViduvaOffer data_;
  CheckViduvaResult checkStatus_ = CheckViduvaResult::NONE;
  bool isHideViduva_ = false;
};

}  // namespace sg::launch
