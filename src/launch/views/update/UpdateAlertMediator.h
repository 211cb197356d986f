#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "launch/configs/LaunchStatusConfig.h"
#include "launch/models/CustDatas.h"
#include "launch/views/Mediator.h"
#include "launch/views/public/AlertButtons.h"

namespace sg::launch {

inline constexpr Event<> kUpdateAlertCancel{"e_update_alert_cancel"};
inline constexpr Event<> kUpdateAlertHide{"e_update_alert_hide"};
inline constexpr Event<> kUpdateAlertExit{"e_update_alert_exit"};

/// The alert that offers a new package, with its notes, reward and banner, and then follows the download.
class UpdateAlertMediator : public Mediator {
 public:
  explicit UpdateAlertMediator(Node& component);

  /// What the alert may say to an offer without an award. No alert shows it yet.
  static std::string_view getNoAwardText() { return "为了让您有更好的游戏体验,请在更新后进行游戏"; }

 private:
  void setStatus(DownloadStatus status);
  void updateInfoLabel(DownloadStatus status);
  void addAward(const std::vector<UpdateAward>& awards);
  void hideAward(const std::string& kind);
  void addBanner(const std::string& address);

  AlertButtons buttons_;
  std::optional<DownloadStatus> status_;
};

}  // namespace sg::launch
