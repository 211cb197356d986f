/*
 * Plays the daily and online tasks as a player would and checks both what the screen shows and
 * what the game's managers and the test server hold. Progress comes from button presses or
 * straight from the task manager, a claim goes to the server, and the reply moves the row's state,
 * the points bar, the boxes and the red dots. Server faults make a claim go unanswered, lose its
 * reply or be refused, and the wall clock is pushed forward to run out timers or turn the day.
 * Request counts are cumulative, so tests forget them before the part they measure.
 */
#include <algorithm>
#include <string>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/task/TaskManager.h"
#include "app/models/user/UserManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Widget.h"
#include "server/Server.h"
#include "server/game/GameFaults.h"
#include "server/game/GameServer.h"
#include "server/params/LogServer.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

class DailyTasks : public Journey {
 protected:
  // Reads the balance that the server keeps, so a reward that was merely shown on the device does
  // not pass for a paid one.
  int64_t diamondsOnServer() { return player.server().game().player().diamond; }
  /// The activity bar reads the day's points as its percentage.
  static float pointsShown() { return dynamic_cast<FillBar&>(*screen::find("LoadingBar_2")).getPercent(); }

  // Waits until the popup is there, so a caller may press its rows right away.
  void openTasks() {
    player.press("btn_task");
    player.until("TaskAlertLayer");
  }
  // The timed tasks stand on the second tab, which the popup does not open on by itself.
  void openOnlineTasks() {
    openTasks();
    player.press("btnTab2");
  }

  // Takes one speed-up by video. The income is read after the offer opens and before the video
  // plays, so the last check compares the same label without and with the bonus.
  void speedUp() {
    player.press("btn_rdspeed");
    player.until("SpeedupAlertLayer/btnAD");
    const std::string income = player.textOf("labGold_stx");
    player.press("SpeedupAlertLayer/btnAD");
    player.watchVideo();
    player.until("text:正在加速", 5);
    player.dismissPopups();
    EXPECT_NE(player.textOf("labGold_stx"), income) << "the income shows the bonus";
  }
};

TEST_F(DailyTasks, SpeedUpsAndTrainingFillTheFirstBoxWhichPaysDiamonds) {
  // The 100 diamonds are there to pay for the training further down, which costs diamonds.
  player.startPlaying(asVeteran({.guns = {8}, .diamonds = 100}));
  gMgr->getGameManager().airdrops().stopLandEggHandle();

  speedUp();
  // speedUp() expects the income to change, so the second one waits, for up to 400 seconds, until
  // the animation of the first has gone.
  player.untilGone("btn_rdspeed/node_anim", 400);
  player.dismissPopups();
  speedUp();

  player.press("btn_train");
  player.until("TrainAlertLayer");
  player.snapshot("training");
  // The price is not written here: the balance before the press is kept, and any drop on the
  // server means that the training was paid.
  const int64_t beforeTraining = diamondsOnServer();
  player.press("train1/btnDiamond");
  ASSERT_TRUE(player.waitFor([&] { return diamondsOnServer() < beforeTraining; }, 5));
  EXPECT_EQ(player.textOf("node_diamond/labDiamond"), std::to_string(diamondsOnServer()));
  player.dismissPopups();

  openTasks();
  player.snapshot("tasks-done");
  // The same name is pressed twice. A claimed row loses its button, so the second press finds the
  // other finished task. Two claims of 10 points make the 20 read from the bar, and no third
  // button may be left.
  for (int claimed = 0; claimed < 2; ++claimed) {
    player.press("btnGet/imgFree");
    player.wait(1);
  }
  EXPECT_FALSE(player.sees("btnGet/imgFree"));
  EXPECT_EQ(pointsShown(), 20);
  player.snapshot("tasks-claimed");

  // Read after both claims, so that the 10 diamonds can come from the box alone.
  const int64_t beforeBox = diamondsOnServer();
  player.press("Image_box_1");
  ASSERT_TRUE(player.waitFor([&] { return diamondsOnServer() == beforeBox + 10; }, 5));
  player.wait(1);
  player.snapshot("tasks-box");
  player.dismissPopups();
  // dismissPopups() may have closed the task popup along with the reward. Either the box shows its
  // mark or no popup is left to show it.
  EXPECT_TRUE(player.sees("Image_box_1/imgYlq_0") || !player.hasPopup());
  EXPECT_EQ(player.textOf("node_diamond/labDiamond"), std::to_string(diamondsOnServer()));
  EXPECT_EQ(gMgr->getUserManager().getUserDiamond(), diamondsOnServer());
}

