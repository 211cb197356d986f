/*
 * Redraws a progress bar from the hot update manager, once on construction and then at every
 * status event. The events' reports are ignored in favour of the manager's present state. The top
 * variant reuses all of this with another bar, whose callbacks send launch messages.
 */
#include "launch/views/viduva/ViduvaProgressMediator.h"

#include <utility>

#include <fmt/core.h>

#include "launch/LaunchManager.h"
#include "launch/configs/LaunchStringConfig.h"
#include "launch/models/viduva/ViduvaLaunchManager.h"

namespace sg::launch {
namespace {

// Both states share one picture, so a stopped bar can't be told from a moving one by its image.
constexpr BarImages kImages{.going = "#img_progress_js_1.png", .stopped = "#img_progress_js_1.png"};

BarState barStateOf(ViduvaStatus status) {
  switch (status) {
    case ViduvaStatus::NONE:
    // With the file list fetched the bar rests as it does before the start; the statuses left to
    // the default count as moving.
    case ViduvaStatus::FLIST_COMPLETE: return BarState::kIdle;
    case ViduvaStatus::COMPLETE:
    case ViduvaStatus::BACK_COMPLETE: return BarState::kFinished;
    case ViduvaStatus::FAIL: return BarState::kFailed;
    case ViduvaStatus::PAUSE: return BarState::kPaused;
    default: return BarState::kMoving;
  }
}

}  // namespace

ViduvaProgressMediator::ViduvaProgressMediator(Node& component)
    : ViduvaProgressMediator(component, std::make_unique<ProgressBar>(component, kImages)) {}

ViduvaProgressMediator::ViduvaProgressMediator(Node& component, std::unique_ptr<ProgressBar> bar)
    : Mediator(component), bar_(std::move(bar)) {
  for (const auto event : kViduvaStatusEvents) regLaunchMsg(event, [this] { refresh(); });
  refresh();
}

void ViduvaProgressMediator::refresh() {
  const auto& viduva = gLaunchMgr->getViduvaManager();
  // The manager gives a share of one, while the bar takes a percentage: 0.426 becomes 42.6, and
  // the text says 42.
  const double percent = 100 * viduva.getProgress();
  bar_->show(static_cast<int>(viduva.getStatus()), barStateOf(viduva.getStatus()), percent,
             fmt::format(StrViduvaProgressFormat, static_cast<int>(percent)));
}

ViduvaTopProgressMediator::ViduvaTopProgressMediator(Node& component)
    : ViduvaProgressMediator(
          component,
          std::make_unique<TopProgressBar>(
              component, [] { sendLaunchMsg(kViduvaTopBarClicked); },
              [] { sendLaunchMsg(kViduvaAutoShowAlert, gLaunchMgr->getViduvaManager().getStatus()); })) {}

}  // namespace sg::launch
