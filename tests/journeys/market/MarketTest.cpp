/*
 * Plays the market dialog: the diamond box and the ladder, both paid by watching videos, and the
 * exchange of diamonds for gold. Tests enter through visit, press buttons or call the shop manager
 * directly, and then compare the client's figures with the server's player record. Rewards open a
 * prize dialog that putPrizeAway has to close before the market can be used again. Refusals and
 * lost connections are set up before the action they concern, and the tests check that nothing is
 * paid, counted or sent by mistake.
 */
#include <nlohmann/json.hpp>

#include "app/configs/LocalCacheKeyConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/login/LoginManager.h"
#include "app/models/market/ShopManager.h"
#include "app/models/task/TaskManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/market/MarketPopups.h"
#include "engine/base/Json.h"
#include "server/Server.h"
#include "server/game/GameServer.h"
#include "server/params/Tables.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int kLevel = 12;

class Market : public Journey {
 protected:
  // Enters by the button a player would use. The default of no diamonds means that whatever the
  // server holds afterwards came from rewards.
  void visit(int64_t diamonds = 0) {
    player.startPlaying(asVeteran({.guns = {kLevel}, .diamonds = diamonds}));
    player.press("imgAddDiamond");
    player.until("MarketAlertLayer");
  }

  void watch(std::string_view button) {
    player.press(button);
    player.watchVideo();
  }

  // Waits for the dialog to come and to go, so that the next press lands on the market and not on
  // the prize.
  void putPrizeAway() {
    player.until("GotItemsAlertLayer");
    player.back();
    player.untilGone("GotItemsAlertLayer");
  }

  static ShopManager& shop() { return gMgr->getShopManager(); }
  static int exchangesCounted() {
    return gMgr->getTaskManager().getDailyTaskData(TaskId::kGoldExchange)->progress;
  }
  int64_t diamondsOnServer() { return player.server().game().player().diamond; }
};

// The start balance is 0, so the server's balance is the prize itself and must lie within 5 to 50.
// During the cooldown btnWait stands in for btnAD and only answers with a notice.
TEST_F(Market, TheBoxPaysDiamondsAndCoolsDownUntilItsButtonReturns) {
  visit();
  player.snapshot("market-fresh");
  const int videos = shop().diamondBox().getAdCount();
  watch("Panel_1/btnAD");
  putPrizeAway();

  EXPECT_THAT(diamondsOnServer(), AllOf(Ge(5), Le(50)));
  EXPECT_EQ(gMgr->getUserManager().getUserDiamond(), diamondsOnServer());
  EXPECT_TRUE(player.reads("今天剩余" + std::to_string(videos - 1) + "次"));
  player.press("Panel_1/btnWait");
  EXPECT_TRUE(player.reads("冷却中，请稍后再试"));
  player.until("Panel_1/btnAD", 3600);
}

TEST_F(Market, TheLadderPaysItsFiveStepsOnceADayEvenAfterARefusal) {
  visit();
  // Stops one step short of the last, which is kept for the refusal below. The steps taken pay 5,
  // 10, 15 and 25, together 55.
  for (int step = 1; step < ShopManager::kLadderSteps; ++step) {
    player.until("btnAD_0", 3600);
    watch("btnAD_0");
    putPrizeAway();
  }
  player.snapshot("market-ladder");
  EXPECT_EQ(diamondsOnServer(), 5 + 10 + 15 + 25);

  // The last step's video is spent even though the server refuses the reward: no views remain and
  // the button puts the player off until tomorrow.
  player.server().game().faults().add({.message = "UpdateDiamond", .code = 104, .times = 1});
  player.until("btnAD_0", 3600);
  watch("btnAD_0");
  EXPECT_EQ(player.textOf("btnWait_0"), "明天继续");
  EXPECT_EQ(shop().diamondUpgrade().getAdCount(), 0);

  // Starts again at the next midnight, given as an offset from the start time, when the day's
  // views must be full again.
  player.restart(kNextMidnight - kStartTime);
  EXPECT_EQ(shop().diamondUpgrade().getAdCount(), ShopManager::kLadderSteps);
}

TEST_F(Market, ExchangesPayGoldAndCountForTheTasksOnlyWhenAccepted) {
  visit(1000);
  const double coin = shop().getGoldExchangeConfig(kLevel);
  EXPECT_EQ(player.textOf("labExchange"), getNumberStr(coin));

  // Refuses the first exchange only. The task counter must still be 0 after it.
  player.server().game().faults().add({.message = "UpdateDiamond", .code = 104, .times = 1});
  player.press("btnDiamond_2");
  EXPECT_EQ(exchangesCounted(), 0);

  // An exchange paid by video costs no diamonds, so the balance stays at 1000, yet it counts for
  // the task.
  watch("Panel_2/btnAD");
  putPrizeAway();
  EXPECT_EQ(diamondsOnServer(), 1000);
  EXPECT_EQ(exchangesCounted(), 1);
  player.snapshot("market-cooling");

  const double gold = gMgr->getUserManager().getUserGold();
  player.press("btnDiamond_2");
  EXPECT_GE(gMgr->getUserManager().getUserGold() - gold, 10 * coin);
  EXPECT_EQ(diamondsOnServer(), 1000 - shop().getExchangePrice(10));
}