TEST_F(DailyTasks, TheDayTurnsBetweenSavesAndRestartsLeaveUnfinishedTasksInPlay) {
  player.startPlaying(asVeteran({.guns = {8}}));
  // Each start builds the managers anew.
  const auto tasks = []() -> TaskManager& { return gMgr->getTaskManager(); };
  // Returns a copy of the entry, so a value being checked does not depend on a pointer into
  // managers that a restart replaces.
  const auto task = [&](TaskId group) { return *tasks().getDailyTaskData(group); };
  // Counts one at a time until the progress read back reaches the target. Targets must lie within
  // the task's maximum, since a count that raised nothing would keep the loop running.
  const auto countUpTo = [&](TaskId group, int progress) {
    while (task(group).progress < progress) tasks().increaseDailyTaskData(group);
  };
  constexpr TaskId kClaimed = TaskId::kTrain;
  constexpr TaskId kUnfinished = TaskId::kMergeGun;

  countUpTo(kClaimed, task(kClaimed).maxProgress);
  ASSERT_TRUE(tasks().requestRecDailyTaskRw(kClaimed));
  ASSERT_TRUE(player.waitFor([&] { return task(kClaimed).status == TaskStatus::kClaimed; }, 5));
  // Three counts must leave this task unfinished, so its maximum has to be above 3.
  ASSERT_GT(task(kUnfinished).maxProgress, 3);
  countUpTo(kUnfinished, 3);

  // The second round checks data that has already been saved, loaded and kept once.
  for (int restart = 1; restart <= 2; ++restart) {
    player.restart(60);
    // Waits for the day's fetch, so the checks below also cover what the server's answer does to
    // the progress loaded from the save.
    player.waitFor([&] { return tasks().getBoolFetchDailyTaskFinish(); }, 5);
    player.wait(1);
    EXPECT_EQ(task(kClaimed).status, TaskStatus::kClaimed) << "restart " << restart;
    EXPECT_EQ(task(kUnfinished).status, TaskStatus::kRunning) << "restart " << restart;
    EXPECT_EQ(task(kUnfinished).progress, 3) << "restart " << restart;
    EXPECT_EQ(task(kUnfinished).lastLv, 0) << "restart " << restart;
  }

  // The day turns while the game runs: the next count is the new day's first, and is saved under it.
  player.server().game().faults().forgetRequests();
  // The clock jumps with the managers still holding yesterday's entries, a progress of 3 and a
  // claim. The next count must therefore give 1 and not 4, and must put the claimed task back to
  // running at 0.
  player.clock.setWallTime(kNextMidnight + 60);
  tasks().increaseDailyTaskData(kUnfinished);
  EXPECT_EQ(task(kUnfinished).progress, 1);
  EXPECT_EQ(task(kClaimed).status, TaskStatus::kRunning);
  EXPECT_EQ(task(kClaimed).progress, 0);
  player.wait(1);
  // The change of day must bring a fresh fetch, whose answer may not restore the old claim.
  EXPECT_GE(player.server().game().faults().countRequests("FetchDailyTaskData"), 1);
  EXPECT_EQ(task(kClaimed).status, TaskStatus::kRunning) << "yesterday's claim is not today's";
  // Starting again shows that the single count was saved under the new day.
  player.restart();
  player.wait(1);
  EXPECT_EQ(task(kUnfinished).progress, 1);
  EXPECT_EQ(task(kClaimed).status, TaskStatus::kRunning);
}

