/*
 * Merges one pair at a time by a step that schedules its own successor. The event starts the
 * chain, and each step compares the end time from the ad manager with the clock before it acts.
 * The board merges the data first and the grid then shows the result. endTime_ marks a run and
 * feeds the countdown, which the home tick refreshes.
 */
#include "app/views/home/board/HomeAutoMerge.h"

#include <algorithm>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/game/GameManager.h"
#include "app/utils/XKTime.h"
#include "app/utils/text/TimeText.h"
#include "app/views/alert/merge/MergeGunNode.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/board/HomeGrid.h"
#include "app/views/public/GunNode.h"
#include "engine/scene/Label.h"

namespace sg {
namespace {

constexpr double kRetryDelay = 0.6;

int levelOf(const GunNode* cell) {
  return cell->getGunData()->level;
}

}  // namespace

HomeAutoMerge::HomeAutoMerge(HomeMainLayer& screen)
    : HomePart(screen),
      icon_(*screen.view("btn_auto"), "img_zdhc", "merging"),
      countdown_(screen.view("btn_auto")->view<Label>("lab_rem_time")) {}

void HomeAutoMerge::initEventListener() {
  regMsg(kEventAutoMerge, &HomeAutoMerge::startAutoMerge);
}

void HomeAutoMerge::startAutoMerge() {
  // The event can arrive while a step is pending; without this, two chains could merge side by
  // side.
  nextStep_.cancel();
  const int64_t endTime = gMgr->getAdManager().autoMerge().getAutoMergeEndTime();
  if (endTime <= XKTime::GetCurrentTime()) {
    endTime_.reset();
    icon_.setAlive(false);
    return countdown_->setString("");
  }
  // The end is taken when a run begins; while it lasts the tick counts down to it.
  if (!endTime_) {
    endTime_ = endTime;
    icon_.setAlive(true);
  }

  const auto pair = getCanMergeNodes();
  // No pair now doesn't end the run, since a gun bought or dropped meanwhile may make one.
  if (!pair) return scheduleStep(kRetryDelay);
  const auto [from, into] = *pair;
  if (const GunPtr gun = gMgr->getGameManager().board().merge(from->getGunData(), into->getGunData()).gun) {
    screen_.grid().merge(*from, *into, gun);
    // The next step waits out the merge effect, so the steps don't overlap on the board.
    scheduleStep(MergeGunNode::kDuration);
  }
}

void HomeAutoMerge::scheduleStep(double seconds) {
  nextStep_ = gScheduler->after(seconds, [this] { startAutoMerge(); });
}

void HomeAutoMerge::reloadCountdown() {
  countdown_->setString(endTime_ ? getRemainTime(*endTime_) : "");
}

std::optional<std::pair<GunNode*, GunNode*>> HomeAutoMerge::getCanMergeNodes() const {
  const int maxLevel = gMgr->getGameManager().catalog().getMaxGunLevel();
  std::vector<GunNode*> cells = screen_.grid().activeCells();
  // Left out are a gun under the finger, super guns, and guns of the top level, which have no next
  // level to merge into. levelOf reads the gun's data, so the cells passed in must hold one, as
  // active cells do.
  std::erase_if(cells, [&](const GunNode* cell) {
    return cell->getDragging() || cell->getGunData()->superLevel || levelOf(cell) == maxLevel;
  });
  // Sorting brings equal levels together, lowest first: 5, 2, 3, 2, 5 becomes 2, 2, 3, 5, 5, and
  // the pair of 2s is found. Being stable, it keeps equal levels in the grid's order, so the
  // earlier cell merges into the later one.
  std::ranges::stable_sort(cells, {}, levelOf);
  const auto first = std::ranges::adjacent_find(cells, {}, levelOf);
  if (first == cells.end()) return std::nullopt;
  // adjacent_find gives the first of two equal neighbours, so the element after it exists.
  return std::pair(first[0], first[1]);
}

}  // namespace sg