// Sets today's remaining views to 0 and asks for the award directly, as a late video callback
// would. The count goes from 0 to -1 instead of stopping at 0, and the cooldown starts all the
// same.
TEST_F(Market, AVideosRewardThatComesWhenNoneIsLeftStillPaysAndSpendsOneMore) {
  visit();
  setTodayValue(kLocalKey_Today::shop_diamond_box_ad_recount, 0);
  shop().requestDiamondBoxAward();
  putPrizeAway();
  EXPECT_THAT(diamondsOnServer(), AllOf(Ge(5), Le(50)));
  EXPECT_EQ(shop().diamondBox().getAdCount(), -1);
  EXPECT_GT(shop().diamondBox().getAdCdtime(), XKTime::GetCurrentTime());
}

TEST_F(Market, TheBoxsRangeRunsFromTheFirstRowToTheSixth) {
  player.startPlaying([](server::Server& host) {
    // The seventh row reaches 80, so the expected 5~50 shows that the upper end is taken from the
    // sixth row and not from the last. The table is replaced during the server's setup, ahead of
    // the login.
    host.tables().replace(server::Tables::Set::GameConfigs, "diamond_box", parseJson(R"([
      {"id": 1, "low_val": 5, "up_val": 8, "precent1": 40, "precent2": 20},
      {"id": 2, "low_val": 9, "up_val": 12, "precent1": 30, "precent2": 30},
      {"id": 3, "low_val": 13, "up_val": 18, "precent1": 18, "precent2": 26},
      {"id": 4, "low_val": 19, "up_val": 25, "precent1": 8, "precent2": 14},
      {"id": 5, "low_val": 26, "up_val": 35, "precent1": 3, "precent2": 6},
      {"id": 6, "low_val": 36, "up_val": 50, "precent1": 1, "precent2": 3},
      {"id": 7, "low_val": 51, "up_val": 80, "precent1": 0, "precent2": 1}])"));
    asVeteran({.guns = {kLevel}})(host);
  });
  player.press("imgAddDiamond");
  player.until("MarketAlertLayer");
  EXPECT_EQ(player.textOf("Panel_1/Text_3"), "5~50");
}

// The client turns the exchange down by itself: the notice appears and the server receives no
// request.
TEST_F(Market, TooFewDiamondsSendNothing) {
  visit(1);
  player.press("btnDiamond_2");
  EXPECT_TRUE(player.reads("钻石不足"));
  EXPECT_EQ(player.server().game().faults().countRequests("UpdateDiamond"), 0);
}

TEST_F(Market, AnExchangeWithoutAConnectionSendsNothingAndLeavesTheMarketOpen) {
  visit(1000);
  gMgr->getLoginManager().closeConnect();
  player.press("btnDiamond_2");
  player.wait(1);
  EXPECT_TRUE(player.sees("MarketAlertLayer"));
  EXPECT_EQ(player.server().game().faults().countRequests("UpdateDiamond"), 0);
  EXPECT_EQ(gMgr->getUserManager().getUserDiamond(), 1000);
}

TEST_F(Market, AVideosRewardWaitsForTheDiamondChangeInFlight) {
  visit(1000);
  // Called on the manager, not by a button, so that the change is surely under way when the award
  // is requested on the next line.
  ASSERT_TRUE(shop().exchangeGoldByDiamond(1));
  shop().requestDiamondUpgradeAward();
  player.wait(1);
  // Both changes must arrive: the price of one exchange is taken off and the ladder's first step
  // adds 5. A dropped award would leave the 5 out.
  EXPECT_EQ(diamondsOnServer(), 1000 - shop().getExchangePrice(1) + 5);
}

TEST_F(Market, ResultsAreTurnedOverOneByOne) {
  visit();
  alertRoot().market().showNewMarketAwardItem(
      std::vector<RewardItem>(11, {.id = ItemId::kGold, .count = 12000, .rate = 2}));
  player.wait(1.2);
  // Two items after 1.2 seconds show that the results come up over time and not in one go.
  EXPECT_EQ(screen::findAll("imgItem").size(), 2);
  player.wait(5);
  EXPECT_EQ(screen::findAll("imgItem").size(), 10);
  player.snapshot("market-results");
}

}  // namespace
}  // namespace sg
