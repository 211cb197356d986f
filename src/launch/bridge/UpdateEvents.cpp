/*
 * Turns a parsed native report into the launch message that belongs to its key. The code travels
 * as a status or a result, depending on the message, and an unknown key falls through without
 * sending.
 */
#include "launch/bridge/UpdateEvents.h"

#include "engine/base/Strings.h"
#include "launch/bridge/NativeEvent.h"
#include "launch/utils/LaunchMsgManager.h"

namespace sg::launch {

void postUpdateEvent(const NativeEvent& event) {
  const NativeDownloadStatus status{.updateStatus = event.code, .msg = event.msg};
  if (event.key == "update.downloadStart") {
    sendLaunchMsg(kMiddleDownloadStart, status);
  } else if (event.key == "update.downloadUpdateProgress") {
    // The percentage comes in the message field, not in the code:
    // "update.downloadUpdateProgress|0|42.5" sends 42.5, and text that is no number sends 0.
    sendLaunchMsg(kMiddleDownloadProgress, {.progress = parseNumber(event.msg).value_or(0)});
  } else if (event.key == "update.downloadPause") {
    sendLaunchMsg(kMiddleDownloadPause, status);
  } else if (event.key == "update.downloadFail") {
    sendLaunchMsg(kMiddleDownloadFail, status);
  } else if (event.key == "update.downloadFinished") {
    sendLaunchMsg(kMiddleDownloadFinished, {.result = event.code});
  } else if (event.key == "update.installFinished") {
    sendLaunchMsg(kMiddleInstallFinished, {.result = event.code});
  }
}

}  // namespace sg::launch
