#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Scheduler.h"
#include "engine/native/NativeCaller.h"
#include "engine/native/Platform.h"
#include "launch/bridge/NativeBackEnd.h"
#include "launch/bridge/NativeEvent.h"
#include "launch/bridge/NetworkStatus.h"

namespace sg {
struct Settings;
}

namespace sg::launch {

/// What the launcher's bridge and the application's have in common: the facts about the device and the
/// package, and the road by which native code reports back. No operation fails; each has a default.
///
/// An operation asks `backEnd_` and gives the desktop's answer when the platform has no row for it. A derived
/// bridge adds its own rows in its constructor.
class NativeBridge {
 public:
  /// What a bridge does with an "Event_callBack" that is already defined: the application's takes it over,
  /// the launcher's, which comes first, leaves it in place.
  enum class CallbackTakeover { kReplace, kKeep };

  /// Defines "Event_callBack". `settings` and `native` must outlive the bridge. `scriptLog` hears what
  /// iOS hands to the bridge's handler.
  NativeBridge(const Settings& settings, NativeCaller& native, Platform platform,
               CallbackTakeover takeover = CallbackTakeover::kReplace, const ScriptHandler& scriptLog = {});
  virtual ~NativeBridge();

  NativeBridge(const NativeBridge&) = delete;
  NativeBridge& operator=(const NativeBridge&) = delete;

  Platform getTargetPlatform() const { return platform_; }
  /// 1 for Android and Windows, 2 for the others.
  int getPlatform() const;
  /// Shows an http(s) address in the system's browser.
  bool openUrl(const std::string& url) { return native_.openUrl(url); }
  std::string_view getAudioFileSuffix() const;

  int64_t getResVersion() const;
  /// The package's version and the resources', such as "1.2.102001".
  std::string getVersion();
  std::string getOperatorName();
  std::string getApnTypeName();

  /// A value of the package's own configuration.
  std::string config_getStringForKey(std::string_view key, const std::string& defaultValue);

  std::string device_getVersion();
  int device_getVersionCode();
  /// The device's name, its system and its screen size, with "|" between them.
  std::string device_getDeviceInfo();
  virtual int device_getChannelId();
  int device_getOperator();
  /// 1 is WiFi, -1 no network and 0 unknown; 2 to 4 are mobile networks.
  virtual int device_getApnType();
  /// Ends in "/".
  virtual std::string device_getUserDataSavePath();
  std::string device_getUDID();
  virtual std::string device_getUUID();
  std::string device_getIDFA();
  std::string device_getIMEI();

  NetworkStatus app_getNetworkType();

  /// Tells the host platform how far the game has come.
  void report_vusk_info(std::string_view event, std::string_view data = {});

 protected:
  /// Acts on a report of native code, in a later frame than the one in which it came.
  virtual void postEvent(const NativeEvent& event);
  /// When positive, it replaces the channel on the test server.
  virtual int debugChannelId() const { return 0; }

  static constexpr double kEventDelay = 0.05;

  const Settings& settings_;
  NativeCaller& native_;
  const Platform platform_;
  NativeBackEnd backEnd_;
  DelayedCalls delayed_;

 private:
  void Event_callBack(const std::string& text);
  std::string desktopUDID();

  bool definesEventCallBack_ = false;
};

}  // namespace sg::launch