TEST_F(DailyTasks, AClaimThatGoesUnansweredLeavesTheOtherRowsClaimable) {
  player.startPlaying(asVeteran({.guns = {8}}));
  TaskManager& tasks = gMgr->getTaskManager();
  // One count finishes either of these tasks, so both rows are claimable when the popup opens.
  for (const TaskId group : {TaskId::kTrain, TaskId::kDiamondBox}) tasks.increaseDailyTaskData(group);
  // With one use the fault swallows the first claim alone. The second is answered: two requests,
  // one claimed task and 10 points.
  player.server().game().faults().add(
      {.message = "RcDailyTaskActiveValue", .effect = server::GameFault::Effect::StaySilent, .times = 1});
  openTasks();
  player.press("dailyTask1/btnGet");
  player.wait(1);
  // A row may change to claimed on a reply only. Without one it stays claimable, and the open
  // request must not hold back the next row's claim.
  EXPECT_EQ(tasks.getDailyTaskData(TaskId::kTrain)->status, TaskStatus::kClaimable);
  player.press("dailyTask2/btnGet");
  player.wait(1);
  EXPECT_EQ(player.server().game().faults().countRequests("RcDailyTaskActiveValue"), 2);
  EXPECT_EQ(tasks.getDailyTaskData(TaskId::kDiamondBox)->status, TaskStatus::kClaimed);
  EXPECT_EQ(pointsShown(), 10);
}

TEST_F(DailyTasks, ALevelClaimRefusedAsTakenAlreadyIsToastedAndFetchesNothing) {
  player.startPlaying(asVeteran({.guns = {8}}));
  TaskManager& tasks = gMgr->getTaskManager();
  tasks.increaseDailyTaskData(TaskId::kTrain);
  // After the day's first fetch.
  player.wait(3);
  player.server().game().faults().add({.message = "RcDailyTaskActiveValue", .code = 602, .times = 1});
  // Forgets the fetch made at the start, so the count of 0 below covers just what follows the
  // refusal.
  player.server().game().faults().forgetRequests();
  openTasks();
  player.press("dailyTask1/btnGet");
  player.wait(1);
  EXPECT_TRUE(player.reads("每日任务奖励领取失败(code=602)"));
  // Gives a fetch time to go out before its absence is checked.
  player.wait(2);
  EXPECT_EQ(player.server().game().faults().countRequests("FetchDailyTaskData"), 0);
  EXPECT_EQ(tasks.getDailyTaskData(TaskId::kTrain)->status, TaskStatus::kClaimable);
}

TEST_F(DailyTasks, ATaskDoneInPlayLightsTheTaskButtonOnceAPopupCloses) {
  player.startPlaying(asVeteran({.guns = {8}}));
  player.dismissPopups();
  ASSERT_FALSE(player.sees("btn_task/redPoint"));
  gMgr->getTaskManager().increaseDailyTaskData(TaskId::kTrain);
  // Finishing the task does not light the button by itself. The dot appears once a popup has been
  // opened and closed over the home screen.
  player.wait(1);
  EXPECT_FALSE(player.sees("btn_task/redPoint"));
  player.press("btn_train");
  player.until("TrainAlertLayer");
  player.dismissPopups();
  EXPECT_TRUE(player.sees("btn_task/redPoint"));
}

