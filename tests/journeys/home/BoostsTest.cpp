/*
 * Buys boosts with diamonds or a video and checks the outcome when the server answers, refuses or
 * stays silent, or when the popup closes too early. A test starts as a veteran, opens a popup and,
 * where needed, plants a fault for the next UpdateDiamond before it presses the button. The
 * outcome is read from the requests the server counted, from the diamonds on both sides and from
 * the button's state. Where requests are counted exactly, earlier ones are forgotten first, so
 * that the count covers the purchases under test.
 */
#include <string_view>

#include "app/configs/AlertIdConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/game/GameManager.h"
#include "app/models/game/Income.h"
#include "app/models/user/UserManager.h"
#include "app/utils/AppBase.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/boosts/BoostPopups.h"
#include "engine/widgets/Widget.h"
#include "server/Server.h"
#include "server/game/GameFaults.h"
#include "server/game/GameServer.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

/// The popups that sell a boost for diamonds: each purchase is paid once, and none leaves a dead button.
class Boosts : public Journey {
 protected:
  server::GameServer& game() { return player.server().game(); }
  int64_t diamondsOnServer() { return game().player().diamond; }
  static double gold() { return gMgr->getUserManager().getUserGold(); }
  // Counts requests as they arrive, so those that are refused or left unanswered are included.
  int diamondChanges() { return game().faults().countRequests("UpdateDiamond"); }
  static bool isEnabled(std::string_view target) {
    // A target that is not found, or is no widget, reads as disabled.
    const auto* button = dynamic_cast<const Widget*>(screen::find(target));
    return button && button->isEnabled();
  }
};

TEST_F(Boosts, TheOfflinePopupClosedBeforeItsReplyStillPaysOnce) {
  player.startPlaying(asVeteran({.guns = {12, 10, 10}, .diamonds = 500}));
  player.restart(2 * 3600);
  player.until("OfflineAlertLayer");
  const int64_t diamonds = diamondsOnServer();
  game().faults().forgetRequests();
  const double before = gold();
  // The bonus is worth an hour of income at the least; a second of play earns one second's.
  const double bonus = 3600 * gMgr->getGameManager().income().getProductSpeed();

  player.tap("OfflineAlertLayer/btnDiamond");
  // Closes the popup right after the tap, so the reply arrives when the popup is gone. The
  // diamonds and the gold must still change, and just once.
  player.back();
  player.untilGone("OfflineAlertLayer");
  player.wait(1);

  EXPECT_EQ(diamondChanges(), 1);
  EXPECT_LT(diamondsOnServer(), diamonds);
  EXPECT_EQ(gMgr->getUserManager().getUserDiamond(), diamondsOnServer());
  EXPECT_GT(gold(), before + bonus);
}

TEST_F(Boosts, AMultipliedOfflineRewardTakesItsOffersAwayAndKeepsTheDaysVideoCount) {
  player.startPlaying(asVeteran({.guns = {12, 10, 10}, .diamonds = 500}));
  player.restart(2 * 3600);
  player.until("OfflineAlertLayer/labRemCount");
  player.tap("OfflineAlertLayer/btnDiamond");
  // This picture appears once the multiple is paid. Both offers are gone by then, while the line
  // with the day's remaining count stays.
  player.until("OfflineAlertLayer/imgFanbei");
  player.wait(1);
  player.snapshot("offline-multiplied");

  EXPECT_FALSE(player.sees("OfflineAlertLayer/btnDiamond"));
  EXPECT_FALSE(player.sees("OfflineAlertLayer/btnVideo"));
  EXPECT_TRUE(player.reads("今日剩余次数："));
}

TEST_F(Boosts, ARefusedOfflineMultipleIsNotOfferedAgainAndPaysNothing) {
  player.startPlaying(asVeteran({.guns = {12, 10, 10}, .diamonds = 500}));
  player.restart(2 * 3600);
  player.until("OfflineAlertLayer");
  game().faults().forgetRequests();
  // Refuses a single request, so a further one would go through.
  game().faults().add({.message = "UpdateDiamond", .code = 104, .times = 1});
  const int64_t diamonds = diamondsOnServer();
  const double before = gold();

  player.tap("OfflineAlertLayer/btnDiamond");
  player.wait(1);
  EXPECT_FALSE(isEnabled("OfflineAlertLayer/btnDiamond"));
  EXPECT_TRUE(isEnabled("OfflineAlertLayer/btnVideo"));
  EXPECT_EQ(diamondsOnServer(), diamonds);
  // A second of play earns far less than the multiple would.
  EXPECT_LT(gold(), before + 60 * gMgr->getGameManager().income().getProductSpeed());

  // The fault is used up, so a second request would now be paid. The count staying at 1 shows that
  // the disabled button sent nothing.
  player.tap("OfflineAlertLayer/btnDiamond");
  player.wait(1);
  EXPECT_EQ(diamondChanges(), 1);
}

