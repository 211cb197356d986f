#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/fragment/FreePhoneManager.h"
#include "app/models/sign/SignManager.h"
#include "app/models/task/TaskManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "server/Server.h"
#include "server/game/GameFaults.h"
#include "server/game/GameServer.h"
#include "server/game/features/FragmentState.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

using testing::Gt;

/// The daily screens, each earning its reward by real touches, seen on the screen and on the server.
class Daily : public Journey {
 protected:
  void startAtHome() { player.startPlaying(asVeteran({.guns = {12, 8}, .diamonds = 100})); }

  server::GameServer& game() { return player.server().game(); }
  int64_t amountOnServer() { return game().player().amount; }
  int64_t diamondsOnServer() { return game().player().diamond; }

  /// The balances that the top bar shows agree with the server's.
  void expectTopBarAgrees() {
    player.dismissPopups();
    EXPECT_EQ(player.textOf("node_amount/labValue"), getCurrencyStr(amountOnServer()));
    EXPECT_EQ(player.textOf("labDiamond"), getNumberStr(static_cast<double>(diamondsOnServer())));
  }

  void putPrizeAway(std::string_view popup) {
    player.until(popup);
    player.back();
    player.untilGone(popup);
  }
};

TEST_F(Daily, TheSignInWheelPaysOneVideosPrizeADay) {
  startAtHome();
  player.pressInMenu("btnSign");
  player.until("SignAlertLayer");
  player.press("btnDraw");
  player.watchVideo();
  player.snapshot("sign-spun");
  putPrizeAway("GotAmountAlertLayer");

  EXPECT_THAT(amountOnServer(), Gt(0));
  EXPECT_EQ(gMgr->getUserManager().getUserAmount(), amountOnServer());
  EXPECT_TRUE(gMgr->getSignManager().isTodayDrawed());
  const int64_t paid = amountOnServer();

  player.press("btnDraw");
  EXPECT_TRUE(player.reads("今天已经签到"));
  EXPECT_EQ(amountOnServer(), paid);
  expectTopBarAgrees();

  player.restart(kNextMidnight - kStartTime);
  EXPECT_FALSE(gMgr->getSignManager().isTodayDrawed());
}

TEST_F(Daily, ClaimedTasksFillTheActivityBoxesWhichPayDiamonds) {
  startAtHome();
  // The market's diamond box is one of the day's tasks.
  player.press("imgAddDiamond");
  player.press("Panel_1/btnAD");
  player.watchVideo();
  putPrizeAway("GotItemsAlertLayer");
  player.dismissPopups();
  // And fifteen points more from merging, as a busy morning would bring.
  for (int merge = 0; merge < 50; ++merge) gMgr->getTaskManager().increaseDailyTaskData(TaskId::kMergeGun);

  player.press("btn_task");
  player.until("TaskAlertLayer");
  player.snapshot("tasks-claimable");
  for (int claim = 0; claim < 2; ++claim) {
    player.press("btnGet/text:领取");
    player.wait(0.5);
  }
  EXPECT_EQ(gMgr->getTaskManager().daily().getDailyTaskTotalProgess(), 25);
  EXPECT_EQ(gMgr->getTaskManager().boxes().getTaskBoxAwardStateWith(1), BoxState::kClaimable);

  const int64_t diamonds = diamondsOnServer();
  player.press("Image_box_1");
  player.wait(0.5);
  player.dismissPopups();
  EXPECT_EQ(diamondsOnServer(), diamonds + 10);
  EXPECT_EQ(gMgr->getTaskManager().boxes().getTaskBoxAwardStateWith(1), BoxState::kClaimed);
  expectTopBarAgrees();

  // A second press on an opened box sends nothing.
  player.press("btn_task");
  player.press("Image_box_1");
  EXPECT_EQ(diamondsOnServer(), diamonds + 10);
}

TEST_F(Daily, AnOnlineTaskRunsItsTimeAndPaysItsVideoOnce) {
  startAtHome();
  player.press("btn_task");
  player.press("btnTab2");
  player.press("onlineTask2/btnResearch");
  EXPECT_TRUE(player.sees("onlineTask2/labCountdown"));
  player.until("onlineTask2/btnAD", 660);
  player.snapshot("online-task-ready");
  player.press("onlineTask2/btnAD");
  player.watchVideo();

  EXPECT_EQ(amountOnServer(), 5);
  EXPECT_TRUE(player.sees("onlineTask2/btnResearch"));
  EXPECT_TRUE(player.reads("今日剩余：4次"));
  expectTopBarAgrees();
}