TEST_F(DailyTasks, ATimerClaimedUpToItsLimitStaysOffButStillLightsTheTabWhenItRunsOutAgain) {
  player.startPlaying(asVeteran({.guns = {8}}));
  // Moves the wall clock one second past the timer, for instance 3601 seconds for an hour, then
  // lets the game run for 1.5 seconds to notice it.
  const auto runOut = [&](int64_t seconds) {
    player.clock.setWallTime(player.clock.wallTime() + static_cast<double>(seconds) + 1);
    player.wait(1.5);
  };
  // Task 5: an hour, diamonds that the server pays, once a day.
  openOnlineTasks();
  player.snapshot("tasks-online");
  EXPECT_EQ(player.textOf("onlineTask5/labDailyTotal"), "今日剩余：1次");
  player.press("onlineTask5/btnResearch");
  EXPECT_TRUE(player.sees("onlineTask5/labCountdown"));
  runOut(3600);
  EXPECT_TRUE(player.sees("btnTab2/redPoint"));
  const int64_t diamonds = diamondsOnServer();
  player.press("onlineTask5/btnGet");
  ASSERT_TRUE(player.waitFor([&] { return diamondsOnServer() == diamonds + 20; }, 5));
  player.dismissPopups();
  // The popup is opened afresh, so the label and the disabled button come from the state after the
  // claim.
  openOnlineTasks();
  EXPECT_EQ(player.textOf("onlineTask5/labDailyTotal"), "今日剩余：0次");
  EXPECT_FALSE(dynamic_cast<Widget&>(*screen::find("onlineTask5/btnResearch")).isEnabled());

  // A timer started before the limit was reached, as from another screen, runs out all the same.
  gMgr->getTaskManager().startOnlineTask(5);
  runOut(3600);
  // The daily limit disables the row's start button, but a timer started through the manager still
  // runs out. It counts as one unread task and offers its claim button.
  EXPECT_EQ(gMgr->getTaskManager().online().getOnlineTaskUnreadNum(), 1);
  player.dismissPopups();
  openOnlineTasks();
  EXPECT_TRUE(player.sees("btnTab2/redPoint"));
  EXPECT_TRUE(player.sees("onlineTask5/btnGet"));
}

TEST_F(DailyTasks, TheDaysBoxesComeWithTheTaskScreenWhichLightsThoseThatThePointsReach) {
  player.startPlaying(asVeteran({.guns = {8}}));
  // After the day's first fetch.
  player.wait(3);
  TaskManager& tasks = gMgr->getTaskManager();
  // Claims through the manager instead of the popup, so the points arrive without the boxes having
  // been asked for.
  for (const TaskId group : {TaskId::kTrain, TaskId::kDiamondBox}) {
    tasks.increaseDailyTaskData(group);
    ASSERT_TRUE(tasks.requestRecDailyTaskRw(group));
  }
  ASSERT_TRUE(player.waitFor([&] { return tasks.daily().getDailyTaskTotalProgess() == 20; }, 5));
  player.dismissPopups();
  EXPECT_FALSE(player.sees("btn_task/redPoint")) << "no box was asked for";
  EXPECT_TRUE(tasks.boxes().getDailyTaskAwardState().empty());

  openTasks();
  // The 20 points reach the first of the five boxes and not the second.
  EXPECT_TRUE(player.sees("Image_box_1/redPoint"));
  EXPECT_FALSE(player.sees("Image_box_2/redPoint"));
  EXPECT_FALSE(player.sees("btnTab1/redPoint")) << "the tab counted before the boxes were made";
  EXPECT_EQ(tasks.boxes().getDailyTaskAwardState().size(), 5);
  player.press("btnClose");
  player.untilGone("TaskAlertLayer");
  EXPECT_TRUE(player.sees("btn_task/redPoint"));
  // On this second opening the boxes already exist, so the tab's dot can count the claimable one.
  openTasks();
  EXPECT_TRUE(player.sees("btnTab1/redPoint"));
}

