/*
 * Keeps automatic merging as one saved end time, so whether it runs is a comparison with the clock
 * and no timer is needed.
 */
#include "app/models/advertisement/AutoMerge.h"

#include "app/models/ManagerRegistry.h"
#include "app/models/task/TaskManager.h"
#include "app/utils/AppBase.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"

namespace sg {
namespace {

constexpr StoreKey<int64_t> kAutoMergeEndTime{"kAutoMergeEndTime"};
constexpr int64_t kDuration = 300;

}  // namespace

int64_t AutoMerge::startAutoMerge() {
  // A new start replaces the end instead of adding to it: starts at 1000 and 1100 end at 1400, not
  // 1600.
  const int64_t endTime = XKTime::GetCurrentTime() + kDuration;
  setValue(kAutoMergeEndTime, endTime);
  gMgr->getTaskManager().increaseDailyTaskData(TaskId::kAutoMerge);
  sendMsg(kEventAutoMerge);
  app->addToast("自动合成开启");
  return endTime;
}

int64_t AutoMerge::getAutoMergeEndTime() const {
  return getValue(kAutoMergeEndTime);
}

int AutoMerge::getAutoMergeUnReadNum() const {
  const DailyTaskData* starts = gMgr->getTaskManager().getDailyTaskData(TaskId::kAutoMerge);
  const bool hasStartedToday = starts && starts->progress > 0;
  // A run begun before midnight still gives 1 after it, until today has a start.
  return hasStartedToday && getAutoMergeEndTime() > XKTime::GetCurrentTime() ? 0 : 1;
}

}  // namespace sg
