/*
 * Redraws a progress bar from the update manager at every download event. The handlers take no
 * report: refresh reads the manager anew, so the bar shows its state at that moment. The top
 * variant differs only in the bar it hands to the protected constructor, with one callback for a
 * tap and one that asks for the alert.
 */
#include "launch/views/update/UpdateProgressMediator.h"

#include <utility>

#include <fmt/core.h>

#include "launch/LaunchManager.h"
#include "launch/configs/LaunchStringConfig.h"
#include "launch/models/update/UpdateManager.h"

namespace sg::launch {
namespace {

constexpr BarImages kImages{.going = "#launch_update_progress_green_long.png",
                            .stopped = "#launch_update_progress_red_long.png"};

BarState barStateOf(DownloadStatus status) {
  switch (status) {
    case DownloadStatus::NONE: return BarState::kReady;
    case DownloadStatus::FINISH: return BarState::kFinished;
    case DownloadStatus::FAIL: return BarState::kFailed;
    case DownloadStatus::PAUSE: return BarState::kPaused;
    // Every status not named above counts as a download in motion, so a new one would land here
    // too.
    default: return BarState::kMoving;
  }
}

void askForAlert() {
  // The status is read when the message is sent, not when the bar is built.
  sendLaunchMsg(kUpdateAutoShowAlert, gLaunchMgr->getUpdateManager().getDownloadStatus());
}

}  // namespace

UpdateProgressMediator::UpdateProgressMediator(Node& component)
    : UpdateProgressMediator(component, std::make_unique<ProgressBar>(component, kImages)) {}

UpdateProgressMediator::UpdateProgressMediator(Node& component, std::unique_ptr<ProgressBar> bar)
    : Mediator(component), bar_(std::move(bar)) {
  for (const auto event : kDownloadEvents) regLaunchMsg(event, [this] { refresh(); });
  refresh();
}

void UpdateProgressMediator::refresh() {
  const auto& update = gLaunchMgr->getUpdateManager();
  // The bar gets the exact percentage, but the text drops the fraction: 99.9 reads as 99.
  bar_->show(static_cast<int>(update.getDownloadStatus()), barStateOf(update.getDownloadStatus()),
             update.getProgress(),
             fmt::format(StrUpdateProgressFormat, static_cast<int>(update.getProgress())));
}

UpdateTopProgressMediator::UpdateTopProgressMediator(Node& component)
    : UpdateProgressMediator(component,
                             std::make_unique<TopProgressBar>(
                                 component, [] { sendLaunchMsg(kUpdateTopBarClicked); }, askForAlert)) {}

}  // namespace sg::launch
