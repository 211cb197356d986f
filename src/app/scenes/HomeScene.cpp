/*
 * Splits the stay into two alternating spans, home screen and room list, of which at most one has
 * a start time.
 */
#include "app/scenes/HomeScene.h"

#include <utility>

#include "app/controllers/HomeController.h"
#include "app/models/st/STManager.h"
#include "engine/base/Clock.h"

namespace sg {
namespace {

/// Reports the span that is running, if it is, and starts the next.
void switchSpan(const char* name, std::optional<int64_t>& running, std::optional<int64_t>& next) {
  next = gClock->now();
  // Emptying `running` keeps a span from being reported twice. Home begun at 100 and the list
  // opened at 130 reports 30, and the list's span starts at 130.
  if (const auto start = std::exchange(running, std::nullopt))
    gXKSTMgr->stLESceneDuration(name, *next - *start);
}

}  // namespace

HomeScene::HomeScene(SceneParams params) : params_(std::move(params)), startShowHomeTime_(gClock->now()) {}

std::shared_ptr<ControllerBase> HomeScene::initController() {
  return create<HomeController>(params_);
}

void HomeScene::didShowedRoomList() {
  switchSpan("HomeScene", startShowHomeTime_, startShowRoomListTime_);
}

void HomeScene::didClosedRoomList() {
  switchSpan("HomeRoomScene", startShowRoomListTime_, startShowHomeTime_);
}

void HomeScene::stSceneDuration(int64_t /*seconds*/) {
  // After the exit no span is running, so the next switch reports nothing.
  startShowHomeTime_ = startShowRoomListTime_ = std::nullopt;
}

}  // namespace sg
