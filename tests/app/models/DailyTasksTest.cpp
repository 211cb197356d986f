/*
 * Checks the daily counters of task groups, the boxes opened with activation points, and the
 * stored timers of online tasks. A group moves through counting, claiming and catching up with a
 * fetched list of claims, and the order of these steps decides whether it climbs a level or stands
 * claimed. The box and timer tests build their objects directly, without the ladder.
 */
#include <gmock/gmock.h>

#include "app/models/task/DailyTasks.h"
#include "app/models/task/OnlineTasks.h"
#include "app/models/task/TaskBoxes.h"

namespace sg {
namespace {

constexpr TaskId kMerge = TaskId::kMergeGun;
constexpr TaskId kTrain = TaskId::kTrain;

class TaskLadder : public testing::Test {
 protected:
  // A day without saved groups starts each group from the table at its first level. The table
  // below is already in place, since members are initialised before this body runs.
  TaskLadder() { tasks.beginDay({}); }

  void merge(int times) {
    while (times-- > 0) tasks.count(kMerge);
  }
  // Needs the group to exist: getDailyTaskData() gives null for a group that the day does not
  // hold.
  const DailyTaskData& merges() const { return *tasks.getDailyTaskData(kMerge); }

  // The two levels of the merge group have different points, so a total shows which one was used:
  // 30 is the first level's, 99 the second's.
  DailyTasks tasks{{{.group = kMerge, .lv = 1, .condition = 2, .desc = "two", .activation = 30},
                    {.group = kMerge, .lv = 2, .condition = 5, .desc = "five", .activation = 99},
                    {.group = kTrain, .lv = 1, .condition = 1, .activation = 70}}};
};

TEST_F(TaskLadder, AGroupCountsToItsTargetAndIsWorthItsFirstLevelsPoints) {
  EXPECT_FALSE(tasks.count(TaskId::kDropBox));
  // The third merge is lost, as counting stops at the target of 2.
  merge(3);
  EXPECT_EQ(merges().progress, 2);
  EXPECT_EQ(tasks.getDailyTaskUnreadNum(), 1);
  tasks.didClaim({kMerge, 1});
  EXPECT_FALSE(tasks.count(kMerge));
  EXPECT_EQ(tasks.getDailyTaskTotalProgess(), 30);

  // The claimed group moves to level 2, whose points are not earned until it is claimed too, so
  // the total falls from 30 to 0.
  tasks.catchUp({{kMerge, 1}});
  EXPECT_EQ(merges().desc, "five");
  merge(3);
  EXPECT_EQ(tasks.getDailyTaskTotalProgess(), 0);
  tasks.didClaim({kMerge, 2});
  // There is no level 3, so the group stays at the last one.
  tasks.catchUp({{kMerge, 2}});
  EXPECT_EQ(merges().desc, "five");
  EXPECT_EQ(tasks.getDailyTaskTotalProgess(), 30);
}

TEST_F(TaskLadder, AFurtherFetchThatListsTheGroupStandsItClaimedAtTheTargetInPlay) {
  merge(2);
  tasks.didClaim({kMerge, 1});
  tasks.catchUp({{kMerge, 1}});
  merge(1);
  ASSERT_EQ(merges().progress, 3);
  // The same level 1 is listed again while level 2 stands at 3 of 5. The group is then filled to 5
  // and counts as claimed.
  tasks.catchUp({{kMerge, 1}});
  EXPECT_EQ(merges().progress, 5);
  EXPECT_EQ(merges().desc, "five");
  EXPECT_EQ(merges().status, TaskStatus::kClaimed);
  EXPECT_FALSE(tasks.count(kMerge));
  EXPECT_EQ(tasks.getDailyTaskTotalProgess(), 30);
}

TEST_F(TaskLadder, AClaimFromAnotherDeviceIsTakenOver) {
  tasks.catchUp({{kMerge, 1}, {kTrain, 1}, {TaskId::kDropBox, 1}});
  EXPECT_EQ(merges().progress, 2);
  EXPECT_EQ(merges().maxProgress, 5);
  // 30 for merging and 70 for training. The third claim has no row in the table and adds nothing.
  EXPECT_EQ(tasks.getDailyTaskTotalProgess(), 100);
}

TEST(TaskBoxes, AreCreatedWhenFirstAskedForAndUnlockedOnlyThenOrOnceThere) {
  TaskBoxes boxes({{.activation = 20}, {.activation = 40}, {.activation = 41}});
  boxes.unlockUpTo(40);
  EXPECT_TRUE(boxes.getDailyTaskAwardState().empty()) << "no box was asked for";
  // Boxes are numbered from 1, and a box is created with the points given at the first question:
  // 20 reaches the 20 of box 1.
  EXPECT_EQ(boxes.getTaskBoxAwardStateWith(1, 20), BoxState::kClaimable);
  EXPECT_EQ(boxes.getTaskBoxAwardStateWith(2, 20), BoxState::kLocked);
  EXPECT_EQ(boxes.getTaskBoxAwardStateWith(3, 20), BoxState::kLocked);
  EXPECT_EQ(boxes.getTaskBoxAwardStateWith(4, 100), BoxState::kLocked) << "a box without a row";
  EXPECT_EQ(boxes.getDailyTaskAwardState().size(), 3);
  EXPECT_EQ(boxes.getTaskBoxAwardStateWith(2, 40), BoxState::kLocked) << "asked again, it stands";

  boxes.markClaimed(1);
  boxes.markClaimed(4);
  boxes.unlockUpTo(40);
  // Lower points do not lock a box again.
  boxes.unlockUpTo(0);
  EXPECT_EQ(boxes.stateOf(1), BoxState::kClaimed);
  EXPECT_EQ(boxes.stateOf(2), BoxState::kClaimable);
  EXPECT_EQ(boxes.stateOf(3), BoxState::kLocked);
  EXPECT_EQ(boxes.stateOf(4), BoxState::kLocked);
  // Only box 2 waits, since box 1 is claimed and box 3 needs 41.
  EXPECT_EQ(boxes.getDailyTaskBoxUnreadNum(), 1);
}

TEST_F(TaskLadder, TheDaysSavedGroupsStandAsTheyWereSaved) {
  tasks.beginDay(
      {{kTrain, {.group = kTrain, .progress = 1, .maxProgress = 1, .status = TaskStatus::kClaimable}}});
  // Saved groups replace the table's: a group that was not saved is absent for the day.
  EXPECT_EQ(tasks.getDailyTaskData(kMerge), nullptr);
  EXPECT_EQ(tasks.getDailyTaskUnreadNum(), 1);
  tasks.beginDay({});
  EXPECT_EQ(merges().maxProgress, 2);
}

TEST(OnlineTimers, AreStoredForEveryTaskOfTheListWithZeroForNone) {
  OnlineTasks timers({{.taskId = 1, .time = 60}, {.taskId = 2, .time = 60}, {.taskId = 3, .time = 60}},
                     {{1, 0}, {2, 100}, {99, 5}});
  // The task list decides what is stored: id 99 is dropped from both maps, and task 3 gets zeros.
  timers.beginDay({{2, 1}, {99, 3}});
  EXPECT_EQ(timers.getTimerState(1), TimerState::kIdle);
  EXPECT_EQ(timers.getOnlineTaskEndTime(2), 100);
  EXPECT_EQ(timers.getEndTimes(), (OnlineTasks::EndTimes{{1, 0}, {2, 100}, {3, 0}}));
  EXPECT_EQ(timers.getTotals(), (OnlineTasks::Totals{{1, 0}, {2, 1}, {3, 0}}));
}

}  // namespace
}  // namespace sg
