/*
 * Plays videos under a clock that the tests move, and checks when an offer closes and when it
 * opens again. Market videos go through the real popups, after which the counts and cool-downs are
 * read from the shop and training managers. Single positions are asked through `offers`. After the
 * clock is set the tests let the game run a moment before they read, so that it can notice the new
 * time.
 */
#include <utility>

#include "AdJourney.h"
#include "app/models/advertisement/AdPositions.h"
#include "app/models/market/ShopManager.h"
#include "app/models/user/TrainManager.h"
#include "app/utils/XKTime.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/boosts/BoostPopups.h"
#include "app/views/alert/market/MarketPopups.h"
#include "app/views/alert/offers/OfferPopups.h"

namespace sg {
namespace {

/// Positions' gates, daily limits and cool-downs, which the device keeps and must keep through a restart and
/// until the day or the time is really over.
class Limits : public AdJourney {
 protected:
  static AdPositions& positions() { return ads().positions(); }
  static bool offers(PositionId position) { return positions().checkAdAllowShowByPositionId(position); }
  static const DailyVideos& ladder() { return gMgr->getShopManager().diamondUpgrade(); }

  // Throws when the market refuses to open, so the test stops here and not at a later press on a
  // missing button. The second of waiting lets the popup settle.
  void openMarket() {
    if (!alertRoot().market().showNewMarketLayer()) throw tools::DriverError("the market does not open");
    player.wait(1);
  }
};

/// The top level, and whether free guns are offered to it.
class FreeGunsGate : public Limits, public testing::WithParamInterface<std::pair<int, bool>> {};

// The one gun on the board makes its level the top level. The second check follows an hour away,
// so the gate must come out the same from a fresh start.
TEST_P(FreeGunsGate, KeepsTheTutorialFreeOfOffers) {
  const auto [top, offered] = GetParam();
  start({.guns = {top}});
  EXPECT_EQ(offers(kAdPosFreeGuns), offered);
  restart(3600);
  EXPECT_EQ(offers(kAdPosFreeGuns), offered) << "after a restart";
}

// Levels 5 and 6 are the two sides of the gate.
INSTANTIATE_TEST_SUITE_P(TopLevels, FreeGunsGate,
                         testing::Values(std::pair(2, false), std::pair(5, false), std::pair(6, true)));

TEST_F(Limits, TheLadderGivesFiveVideosADayThroughRestartsAndNoMore) {
  start({.guns = {12}});
  ASSERT_EQ(ladder().getAdCount(), 5);
  for (int video = 1; video <= 5; ++video) {
    openMarket();
    // The button is missing while the last video cools down, so this waits up to an hour of game
    // time for it.
    player.until("Panel_3/btnAD_0", 3600);
    player.press("Panel_3/btnAD_0");
    player.watchVideo();
    // Video 1 leaves 4 and video 5 leaves 0.
    EXPECT_EQ(ladder().getAdCount(), 5 - video);
    EXPECT_FALSE(ladder().getCanSeeAd()) << "it cools down";
    // Restarts follow videos 2 and 4. Ten seconds away are shorter than the cool-down, so it must
    // still be running afterwards.
    if (video % 2 == 0) {
      restart(10);
      EXPECT_EQ(ladder().getAdCount(), 5 - video) << "after a restart";
      EXPECT_FALSE(ladder().getCanSeeAd()) << "still cooling after a restart";
    }
    player.dismissPopups();
  }

  // Ten minutes in the game and ten away outlast the cool-down, so only the used-up count can keep
  // the offer closed.
  player.wait(600);
  EXPECT_FALSE(ladder().getCanSeeAd());
  restart(600);
  EXPECT_EQ(ladder().getAdCount(), 0);
  openMarket();
  EXPECT_EQ(player.textOf("btnWait_0"), "明天继续");

  // Half a second of waiting from one second before midnight is still the old day, so the count
  // must stay at 0. One second past midnight it must be back at 5.
  player.clock.setWallTime(kNextMidnight - 1);
  player.wait(0.5);
  EXPECT_EQ(ladder().getAdCount(), 0);
  player.clock.setWallTime(kNextMidnight + 1);
  player.wait(1);
  EXPECT_EQ(ladder().getAdCount(), 5);
  restart(10);
  EXPECT_EQ(ladder().getAdCount(), 5);
}

/// A video of the market, its button, and its cool-down in minutes.
struct MarketVideo {
  const DailyVideos& (ShopManager::*videos)() const;
  const char* button;
  int coolMinutes;
};

TEST_F(Limits, MidnightGivesTheMarketAndTheTrainingTheirVideosBackAndEndsTheirCoolDowns) {
  const MarketVideo videos[] = {{&ShopManager::diamondBox, "Panel_1/btnAD", 5},
                                {&ShopManager::diamondUpgrade, "Panel_3/btnAD_0", 2},
                                {&ShopManager::freeExchange, "Panel_2/btnAD", 5}};
  const auto daily = [](const MarketVideo& video) -> const DailyVideos& {
    // The parentheses are needed because a call binds tighter than `.*`.
    return (gMgr->getShopManager().*video.videos)();
  };
  const auto trainings = []() -> TrainManager& { return gMgr->getTrainManager(); };
  start({.guns = {12}, .diamonds = 100});
  // The shortest cool-down here is 2 minutes. Begun at this time or later, it ends at least a
  // minute after midnight, so being over at the check some ten seconds past midnight can only come
  // from the change of day.
  player.clock.setWallTime(static_cast<double>(kNextMidnight - 60));
  openMarket();
  for (const MarketVideo& video : videos) {
    SCOPED_TRACE(video.button);
    ASSERT_EQ(daily(video).getData().coolTime, video.coolMinutes);
    player.press(video.button);
    player.watchVideo();
    player.dismissPopups();
    // The popups were dismissed together with the market, and the next button is on it.
    openMarket();
    EXPECT_FALSE(daily(video).getCanSeeAd());
  }
  player.dismissPopups();
  ASSERT_TRUE(alertRoot().boosts().showTrainAlert());
  player.wait(1);
  player.press("TrainAlertLayer/btnAD");
  player.watchVideo();
  // Read after the video, so that the count after midnight has to be higher than this.
  const int trainingsLeft = trainings().getTrainRemCount();
  EXPECT_FALSE(trainings().getTrainRandomCanSeeAd());
  player.dismissPopups();

  player.clock.setWallTime(static_cast<double>(kNextMidnight + 10));
  player.wait(1);
  openMarket();
  for (const MarketVideo& video : videos) {
    SCOPED_TRACE(video.button);
    EXPECT_EQ(daily(video).getAdCount(), *daily(video).getData().dailyLimit);
    EXPECT_EQ(daily(video).getAdCdtime(), 0);
    EXPECT_TRUE(player.sees(video.button));
  }
  player.dismissPopups();
  EXPECT_GT(trainings().getTrainRemCount(), trainingsLeft);
  EXPECT_TRUE(trainings().getTrainRandomCanSeeAd());
  ASSERT_TRUE(alertRoot().boosts().showTrainAlert());
  player.wait(1);
  EXPECT_TRUE(player.sees("TrainAlertLayer/btnAD"));
}

TEST_F(Limits, ASuddenEventsCoolDownOutlastsARestartAndMidnight) {
  constexpr int64_t kCoolTime = 6 * 60;
  start({.guns = {12}});
  player.clock.setWallTime(kNextMidnight - 120);
  ASSERT_TRUE(offers(kAdPosLiaoshi));
  ASSERT_TRUE(alertRoot().offers().showLiaoshiAlert());
  player.wait(1);
  // The cool-down starts at some moment between this reading and the end of the video, so its end
  // is checked against two bounds and not one exact time.
  const int64_t shown = XKTime::GetCurrentTime();
  player.press("btnVideo");
  player.watchVideo();
  EXPECT_FALSE(offers(kAdPosLiaoshi));
  const int64_t ends = positions().getPositionCdTime(kAdPosLiaoshi);
  EXPECT_GE(ends, shown + kCoolTime);
  EXPECT_LE(ends, XKTime::GetCurrentTime() + kCoolTime);

  // Midnight passes while the game is closed.
  restart(150);
  ASSERT_GT(XKTime::GetCurrentTime(), kNextMidnight);
  EXPECT_FALSE(offers(kAdPosLiaoshi));
  EXPECT_EQ(positions().getPositionCdTime(kAdPosLiaoshi), ends);
  // The cool-down began about two minutes before midnight and lasts six, so it ends about four
  // minutes into the new day.
  player.waitFor([&] { return XKTime::GetCurrentTime() > ends; }, kCoolTime);
  EXPECT_TRUE(offers(kAdPosLiaoshi));
}

TEST_F(Limits, ALaterRowOfATableStandsForItsPositionAndItsLevel) {
  // Each table names its key twice with different values. Had the first row stood, the checks
  // would read 1 and 100 where they expect 3 and 300.
  useTable("positions", R"([{"id": 16, "daily_limit": 1}, {"id": 16, "daily_limit": 3}])");
  useTable("news_rw", R"([{"level": 12, "coin": 100}, {"level": 12, "coin": 300}])");
  start({.guns = {12}});
  EXPECT_EQ(positions().getAdInfoData(kAdPosLiaoshi)->remCount, 3);
  ASSERT_TRUE(ads().getLiaoshiReward(12));
  EXPECT_EQ(ads().getLiaoshiReward(12)->coin, 300);
}

}  // namespace
}  // namespace sg