TEST_F(Daily, TheLuckyWheelPaysTheSectorItStopsOn) {
  startAtHome();
  player.press("btn_rddraw");
  player.until("HongzuanDrawAlertLayer");
  player.press("btnVideo");
  player.watchVideo();
  putPrizeAway("GotAmountAlertLayer");

  EXPECT_THAT(amountOnServer(), Gt(0));
  EXPECT_EQ(gMgr->getUserManager().getUserAmount(), amountOnServer());
  expectTopBarAgrees();
}

TEST_F(Daily, TheWelcomeMailPaysItsAttachmentOnce) {
  startAtHome();
  const int64_t diamonds = diamondsOnServer();
  player.pressInMenu("btnMail");
  player.press("text:欢迎来到十六枪");
  player.until("MailDetailAlertLayer");
  player.snapshot("mail-detail");
  player.press("MailDetailAlertLayer/btnGet");
  player.wait(0.5);

  EXPECT_EQ(diamondsOnServer(), diamonds + 20);
  EXPECT_EQ(amountOnServer(), 10);
  player.press("MailDetailAlertLayer/btnGet");
  EXPECT_EQ(diamondsOnServer(), diamonds + 20);
  expectTopBarAgrees();
}

TEST_F(Daily, TheFragmentPageSignsOnceADayAndDrawsItsChances) {
  startAtHome();
  player.press("btn_swcj");
  player.until("FreePhonePhoneAlertLayer");
  FreePhoneManager& activity = gMgr->getFreePhoneManager();
  const int draws = activity.getFragmentDrawData().remNb;
  ASSERT_GT(draws, 0);

  player.press("btnGet");
  putPrizeAway("GotItemsAlertLayer");
  EXPECT_EQ(activity.getFreePhoneSignCount(), 0);
  EXPECT_EQ(activity.getFragmentDrawData().signTotal, 1);

  player.press("btnDraw");
  putPrizeAway("GotItemsAlertLayer");
  EXPECT_EQ(activity.getFragmentDrawData().remNb, draws - 1);
  player.snapshot("fragments-drawn");
  EXPECT_TRUE(player.sees("FreePhonePhoneAlertLayer"));
}

TEST_F(Daily, AFragmentDrawIsCreditedOnceThoughThePlayerLeavesBeforeTheLampStops) {
  startAtHome();
  player.press("btn_swcj");
  player.until("FreePhonePhoneAlertLayer");
  FreePhoneManager& activity = gMgr->getFreePhoneManager();
  const int draws = activity.getFragmentDrawData().remNb;

  player.press("btnDraw");
  player.back();
  player.press("btnClose");
  EXPECT_TRUE(player.sees("FreePhonePhoneAlertLayer"));
  putPrizeAway("GotItemsAlertLayer");

  const server::FragmentState onServer = game().player().state<server::FragmentState>();
  const FragmentDrawData& shown = activity.getFragmentDrawData();
  EXPECT_EQ(shown.phFt, onServer.phoneFragments);
  EXPECT_EQ(shown.atFt, onServer.redFragments);
  EXPECT_EQ(shown.remNb, draws - 1);
  player.press("btnClose");
  player.untilGone("FreePhonePhoneAlertLayer");
}

TEST_F(Daily, ARefusedFragmentSignOrDrawGivesItsButtonBack) {
  startAtHome();
  game().faults().add({.message = "RcFragmentSign", .code = 14, .times = 1});
  game().faults().add({.message = "RcFragmentDrawReward", .code = 14, .times = 1});
  player.press("btn_swcj");
  player.until("FreePhonePhoneAlertLayer");
  FreePhoneManager& activity = gMgr->getFreePhoneManager();
  const int draws = activity.getFragmentDrawData().remNb;

  player.press("btnGet");
  player.press("btnGet");
  putPrizeAway("GotItemsAlertLayer");
  EXPECT_EQ(activity.getFragmentDrawData().signTotal, 1);

  player.press("btnDraw");
  player.press("btnDraw");
  putPrizeAway("GotItemsAlertLayer");
  EXPECT_EQ(activity.getFragmentDrawData().remNb, draws - 1);
}

TEST_F(Daily, TheFragmentPageOpenedAfterTheActivityLeavesNothingBehind) {
  startAtHome();
  player.restart(15 * 24 * 3600);
  player.dismissPopups();
  EXPECT_EQ(alertRoot().showFreeMobilePhoneAlert(), nullptr);
  player.wait(1);
  EXPECT_FALSE(player.sees("FreePhonePhoneAlertLayer"));
  EXPECT_TRUE(alertRoot().getAlertArr().empty());
  player.pressInMenu("btnMail");
  EXPECT_TRUE(player.sees("MailAlertLayer"));
}

}  // namespace
}  // namespace sg