TEST_F(DailyTasks, ABoxShownLockedUnlocksWhenTheDaysFetchBringsItsPoints) {
  player.startPlaying(asVeteran({.guns = {8}}));
  player.wait(3);
  for (const TaskId group : {TaskId::kTrain, TaskId::kDiamondBox}) {
    gMgr->getTaskManager().increaseDailyTaskData(group);
  }
  // Opening the popup makes the boxes while the points are still 0, so the first one is held as
  // locked.
  openTasks();
  ASSERT_FALSE(player.sees("Image_box_1/redPoint"));
  // The server takes both claims, and the device hears of neither.
  player.server().game().faults().add(
      {.message = "RcDailyTaskActiveValue", .effect = server::GameFault::Effect::LoseReply, .times = 2});
  for (const char* row : {"dailyTask1/btnGet", "dailyTask2/btnGet"}) {
    player.press(row);
    player.wait(2);
  }
  player.restart();
  TaskManager& tasks = gMgr->getTaskManager();
  ASSERT_TRUE(player.waitFor([&] { return tasks.getBoolFetchDailyTaskFinish(); }, 5));
  EXPECT_EQ(tasks.daily().getDailyTaskTotalProgess(), 20);
  // The device knew of no points before the restart. The fetched 20 must unlock the box without
  // the task popup being opened.
  EXPECT_EQ(tasks.boxes().stateOf(1), BoxState::kClaimable);
  player.dismissPopups();
  EXPECT_TRUE(player.sees("btn_task/redPoint"));
}

TEST_F(DailyTasks, AVideoClaimThatGoesUnansweredLeavesTheOtherVideoRowsTheirVideos) {
  player.startPlaying(asVeteran({.guns = {8}}));
  // Tasks 2 and 4: ten and twenty minutes, then a video.
  openOnlineTasks();
  player.press("onlineTask2/btnResearch");
  player.press("onlineTask4/btnResearch");
  // 1201 seconds pass the longer timer of 1200 and so the shorter one of 600 too, leaving both
  // rows ready for their videos.
  player.clock.setWallTime(player.clock.wallTime() + 1201);
  player.until("onlineTask4/btnAD", 3);
  player.server().game().faults().add(
      {.message = "RcOnlineTaskReward", .effect = server::GameFault::Effect::StaySilent, .times = 1});
  player.server().game().faults().forgetRequests();

  player.press("onlineTask2/btnAD");
  player.watchVideo();
  player.wait(1);
  ASSERT_EQ(player.server().game().faults().countRequests("RcOnlineTaskReward"), 1);
  // Read after the first, unanswered claim, so the 10 more can come from the second video alone.
  const int64_t amount = player.server().game().player().amount;
  player.press("onlineTask4/btnAD");
  player.watchVideo();
  EXPECT_TRUE(player.waitFor([&] { return player.server().game().player().amount == amount + 10; }, 5));
  EXPECT_EQ(player.server().game().faults().countRequests("RcOnlineTaskReward"), 2);
}

TEST_F(DailyTasks, AReadyVideoRowReportsItsOfferAtEveryBuildOfTheListButNotOnATapOfItsOwnTab) {
  player.startPlaying(asVeteran({.guns = {8}}));
  // Counts the matching lines that the server has received so far. The total is never reset, so
  // the checks expect 1 and then 2.
  const auto offers = [&] {
    return std::ranges::count_if(player.server().logs().eventLines(), [](const std::string& line) {
      return line.find(";130;11_2;1;") != std::string::npos;
    });
  };
  // Task 2: ten minutes, then a video.
  openOnlineTasks();
  player.press("onlineTask2/btnResearch");
  player.clock.setWallTime(player.clock.wallTime() + 601);
  player.until("onlineTask2/btnAD", 3);
  ASSERT_TRUE(player.waitFor([&] { return offers() == 1; }, 60));
  player.press("btnTab1");
  player.press("btnTab2");
  EXPECT_TRUE(player.waitFor([&] { return offers() == 2; }, 60));
  // A tap on the tab in sight builds nothing.
  player.press("btnTab2");
  // A log line may arrive late, so the unchanged count is read after 40 seconds.
  player.wait(40);
  EXPECT_EQ(offers(), 2);
}

}  // namespace
}  // namespace sg
