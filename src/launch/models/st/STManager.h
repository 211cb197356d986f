#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "launch/configs/LaunchStatusConfig.h"

namespace sg::launch {

enum class StEvent {
  kViduvaStatusChange = 2,
  kViduvaAlertStatusChange = 3,
  kViduvaAlertOnClicked = 4,
  kUpdateStatusChange = 5,
  kUpdateAlertStatusChange = 6,
  kUpdateAlertOnClicked = 7,
  kClientActivate = 100,
  kClientLoadingTime = 101,
  kViduvaCheck = 341,
  kUpdateCheck = 342,
};

/// The launcher's statistics. The log server hears only of the client's activation; the steps of the two
/// kinds of update go no further than the launch log.
class STManager {
 public:
  void stClientActivate();
  /// Posts one event. Its sequence number is used up even when the post is refused.
  bool addEvent(StEvent id, std::string label);

  /// The time of the first activation on this device, which is now when there was none yet.
  int64_t getClientActivateTime();
  /// The number of the day since the first activation, which was on day 1.
  int64_t getActivateDay();

  void stViduvaCheck(CheckViduvaResult result, bool isForced);
  void stViduvaStatusChange(bool isForced, bool isBig, ViduvaStatus status);
  void stViduvaAlertStatusChange(bool isForced, ViduvaStatus status);
  void stViduvaAlertOnClicked(bool isForced, ViduvaStatus status, std::string_view title);
  /// `result` is absent when the reply decided nothing.
  void stUpdateCheck(CheckUpdateType type, std::optional<CheckUpdateResult> result, bool isForced,
                     bool isSilent, bool isDownloaded);
  void stUpdateStatusChange(bool isForced, DownloadStatus status, std::string_view failure);
  void stUpdateAlertStatusChange(bool isForced, DownloadStatus status);
  void stUpdateAlertOnClicked(bool isForced, DownloadStatus status, std::string_view title);

  // What the events are made of: the launch store's ids and the device's answers.
  static int64_t getUid();
  static std::string getUUID();
  static std::string getUDID();
  static std::string getIDFA();
  static std::string getIMEI();
  static std::string getDeviceInfo();
  static std::string getApnTypeName();
  static std::string getOperatorName();
  /// The running scene's class, "UNKNOWN" before the first.
  static std::string getSceneName();
  /// The launcher knows no gold: always -1.
  static double getGold() { return -1; }
  std::optional<int64_t> getGameEnterTime() const { return gameEnterTime_; }
  void setGameEnterTime(int64_t time) { gameEnterTime_ = time; }

 private:
  std::optional<int64_t> gameEnterTime_;
};

}  // namespace sg::launch
