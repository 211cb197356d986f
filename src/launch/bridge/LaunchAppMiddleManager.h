#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Scheduler.h"
#include "launch/bridge/NativeBridge.h"

namespace sg::launch {

/// The launcher's bridge to native code: the shared facts, and the controls of a package download.
class LaunchAppMiddleManager final : public NativeBridge {
 public:
  LaunchAppMiddleManager(const Settings& settings, NativeCaller& native, Platform platform);

  /// Asks anew each time, so it notices a change of network.
  bool isOnWifi() { return app_getNetworkType() == NetworkStatus::kCCNetworkStatusReachableViaWiFi; }

  int device_getChannelId() override;

  bool update_isSupportUpdate();
  /// Opens the address in the browser. False when it is no web address or no browser answers.
  /// Opens the address in the browser, which checks nothing: `md5` goes unused.
  bool update_download(const std::string& url, std::string_view md5);
  void update_pauseDownload();
  /// The desktop plays a download out: ten per cent a second.
  void update_resumeDownload();
  bool update_install();
  void update_setWifiOnlyDownload(bool isWifiOnly);
  void update_setSilenceDownload(bool isSilent);

  /// The advertising networks in the package, with commas between their ids. Nothing when a phone can't say.
  std::optional<std::string> ad_getSurportSdkIds();
  void ad_loadAndShowSplash(int sdkId, const std::string& adId);

 private:
  int debugChannelId() const override;
  void simulateDownload();

  Timer simulation_;
};

}  // namespace sg::launch
