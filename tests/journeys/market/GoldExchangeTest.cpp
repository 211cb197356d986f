/*
 * Plays the gold exchange dialog through a simulated player and compares three views of the same
 * event: the labels on screen, the client's managers and the server's player record. A test starts
 * with visit, which logs in with a chosen diamond balance, opens the dialog and keeps the gold for
 * a single exchange in coin. The cell pnl1 makes one exchange for 10 diamonds and pnl2 makes ten
 * for 100. History rows arrive over time, so a test has to let time pass before it counts the full
 * list. Server faults are queued before the press that is meant to meet them.
 */
#include "app/models/ManagerRegistry.h"
#include "app/models/login/LoginManager.h"
#include "app/models/market/ShopManager.h"
#include "app/models/task/TaskManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/exchange/ExchangePopups.h"
#include "engine/scene/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Widget.h"
#include "server/Server.h"
#include "server/game/GameServer.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

constexpr int kLevel = 12;

class GoldExchange : public Journey {
 protected:
  // The gun level given to the veteran is the one used to look up coin, so coin has to agree with
  // the amount that the dialog itself shows in labExchange.
  void visit(int64_t diamonds) {
    player.startPlaying(asVeteran({.guns = {kLevel}, .diamonds = diamonds}));
    ASSERT_NE(alertRoot().exchange().showGoldExchangeAlert(), nullptr);
    player.until("GoldExchangeAlertLayer");
    coin = gMgr->getShopManager().getGoldExchangeConfig(kLevel);
  }

  // A missing list comes back as null, which rows() counts as 0, so tests may count before the
  // first exchange.
  static ListView* history() { return dynamic_cast<ListView*>(screen::find("listView")); }
  static size_t rows() { return history() ? history()->getItems().size() : 0; }
  int64_t diamondsOnServer() { return player.server().game().player().diamond; }

  double coin = 0;
};

TEST_F(GoldExchange, TenExchangesPayAtLeastTwelveTimesOneAndAreRevealedRowByRow) {
  visit(1000);
  EXPECT_EQ(player.textOf("labExchange"), getNumberStr(coin));
  EXPECT_EQ(player.textOf("pnl2/labValue"), getNumberStr(12 * coin));
  EXPECT_FALSE(player.sees("pnlScroll"));
  EXPECT_FALSE(player.reads("每次兑换的金币会列在这里"))
      << "the history's place stays empty until it has a row";

  // Read before the press, so that the difference afterwards is this exchange's payout alone.
  const double gold = gMgr->getUserManager().getUserGold();
  player.press("pnl2/btnExchange");
  player.until("GotItemsAlertLayer");
  // Ten exchanges end in 11 rows, ten results and a summary. Fewer than 11 here shows that they
  // are not all added at once.
  EXPECT_LT(rows(), 11);
  player.back();
  player.wait(5);
  EXPECT_EQ(rows(), 11);
  player.snapshot("gold-exchange-ten");

  EXPECT_EQ(diamondsOnServer(), 900);
  EXPECT_EQ(gMgr->getTaskManager().getDailyTaskData(TaskId::kGoldExchange)->progress, 0)
      << "only the market's exchanges count for the task";
  const double paid = gMgr->getUserManager().getUserGold() - gold;
  // Only a lower bound is known, as the payout may exceed the twelvefold amount on the cell. The
  // exact sum is checked against the summary row instead.
  EXPECT_GE(paid, 12 * coin);
  // The summary comes last, so it is on top.
  EXPECT_EQ(history()->getItems().front()->view<Label>("labGold")->getString(), getNumberStr(paid));
}

