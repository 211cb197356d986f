/*
 * Shows the hot update's state as text and buttons, and decides whether the alert is seen at all.
 * Status and failure arrive together, first from the manager and then with every status event. A
 * button press is reported and then turned into a message or a call on the manager.
 */
#include "launch/views/viduva/ViduvaAlertMediator.h"

#include <fmt/core.h>

#include "engine/scene/Label.h"
#include "launch/LaunchManager.h"
#include "launch/bridge/LaunchAppMiddleManager.h"
#include "launch/models/st/STManager.h"
#include "launch/models/viduva/ViduvaLaunchManager.h"
#include "launch/views/viduva/ViduvaProgressMediator.h"

namespace sg::launch {
namespace {

void buttonOnClicked(const ButtonTitle& title) {
  auto& viduva = gLaunchMgr->getViduvaManager();
  // Reported before the switch, since the actions below may change the status the button was
  // pressed in.
  gLaunchMgr->getSTManager().stViduvaAlertOnClicked(viduva.getNewResForce(), viduva.getStatus(), title.text);

  switch (title.action) {
    case AlertAction::kExit: return sendLaunchMsg(kViduvaAlertExit);
    // Hiding also closes the alert, through the same message as ignoring it.
    case AlertAction::kHide: viduva.hideViduva(); [[fallthrough]];
    case AlertAction::kIgnore: return sendLaunchMsg(kViduvaAlertCancel);
    case AlertAction::kDownload:
    case AlertAction::kResume:
      // Pressing the button away from Wi-Fi counts as consent, which is recorded before the
      // download starts.
      if (!gLaunchMgr->getAppMiddleManager().isOnWifi()) viduva.setNonWifiDownload(true);
      return viduva.startDownloadFile();
    case AlertAction::kInstall:
    case AlertAction::kNone: return;
  }
}

}  // namespace

ViduvaAlertMediator::ViduvaAlertMediator(Node& component)
    : Mediator(component), buttons_(component, buttonOnClicked) {
  mediate<ViduvaProgressMediator>(*view("node_alert_progress_bar"));
  const auto& viduva = gLaunchMgr->getViduvaManager();
  setStatus(viduva.getStatus(), viduva.getFailure());
  for (const auto event : kViduvaStatusEvents) {
    regLaunchMsg(event, [this](const ViduvaReport& report) { setStatus(report.status, report.failure); });
  }
}

void ViduvaAlertMediator::setStatus(ViduvaStatus status, std::optional<ViduvaFailure> failure) {
  // The failure is compared too, because a storage failure has a text of its own under the same
  // status.
  if (status == status_ && failure == failure_) return;
  status_ = status;
  failure_ = failure;

  const auto& viduva = gLaunchMgr->getViduvaManager();
  const bool isForced = viduva.getNewResForce();
  gLaunchMgr->getSTManager().stViduvaAlertStatusChange(isForced, status);

  const double megabytes = viduva.getTotalDownloadSize() / kBytesPerMegabyte;
  const std::string_view info =
      failure == ViduvaFailure::kStorage ? StrViduvaStorageFail : StrViduvaInfo[status];
  // The text is chosen at run time, so fmt can't check it in the build; its placeholders must suit
  // one number.
  view<Label>("Text_info")->setString(fmt::format(fmt::runtime(info), megabytes));
  buttons_.updateButtons(StrViduvaBtnTitle[status].of(isForced));

  const bool isSmall = viduva.isSmallResDownload();
  const bool isStopped = status == ViduvaStatus::FAIL || status == ViduvaStatus::PAUSE;
  // A small update stays hidden while it moves. Once stopped, a forced one appears, and an
  // unforced one stays hidden and is cancelled below.
  getComponent().setVisible(!isSmall || (isStopped && isForced));
  if (isSmall && isStopped && !isForced) sendLaunchMsg(kViduvaAlertCancel);
}

}  // namespace sg::launch