TEST_F(Boosts, TheAutoMergeButtonWaitsOutTheRunningMergeAndThenOffersTheVideo) {
  player.startPlaying(asVeteran({.guns = {12}}));
  player.dismissPopups();
  // The day's first start is free; the popup shows what the second costs.
  gMgr->getAdManager().autoMerge().startAutoMerge();
  ASSERT_NE(alertRoot().boosts().showAutoMergeAlert(), nullptr);
  player.until("AutoMergeAlertLayer/labRemTime");
  player.snapshot("automerge-running");

  EXPECT_FALSE(isEnabled("AutoMergeAlertLayer/btnVideo"));
  EXPECT_EQ(player.textOf("AutoMergeAlertLayer/spriteWord"), "免费开启");
  EXPECT_EQ(player.textOf("AutoMergeAlertLayer/labRemTime"), "05:00");
  // The merging lasts 300 seconds: half a second before the end the button is still disabled, and
  // half a second after it the video is on offer.
  player.wait(299.5);
  EXPECT_FALSE(isEnabled("AutoMergeAlertLayer/btnVideo"));
  player.wait(1);
  EXPECT_EQ(player.textOf("AutoMergeAlertLayer/labRemTime"), "00:00");
  EXPECT_TRUE(isEnabled("AutoMergeAlertLayer/btnVideo"));
  EXPECT_TRUE(player.sees("AutoMergeAlertLayer/spriteVideo"));
}

TEST_F(Boosts, ASpeedUpTappedAgainWhileItsPurchaseIsOutIsRefusedAloudAndSendsNothing) {
  player.startPlaying(asVeteran({.guns = {12}, .diamonds = 500}));
  player.press("btn_rdspeed");
  // A veteran comes back to a speed-up that still runs.
  player.until("SpeedupAlertLayer/btnDiamond", 600);
  game().faults().forgetRequests();
  // The request reaches the server and gets no answer, so the purchase stays open on the game's
  // side.
  game().faults().add(
      {.message = "UpdateDiamond", .effect = server::GameFault::Effect::StaySilent, .times = 1});
  const int64_t diamonds = diamondsOnServer();

  player.press("SpeedupAlertLayer/btnDiamond");
  player.wait(1);
  // The button stays enabled while the purchase is out, so the second press gets through to the
  // check that refuses it with a message.
  EXPECT_TRUE(isEnabled("SpeedupAlertLayer/btnDiamond"));
  player.press("SpeedupAlertLayer/btnDiamond");
  EXPECT_TRUE(player.reads("网络异常，请稍后重试"));
  player.wait(1);
  EXPECT_EQ(diamondChanges(), 1);

  // Losing the connection ends the open purchase, and the next press sends a request again. The
  // count is 2 because the refused press sent none.
  game().faults().dropSockets();
  player.press("SpeedupAlertLayer/btnDiamond");
  player.wait(1);
  EXPECT_EQ(diamondChanges(), 2);
  EXPECT_LT(diamondsOnServer(), diamonds);
  EXPECT_TRUE(player.reads("正在加速"));
}

TEST_F(Boosts, TheSpeedUpsVideoButtonStaysEnabledWhileItsVideoPlays) {
  player.startPlaying(asVeteran({.guns = {12}}));
  player.press("btn_rdspeed");
  player.until("SpeedupAlertLayer/btnAD", 600);

  player.press("SpeedupAlertLayer/btnAD");
  // The video opens as a popup of its own, and the button is looked at while that is still open.
  EXPECT_TRUE(app->isAlertOpen(AlertId::kAdAlertLayer));
  EXPECT_TRUE(isEnabled("SpeedupAlertLayer/btnAD"));
  player.watchVideo();
  player.wait(1);
  EXPECT_TRUE(player.reads("正在加速"));
}

TEST_F(Boosts, ARefusedTrainingPurchaseGivesItsButtonBack) {
  player.startPlaying(asVeteran({.guns = {12}, .diamonds = 500}));
  game().faults().add({.message = "UpdateDiamond", .code = 104, .times = 1});
  player.press("btn_train");
  player.until("TrainAlertLayer");
  const int64_t diamonds = diamondsOnServer();

  player.press("btnDiamond");
  player.wait(1);
  EXPECT_EQ(diamondsOnServer(), diamonds);
  // The second press can buy only if the refusal gave the button back. The single fault is spent
  // by now, so the diamonds go down.
  player.press("btnDiamond");
  player.wait(1);
  EXPECT_LT(diamondsOnServer(), diamonds);
  EXPECT_EQ(gMgr->getUserManager().getUserDiamond(), diamondsOnServer());
}

TEST_F(Boosts, ATrainingTappedWhileAnotherIsOutIsRefusedAloudAndSendsNothing) {
  player.startPlaying(asVeteran({.guns = {12}, .diamonds = 500}));
  player.press("btn_train");
  player.until("TrainAlertLayer");
  game().faults().forgetRequests();
  game().faults().add(
      {.message = "UpdateDiamond", .effect = server::GameFault::Effect::StaySilent, .times = 1});

  player.press("train1/btnDiamond");
  player.wait(1);
  // An open purchase blocks the other rows too: this one is refused although its own training was
  // not asked for before.
  player.press("train2/btnDiamond");
  EXPECT_TRUE(player.reads("网络异常，请稍后重试"));
  player.snapshot("train-second-refused");
  player.wait(1);
  EXPECT_EQ(diamondChanges(), 1);

  // The silence ends with the connection; then both rows buy again.
  game().faults().dropSockets();
  player.press("train2/btnDiamond");
  player.wait(1);
  player.press("train1/btnDiamond");
  player.wait(1);
  // The three are the unanswered request of the first row and one from each row after the
  // connection was dropped. The refused press is not among them.
  EXPECT_EQ(diamondChanges(), 3);
  EXPECT_EQ(gMgr->getUserManager().getUserDiamond(), diamondsOnServer());
}

}  // namespace
}  // namespace sg
