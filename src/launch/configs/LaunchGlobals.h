#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "launch/configs/BootConfig.h"

namespace sg::launch {

inline constexpr char kProductionSrvPath[] = "pdenv";
inline constexpr char kTestSrvPath[] = "dev";

/// The reports that the platform is to hear once in a run.
struct ReportState {
  bool role_loaded = false;
};

/// What the launch found out, kept for the application to read for the rest of the run.
struct LaunchGlobals {
  /// The resource server's base address, ending in "/".
  std::string LaunchSrvHeader;
  std::string LaunchSrvPath = kProductionSrvPath;

  /// The login server. Absent until good server information has arrived.
  std::optional<std::string> LaunchUserUrl;
  std::optional<std::string> LaunchLogUrl;
  std::string LaunchAuthHttpUrl;
  std::string LaunchSmsHttpUrl;
  std::string LaunchPayCallbackUrl;
  std::string LaunchLogHttpUrl;

  /// The versions of the game parameters and of the customisation data.
  int64_t LaunchDataVerNum = 0;
  int64_t LaunchCustVerNum = 0;
  /// The resource version in force: the package's, or the installed hot update's.
  int64_t kResVersion = kPackageResVersion;

  /// The time of the first launch on this device.
  std::optional<int64_t> LaunchDeviceNo;
  ReportState LaunchReportState;

  /// The parameter server's base address, without a closing "/".
  std::string LaunchParamHttpUrl() const { return LaunchSrvHeader + LaunchSrvPath; }
  /// The base address of static pictures and videos.
  std::string LaunchResPath() const { return LaunchSrvHeader + "static/"; }
  bool isTestServer() const { return LaunchSrvPath == kTestSrvPath; }
};

}  // namespace sg::launch

namespace sg {

inline launch::LaunchGlobals* gLaunch = nullptr;

}  // namespace sg