// The ten exchanges owe 11 rows and the single one adds just its own, without a summary: 11 + 1 =
// 12. The diamonds go 1000 - 100 - 10 = 890.
TEST_F(GoldExchange, TappingAgainShowsTheRestOfTheHistoryAtOnce) {
  visit(1000);
  player.press("pnl2/btnExchange");
  player.until("GotItemsAlertLayer");
  player.back();
  player.untilGone("GotItemsAlertLayer");
  // The case exists only while rows are still outstanding, so the test stops here if the list is
  // already full.
  ASSERT_LT(rows(), 11);
  player.press("pnl1/btnExchange");
  // Checked with no wait after the press: the old rows must be there at once, while the new one
  // may still be on its way.
  EXPECT_GE(rows(), 11);
  player.wait(2);
  EXPECT_EQ(rows(), 12);
  EXPECT_EQ(diamondsOnServer(), 890);
}

TEST_F(GoldExchange, ARefusedExchangeGivesTheButtonBackAndAddsNothing) {
  visit(1000);
  // Answers the next UpdateDiamond with an error and is then used up. The balance stays at 1000
  // and the pressed button has to come back.
  player.server().game().faults().add({.message = "UpdateDiamond", .code = 104, .times = 1});
  player.press("pnl1/btnExchange");
  player.wait(2);
  EXPECT_EQ(rows(), 0);
  EXPECT_FALSE(player.sees("pnlScroll"));
  EXPECT_TRUE(dynamic_cast<Widget*>(screen::find("pnl1/btnExchange"))->isEnabled());
  EXPECT_EQ(diamondsOnServer(), 1000);
}

TEST_F(GoldExchange, ATapOnTheOtherCellWhileAnExchangeIsOutLeavesThatExchangeAlone) {
  visit(1000);
  // With no reply the exchange stays pending, which gives the second press something to disturb.
  player.server().game().faults().add(
      {.message = "UpdateDiamond", .effect = server::GameFault::Effect::StaySilent, .times = 1});
  player.press("pnl1/btnExchange");
  ASSERT_TRUE(gMgr->getUserManager().isChangingDiamond());
  player.press("pnl2/btnExchange");
  // The server never heard of the exchange, as the new connection tells.
  player.server().game().faults().dropSockets();
  player.wait(5);
  EXPECT_EQ(rows(), 0);
  EXPECT_EQ(diamondsOnServer(), 1000);
  for (const char* button : {"pnl1/btnExchange", "pnl2/btnExchange"}) {
    EXPECT_TRUE(dynamic_cast<Widget*>(screen::find(button))->isEnabled()) << button;
  }
}

// Unlike a refusal, a lost connection brings no reply that could enable the button again. Only the
// pressed cell is held; the other stays usable.
TEST_F(GoldExchange, AnExchangeThatCannotBeSentKeepsItsButtonOffUntilAReply) {
  visit(1000);
  gMgr->getLoginManager().closeConnect();
  player.press("pnl1/btnExchange");
  player.wait(2);
  EXPECT_FALSE(dynamic_cast<Widget*>(screen::find("pnl1/btnExchange"))->isEnabled());
  EXPECT_TRUE(dynamic_cast<Widget*>(screen::find("pnl2/btnExchange"))->isEnabled());
  EXPECT_EQ(player.server().game().faults().countRequests("UpdateDiamond"), 0);
  EXPECT_EQ(rows(), 0);
}

TEST_F(GoldExchange, TooFewDiamondsShowThePriceInRedAndTheStandardButtonsWork) {
  // 50 diamonds cover the 10 of pnl1 but not the 100 of pnl2, so the two prices must differ in
  // colour.
  visit(50);
  player.snapshot("gold-exchange-short");
  const auto priceColor = [](std::string_view cell) {
    return dynamic_cast<Label*>(screen::find(std::string(cell) + "/nodeRich/label"))->getStyle().color;
  };
  EXPECT_EQ(player.textOf("pnl1/nodeRich/label"), "10");
  EXPECT_EQ(player.textOf("pnl2/nodeRich/label"), "100");
  EXPECT_NE(priceColor("pnl1"), priceColor("pnl2"));

  player.press("btnHelp");
  player.until("HelpAlertLayer");
  player.back();
  player.untilGone("HelpAlertLayer");
  player.press("GoldExchangeAlertLayer/btnClose");
  player.untilGone("GoldExchangeAlertLayer");
}

}  // namespace
}  // namespace sg
