#pragma once

#include <optional>

#include "common/EventBus.h"
#include "engine/base/Scheduler.h"
#include "launch/configs/LaunchStatusConfig.h"
#include "launch/network/ParameterFiles.h"

namespace sg::launch {

/// Sent after every reply for the server information, good or failed.
inline constexpr Event<> kResponseVersion{"e_response_version"};

/// The launch without its screens: it asks for the server information until it gets it, chooses the servers,
/// brings the data up to date and decides which updates are due.
class VersionCheck {
 public:
  /// Asks now, and again two seconds after each failure.
  void requestVersion();
  /// Drops a retry that is waiting. A request under way is not affected.
  void cancelRetry() { retry_.cancel(); }

  /// Whether the latest request has been answered well and both data sets are there.
  bool hasAnswers() const;
  /// Whether there is more to do than to start the application.
  bool shouldUpdate() const;

  /// This run's verdict; absent until it is decided.
  std::optional<VersionStatus> getVersionStatus() const { return versionStatus_; }
  /// The verdict that was decided last, in this run or an earlier one. The file is read once.
  VersionStatus getOldVersionStatus() const;

 private:
  void responseVersion(const std::optional<ServerInfo>& info);
  void didGetData(const ServerInfo& info);
  void didFail();
  void checkUpdate();
  void setOldVersionStatus(VersionStatus status);

  ParameterFiles files_{[this] { checkUpdate(); }};
  std::optional<VersionStatus> versionStatus_;
  mutable std::optional<VersionStatus> oldVersionStatus_;
  Timer retry_;
};

}  // namespace sg::launch
