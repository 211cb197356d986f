#pragma once

#include <string>

#include "common/EventBus.h"

namespace sg::launch {

struct NativeEvent;

struct NativeDownloadStatus {
  int updateStatus = 0;
  std::string msg;
};

struct NativeDownloadProgress {
  /// In percent.
  double progress = 0;
};

struct NativeDownloadResult {
  int result = 0;
};

// How the platform's download of a new package is going. These travel on the launch bus.
inline constexpr Event<NativeDownloadStatus> kMiddleDownloadStart{"e_middle_did_download_start"};
inline constexpr Event<NativeDownloadProgress> kMiddleDownloadProgress{
    "e_middle_did_download_update_progress"};
inline constexpr Event<NativeDownloadStatus> kMiddleDownloadPause{"e_middle_did_download_pause"};
inline constexpr Event<NativeDownloadStatus> kMiddleDownloadFail{"e_middle_did_download_fail"};
inline constexpr Event<NativeDownloadResult> kMiddleDownloadFinished{"e_middle_did_download_finished"};
inline constexpr Event<NativeDownloadResult> kMiddleInstallFinished{"e_middle_did_install_finished"};

/// Posts the event of an "update." key, and nothing for any other.
void postUpdateEvent(const NativeEvent& event);

}  // namespace sg::launch
