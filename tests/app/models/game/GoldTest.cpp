/*
 * Tests the gold economy: prices that climb with purchases, the gun offered on the buy button,
 * purchases for diamonds, and income while playing or away. The expected figures follow from the
 * fixture's tables, where both price and earnings double with the level. Purchases and bonuses
 * accumulate within a test, so the steps depend on their order.
 */
#include "RulesFixture.h"
#include "app/models/game/GameSpeedManager.h"
#include "app/models/user/TrainManager.h"

namespace sg {
namespace {

using namespace testing;

class GoldTest : public RulesFixture {
 protected:
  static Prices& prices() { return game().prices(); }
  static Income& income() { return game().income(); }

  // Raises a level's price as purchases would, without needing the gold for them.
  static void countPurchases(int level, int count) {
    for (; count > 0; --count) prices().addEggBought(level, Currency::kGold);
  }
};

TEST_F(GoldTest, EachPurchaseCostsThePriceBeforeItAndRaisesItUpToTheCap) {
  begin();
  // Half is added each time: 100, 150, 225, and then 337.5, which the cap holds at 300.
  for (const double price : {100, 150, 225, 300, 300}) {
    EXPECT_EQ(prices().getGoldPrice(1).isMax, price == 300);
    user().updUserProperty({.gold = price - 1});
    EXPECT_FALSE(prices().isCanBuyByGold(1));
    user().updUserProperty({.gold = price});
    EXPECT_TRUE(prices().isCanBuyByGold(1));
    // The 7 extra gold must be exactly what is left, which shows that the price before the raise
    // was charged.
    user().addGold(7, false);
    prices().buyGunByGold(1, false);
    EXPECT_EQ(user().getUserGold(), 7);
  }
  EXPECT_EQ(prices().getGoldPrice(2).price, 200);
  EXPECT_EQ(prices().getDiamondPrice(1), 10);
}

TEST_F(GoldTest, TheBestBuyGivesTheMostForItsGoldAndTheLowerLevelWinsATie) {
  begin();
  const struct {
    int topLevel;
    int bought;
    int best;
  } steps[] = {{6, 1, 1}, {7, 1, 2}, {7, 2, 2}, {7, 2, 1}, {10, 1, 3}, {11, 3, 4}};
  for (const auto& step : steps) {
    place({step.topLevel});
    countPurchases(step.bought, 1);
    EXPECT_EQ(prices().getBestBuyData().level, step.best) << "at top level " << step.topLevel;
  }
}

TEST_F(GoldTest, AtTheEndTheCappedLevelsTakeTurnsOnTheBuyButton) {
  begin();
  place({kMaxLevel});
  // Three purchases bring a level to its cap of three times the base price, so these five levels
  // give equal value.
  for (int level = 3; level <= 7; ++level) countPurchases(level, 3);

  std::vector<int> offered;
  for (int turn = 0; turn < 6; ++turn) {
    offered.push_back(prices().getBestBuyData().level);
    prices().buyGunByGold(offered.back(), true);
    // Buying level 1 in between must not disturb the turns, nor must the restart halfway.
    prices().buyGunByGold(1, false);
    if (turn == 2) restart();
  }
  EXPECT_THAT(offered, ElementsAre(7, 6, 5, 4, 3, 7));
}

TEST_F(GoldTest, AGunBoughtForDiamondsWaitsAsAFreeOneOnceTheServerAgrees) {
  begin(asVeteran({.guns = {8}, .diamonds = 15}));
  for (int attempt = 0; attempt < 2; ++attempt) {
    // The first attempt leaves 5 of the 15 diamonds and raises the price from 10 to 12.5, read as
    // 12. The second cannot be paid, so it neither adds a gun nor raises the price.
    user().requestChangeDiamond(kDiamondBuyEgg, -prices().getDiamondPrice(3), {.level = 3});
    settle();
  }
  EXPECT_EQ(user().getUserDiamond(), 5);
  EXPECT_EQ(prices().getDiamondPrice(3), 12);
  EXPECT_EQ(game().freeGuns().getFreeGunCount(3), 1);
  for (int use = 0; use < 2; ++use) EXPECT_EQ(game().freeGuns().useFreeEgg(3), 0);
  EXPECT_EQ(game().freeGuns().getFreeGunCount(3), 0);
}

TEST_F(GoldTest, OnlyActiveGunsEarnAndTheBonusesAddUp) {
  begin();
  place({1, 2});
  board().getGun(2, GunState::kBoxed);
  board().getGun(2, GunState::kRedBox);
  EXPECT_EQ(income().getProductSpeed(), 30);

  gMgr->getSpeedCtrlManager().startAttachSpeedAction();
  game().stages().setStagePassed();
  gMgr->getTrainManager().setTrainDatasWithUpgrade(TrainId::kIncPer);
  // Half comes from the speed-up, 0.1 from stage 2 and 0.05 from training. They are summed before
  // multiplying, giving 49.5.
  EXPECT_DOUBLE_EQ(income().getProductSpeed(), 30 * (1 + 0.5 + 0.1 + 0.05));
  // Three seconds of a gun that earns 10 make 10 * 3 * 1.65 = 49.5, cut to 49.
  EXPECT_EQ(income().getGunGold(*board().getGunDataOnSeat(1), 3), 49);

  player.clock.advance(600);
  EXPECT_DOUBLE_EQ(income().getProduceMultip(), 0.15);
}

TEST_F(GoldTest, AnAbsenceEarnsAShareOfTheLastSpeedUpToItsLimit) {
  begin();
  EXPECT_EQ(income().calOfflineData(7200, true).score, 0);
  place({1, 3});
  // The result is not needed, but the call records the speed of 50 that the absence is paid by.
  income().getProductSpeed();
  restart();

  const double gold = user().getUserGold();
  EXPECT_EQ(income().calOfflineData(1000, false).score, 1000 * 50 * 0.2);
  EXPECT_EQ(income().calOfflineData(-5, true).score, 0);
  // Neither the call with false nor the negative time may pay out.
  EXPECT_EQ(user().getUserGold(), gold);

  gMgr->getTrainManager().setTrainDatasWithUpgrade(TrainId::kOfflinePer);
  const OfflineData data = income().calOfflineData(7200, true);
  EXPECT_EQ(data.time, 3600);
  EXPECT_EQ(user().getUserGold(), gold + 3600 * 50 * 0.25);
  // Training lifts the share from 0.2 to 0.25, and the time stops at 3600 seconds. The guns earn
  // 40 * 900 = 36000 and 10 * 900 = 9000, together the 45000 paid.
  EXPECT_THAT(data.detail, ElementsAre(FieldsAre(3, 3, 36000), FieldsAre(1, 1, 9000)));
}

}  // namespace
}  // namespace sg
