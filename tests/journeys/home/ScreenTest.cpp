/*
 * Drives the home screen by presses, drags and waits, then compares what its labels and nodes show
 * with the state that the managers hold. Most tests begin with startInPeace, which takes away
 * battles and airdrops so that gold and seats change by little more than seat income and the
 * test's own actions; the battle tests use startWith and keep the stages. Where a situation can't
 * be reached by touch alone, a test sets sums, sends events, moves the clock or replaces server
 * tables, and several restart the game to see what is kept.
 */
#include <string>
#include <tuple>
#include <utility>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "HomeJourney.h"
#include "app/configs/EventConfig.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/game/GameSpeedManager.h"
#include "app/utils/AppBase.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "app/utils/text/NumberText.h"
#include "app/utils/text/TimeText.h"
#include "app/views/AlertRootLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "server/game/GameServer.h"
#include "support/ScreenMeasures.h"

namespace sg {
namespace {

using testing::ElementsAre;

class HomeScreen : public HomeJourney {
 protected:
  /// A finger that lands on the target and slides so far to the right before it lifts.
  void slideOn(std::string_view target, float distance) {
    // Only x changes: a target at 300,500 with a distance of 25 is dragged to "325,500". A target
    // that isn't on the screen has no point, and value() then throws.
    const Vec2 start = screen::pointOf(target).value();
    player.drag(target, fmt::format("{},{}", start.x + distance, start.y));
  }

  /// Without stages there is no battle, so that the seats earn all the gold there is.
  void startInPeace(Veteran veteran) {
    startWith(std::move(veteran), server::Tables::Set::GameConfigs, "stage", "[]");
    // The startWith that takes table rows leaves the airdrops running, unlike the plain one, so
    // they are stopped here. A box that landed would take a seat and upset the gun lists that the
    // tests compare.
    game().airdrops().stopLandEggHandle();
  }
};

TEST_F(HomeScreen, EachGunPaysThreeSecondsOfIncomeAtATime) {
  startInPeace({.guns = {3, 2}});
  player.wait(1);
  const double before = gold();
  const double speed = game().catalog().getGunConfig(3)->bring + game().catalog().getGunConfig(2)->bring;
  // Nine seconds hold three whole payments of each gun, whatever moment its turn falls on, so the
  // sum can be compared exactly: 3 payments of 3 seconds' income make 9 * speed.
  player.wait(9);

  EXPECT_EQ(gold(), before + 9 * speed);
  EXPECT_EQ(player.textOf("node_gold/labGold"), getNumberStr(gold()));
  EXPECT_EQ(player.textOf("labGold_stx"), "当前 " + getNumberStr(speed) + " /秒");
}

TEST_F(HomeScreen, TheBuyButtonTakesItsPriceAndNothingFromAFullBoard) {
  // Fifteen guns leave one seat free. Of the two buys below, the first puts a level 1 gun on seat
  // 16 and the second meets a full board, so the gold falls by one price and not by two.
  startInPeace({.guns = std::vector(15, 2), .gold = 9000});
  const double price = game().prices().getBestBuyData().price;
  EXPECT_EQ(player.textOf("btn_buy/nodeRich"), getNumberStr(price));
  player.buy(2);

  EXPECT_EQ(levelOn(16), 1);
  EXPECT_EQ(gold(), 9000 - price);
  EXPECT_TRUE(player.reads("枪位已满"));
}

TEST_F(HomeScreen, FreeGunsAreBoughtFirst) {
  startInPeace({.guns = {4}, .gold = 0});
  game().freeGuns().gotFreeGun(1, 2);
  // The restart builds the screen from what was stored, so the label and the two buys also show
  // that free guns outlast a restart. With no gold to begin with, neither gun is paid for.
  player.restart();
  EXPECT_EQ(player.textOf("labFreeGuns"), "免费购买(2)");
  player.buy(2);

  EXPECT_THAT(player.gunLevels(), ElementsAre(4, 1, 1));
  EXPECT_TRUE(player.reads("恭喜，免费获得枪支！"));
  EXPECT_TRUE(player.sees("node_video"));
}

TEST_F(HomeScreen, EveryHundredthGunFromTheBuyButtonOffersOneFree) {
  constexpr StoreKey<int> kEggsBuyCount{"kEggsBuyCount"};
  constexpr StoreKey<int> kFreeEggsRate{"kFreeEggsRate"};
  startInPeace({.guns = {8}, .gold = 1e6});
  MergeChances& chances = gMgr->getAdManager().chances();
  // From 98, the first buy below is the 99th and a miss, which lifts the rate from 0 to 2. The
  // second is the 100th: it offers the gun and sets the count back to 0, but the rate isn't reset
  // and goes on to 4.
  setValue(kEggsBuyCount, 98);
  // Asked directly for level 91, it must leave the rate alone, and the count too, or the next buy
  // would no longer be the 99th.
  EXPECT_EQ(chances.checkForFreeGun(91), 0) << "no free gun above level 90";
  EXPECT_EQ(getValue(kFreeEggsRate), 0);

  player.buy();
  EXPECT_FALSE(player.hasPopup()) << "the 99th";
  EXPECT_EQ(getValue(kFreeEggsRate), 2) << "each miss raises the chance";
  player.buy();
  EXPECT_TRUE(player.reads("幸运女神降临，可免费获得此枪支"));
  EXPECT_EQ(getValue(kEggsBuyCount), 0);
  EXPECT_EQ(getValue(kFreeEggsRate), 4);
}

TEST_F(HomeScreen, ShortOfGoldTheButtonLeadsToTheMarketAndTurnsBackByItself) {
  startInPeace({.guns = {3}, .gold = 0});
  player.dismissPopups();
  player.buy();
  EXPECT_TRUE(player.reads("金币不足"));
  EXPECT_TRUE(player.hasPopup());
  player.dismissPopups();
  player.wait(3);
  player.snapshot("short-of-gold");

  // Nothing is pressed during this wait, so the level 3 gun's income has to bring in the price.
  // The buy that follows shows that the button turned back only once the gold was there.
  player.until("node_normal", 60);
  player.buy();
  EXPECT_THAT(player.gunLevels(), ElementsAre(3, 1));
}

TEST_F(HomeScreen, FromLevelSevenAVideoHelpsOutWithGoldAndNothingIsEarnedMeanwhile) {
  startInPeace({.guns = {8}, .gold = 0});
  player.buy();
  player.leaveVideoEarly();
  ASSERT_TRUE(player.sees("node_video"));

  player.buy();
  const double before = gold();
  // Four seconds is longer than the three between a gun's payments, so gold that hasn't moved
  // means that income stood still during the video.
  player.wait(4);
  EXPECT_EQ(gold(), before);
  player.watchVideo();
  // A lower bound rather than an exact sum, since seat income can be added once the video is over.
  EXPECT_GE(gold(), before + 2 * game().prices().getGoldPrice(3).price);
  player.dismissPopups();
  player.buy();
  EXPECT_EQ(player.gunLevels().size(), 2U);
}

TEST_F(HomeScreen, ChangesMadeBehindItsBackShowOnceAnnounced) {
  startInPeace({.guns = {3}});
  // Neither of these tells the screen.
  gMgr->getUserManager().updUserProperty({.gold = 1234, .diamond = 56});
  // Though it reads like a lookup, getGun puts a new level 5 gun on the board, as the last check
  // finds. Until the event is sent, gunLevels doesn't list it, so that list follows the screen and
  // not the board.
  game().board().getGun(5);
  EXPECT_NE(player.textOf("node_diamond/labDiamond"), getNumberStr(56));
  EXPECT_THAT(player.gunLevels(), ElementsAre(3));

  // Each event refreshes its own part: this one brings the counters up to date but leaves the new
  // gun unseen, and kEventAddGun below brings the gun.
  sendMsg(kEventResChange);
  player.step();
  // Compared with gold() rather than with 1234, because the level 3 gun may have paid in the
  // meantime.
  EXPECT_EQ(player.textOf("node_gold/labGold"), getNumberStr(gold()));
  EXPECT_EQ(player.textOf("node_diamond/labDiamond"), getNumberStr(56));
  EXPECT_THAT(player.gunLevels(), ElementsAre(3));

  sendMsg(kEventAddGun);
  player.step();
  EXPECT_THAT(player.gunLevels(), ElementsAre(3, 5));
}

TEST_F(HomeScreen, EveryCounterKeepsBetweenItsIconAndItsButtonUpToTheLargestSums) {
  startInPeace({.guns = {3}});
  struct Sums {
    double gold;
    int64_t diamond;
    int64_t amount;
  };
  for (const Sums& sums : {Sums{1298900, 8888, 12345}, Sums{8888.88e72, 88888888, 8888888},
                           Sums{1.2e76, 888888888888, 888888888}}) {
    gMgr->getUserManager().updUserProperty(
        {.gold = sums.gold, .amount = sums.amount, .diamond = sums.diamond});
    // updUserProperty doesn't tell the screen, so without this event the labels would be measured
    // with their old sums.
    sendMsg(kEventResChange);
    player.wait(0.5);
    player.snapshot(fmt::format("top-bar-{}", getNumberStr(sums.gold)));
    for (const auto& [counter, label, button] : {std::tuple{"node_gold", "labGold", "imgAddGold"},
                                                 std::tuple{"node_diamond", "labDiamond", "imgAddDiamond"},
                                                 std::tuple{"node_amount", "labValue", "Image_btn_rmb"}}) {
      Node* box = screen::find(counter);
      ASSERT_NE(box, nullptr);
      Node* text = box->view(label);
      // The gold is looked at between the pulses of the income.
      ASSERT_TRUE(player.waitFor([&] { return text->getScale() == 1; }, 5));
      const Rect shown = text->getWorldBoundingBox();
      const Rect icon = box->view("imgIcon")->getWorldBoundingBox();
      const Rect right = box->view(button)->getWorldBoundingBox();
      const Rect pill = box->getWorldBoundingBox();
      // One unit of slack is allowed on each side: with an icon that ends at 100 and a button that
      // starts at 220, the text may run from 99 to 221.
      EXPECT_GE(shown.x, icon.maxX() - 1)
          << label << " " << player.textOf(std::string(counter) + "/" + label);
      EXPECT_LE(shown.maxX(), right.x + 1)
          << label << " " << player.textOf(std::string(counter) + "/" + label);
      EXPECT_GE(shown.y, pill.y - 1) << label;
      EXPECT_LE(shown.maxY(), pill.maxY() + 1) << label;
    }
  }
}

TEST_F(HomeScreen, TheGoldPulsesUpByHalfWhateverTheSum) {
  startInPeace({.guns = {2}});
  Node* gold = screen::find("node_gold/labGold");
  // Adding 1 to 1.2e76 leaves a double unchanged, so the second sum shows that the pulse doesn't
  // depend on the number becoming a different one.
  for (const double sum : {1.0, 1.2e76}) {
    gMgr->getUserManager().updUserProperty({.gold = sum});
    gMgr->getUserManager().addGold(1, true);
    player.wait(0.1);
    EXPECT_FLOAT_EQ(gold->getScale(), 1.5F) << sum;
    player.snapshot(fmt::format("gold-pulse-{}", getNumberStr(sum)));
    // Added while the label still stands at 1.5. A pulse that multiplied the current scale would
    // reach 2.25, so reading 1.5 again shows that pulses don't pile up.
    gMgr->getUserManager().addGold(1, true);
    player.wait(0.1);
    EXPECT_FLOAT_EQ(gold->getScale(), 1.5F) << sum << ": a second change pulses again";
    player.wait(0.3);
    EXPECT_FLOAT_EQ(gold->getScale(), 1) << sum;
  }
}

/// The gold's pulse on the screens of two phones, a desktop's window and a tall phone.
class GoldPulse : public HomeScreen, public testing::WithParamInterface<PixelSize> {
 protected:
  // The size has to be set before startInPeace starts the game, hence in the constructor.
  GoldPulse() { player.options.game.windowSize = GetParam(); }
};

TEST_P(GoldPulse, KeepsOffItsPlusButtonWhileTheIncomeComesIn) {
  startInPeace({.guns = {9, 9, 8, 8, 7, 7}, .gold = 1719800});
  const Node* label = screen::find("node_gold/labGold");
  const Rect plus = screen::find("node_gold/imgAddGold")->getWorldBoundingBox();
  const Rect coin = screen::find("node_gold/imgIcon")->getWorldBoundingBox();
  float largest = 0;
  float rightmost = 0;
  float leftmost = coin.maxX();
  // The income pays every gun's share at a time of its own, so the gold pulses again and again.
  for (int frame = 0; frame < 6 * 30; ++frame, player.step()) {
    const Rect shown = label->getWorldBoundingBox();
    rightmost = std::max(rightmost, shown.maxX());
    leftmost = std::min(leftmost, shown.x);
    if (label->getScale() > largest) {
      largest = label->getScale();
      player.snapshot(fmt::format("gold-pulse-{}x{}", GetParam().width, GetParam().height));
    }
  }
  // Without this check the two bounds below would also pass for a label that never moved. It asks
  // for a little less than the full 1.5, as a step may not fall exactly on the peak.
  EXPECT_GT(largest, 1.45F) << "the gold pulsed";
  EXPECT_LE(rightmost, plus.x) << player.textOf("node_gold/labGold");
  EXPECT_GE(leftmost, coin.x) << "it grows over its coin at most";
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldPulse,
                         testing::Values(PixelSize{720, 1280}, PixelSize{1080, 1440}, PixelSize{1920, 1080},
                                         PixelSize{720, 1800}),
                         shapeName);

TEST_F(HomeScreen, TheDiamondsAndTheRedPacketsAreWrittenInBold) {
  startInPeace({.guns = {3}});
  for (const auto& [label, isBold] :
       {std::pair{"node_diamond/labDiamond", true}, std::pair{"node_amount/labValue", true},
        std::pair{"node_gold/labGold", false}}) {
    // The cast gives null both for a missing node and for one that isn't a Label, so the assertion
    // below covers both.
    const auto* text = dynamic_cast<const Label*>(screen::find(label));
    ASSERT_NE(text, nullptr) << label;
    EXPECT_EQ(text->getStyle().isBold, isBold) << label;
  }
}

TEST_F(HomeScreen, ASpeedUpCountsDownAndEnds) {
  startInPeace({.guns = {5}});
  const std::string usual = player.textOf("labGold_stx");
  gMgr->getSpeedCtrlManager().startAttachSpeedAction();
  EXPECT_EQ(player.textOf("btn_rdspeed/lab_rem_time"), "") << "the tick writes the countdown";
  player.wait(1);
  EXPECT_EQ(player.textOf("btn_rdspeed/lab_rem_time"), "02:59");

  // The speed-up lasts three minutes. With one second gone and 170 spent away, about 9 are left,
  // which the wait of 12 below covers.
  player.restart(170);
  EXPECT_NE(player.textOf("labGold_stx"), usual);
  player.untilGone("btn_rdspeed/node_anim", 12);
  EXPECT_EQ(player.textOf("labGold_stx"), usual);
}

/// The button that pays for the second speed-up of the day.
class SpeedUpPastMidnight : public HomeScreen, public testing::WithParamInterface<const char*> {
 protected:
  void speedUp(std::string_view button) {
    player.press("btn_rdspeed");
    player.press(fmt::format("SpeedupAlertLayer/{}", button));
    if (button == "btnAD") player.watchVideo();
    // The popup is closed only after it says that the speed-up runs, so a caller can go on to read
    // the new income.
    player.until("SpeedupAlertLayer/text:正在加速");
    player.dismissPopups();
  }
};

TEST_P(SpeedUpPastMidnight, AStepBegunBeforeMidnightPaysItsBonusAndCountsDownAfterARestart) {
  startInPeace({.guns = {5}, .diamonds = 100});
  const std::string usual = player.textOf("labGold_stx");
  speedUp("btnDiamond");
  player.clock.setWallTime(static_cast<double>(kNextMidnight - 120));
  player.wait(1);
  speedUp(GetParam());
  // Taken before the restart and kept as the yardstick: the countdown afterwards is measured
  // against this same end, so a restart that moved it would fail the test.
  const int64_t end = gMgr->getSpeedCtrlManager().getAttachSpeedKeepTime();
  player.wait(1);
  const std::string paid = player.textOf("labGold_stx");
  ASSERT_NE(paid, usual);

  // restart takes the length of the absence, so the present time is subtracted from the wanted
  // one: at 100 seconds before midnight, the player is away for 110.
  player.restart(static_cast<double>(kNextMidnight + 10) - player.clock.wallTime());
  game().airdrops().stopLandEggHandle();
  player.dismissPopups();
  ASSERT_GT(XKTime::GetCurrentTime(), kNextMidnight);
  // Makes sure that the step can't run out during the checks that follow.
  ASSERT_GT(end - XKTime::GetCurrentTime(), 60);
  player.wait(1.5);
  EXPECT_EQ(player.textOf("labGold_stx"), paid);
  const int64_t now = XKTime::GetCurrentTime();
  // The countdown is written by a tick and may lag by a second, so with 90 seconds left a label
  // for 90 or for 91 is accepted.
  EXPECT_THAT(player.textOf("btn_rdspeed/lab_rem_time"),
              testing::AnyOf(getRemainTime(end, now), getRemainTime(end, now - 1)));
  player.press("btn_rdspeed");
  EXPECT_TRUE(player.reads("正在加速"));
  EXPECT_EQ(player.textOf("SpeedupAlertLayer/Text_3_0_0"), "+120%") << "the second step runs";
  player.snapshot("speedup-past-midnight");

  // Then the new day's ladder begins.
  ASSERT_TRUE(player.waitFor([&] { return XKTime::GetCurrentTime() >= end + 1; }, 300));
  player.wait(1);
  EXPECT_EQ(gMgr->getSpeedCtrlManager().getAttachSpeedState().nexLevel, 1);
  // The popup opened before the wait is still up, so this reads the price that it changed to by
  // itself, without being opened again.
  EXPECT_EQ(player.textOf("SpeedupAlertLayer/btnDiamond"), "10");
  player.dismissPopups();
  EXPECT_EQ(player.textOf("labGold_stx"), usual);
}

INSTANTIATE_TEST_SUITE_P(Payments, SpeedUpPastMidnight, testing::Values("btnAD", "btnDiamond"));

TEST_F(HomeScreen, ASuddenEventSkipsItsTurnWhileAPopupIsOpen) {
  startInPeace({.guns = {8}});
  player.press("imgAddGold");
  // A turn of the event falls within these 52 seconds and is lost, as the single open popup shows.
  // After closing, nothing comes for 40 seconds, to about second 92, and the next popup comes by
  // about second 102: a skipped turn isn't made up, but the following one is kept.
  player.wait(52);
  EXPECT_EQ(alertRoot().getAlertArr().size(), 1U);
  player.dismissPopups();
  EXPECT_FALSE(player.waitFor([&] { return player.hasPopup(); }, 40));
  EXPECT_TRUE(player.waitFor([&] { return player.hasPopup(); }, 10));
}

TEST_F(HomeScreen, OneSupplyBoxComesDownAndOpensOnceItHasLanded) {
  startInPeace({.guns = {5}});
  player.until("btn_supply", 600);
  // Asks for a box while one is already on its way down; the count must stay at 1.
  sendMsg(kEventOnlineReward);
  EXPECT_EQ(screen::findAll("btn_supply").size(), 1U);
  player.press("btn_supply");
  EXPECT_FALSE(player.hasPopup());

  // The red point marks a box that has landed. The same press that did nothing before it now opens
  // the popup and takes the box off the screen.
  player.until("btn_supply/redPoint", 4);
  player.press("btn_supply");
  EXPECT_TRUE(player.hasPopup());
  EXPECT_FALSE(player.sees("btn_supply"));
}

// The group that the player is put in, and the JSON rows that replace the server's "air_box"
// table.
struct SupplyRows {
  std::string_view groupTag;
  std::string_view rows;
};

class SupplyBoxPrizes : public HomeScreen, public testing::WithParamInterface<SupplyRows> {};

// Each table offers one prize at the day's first box, half a yuan, and holds others that it does not offer.
TEST_P(SupplyBoxPrizes, TheFirstBoxOfTheDayPaysWhatItsOfferShows) {
  // Started by hand rather than through startInPeace, because two tables and the player's group
  // have to be in place before the game starts.
  player.startPlaying([](server::Server& host) {
    host.tables().replace(server::Tables::Set::GameConfigs, "air_box", parseJson(GetParam().rows));
    host.tables().replace(server::Tables::Set::GameConfigs, "stage", parseJson("[]"));
    asVeteran({.guns = {5}})(host);
    host.game().editPlayer([](server::Player& record) { record.groupTag = GetParam().groupTag; });
  });
  game().airdrops().stopLandEggHandle();
  player.until("btn_supply/redPoint", 600);
  player.press("btn_supply");
  EXPECT_EQ(player.textOf("nodeRw_1"), "0.50元");
  EXPECT_FALSE(player.sees("nodeRw_2"));

  // Amounts are counted in hundredths of a yuan: the row's count of 50 is offered as "0.50元" and
  // adds 50 here.
  const int64_t before = gMgr->getUserManager().getUserAmount();
  player.press("btnVideo");
  player.watchVideo();
  EXPECT_EQ(gMgr->getUserManager().getUserAmount(), before + 50);
  EXPECT_FALSE(player.reads("空投物资领取失败"));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, SupplyBoxPrizes,
    testing::Values(
        // From the second box on, which the first box's offer already shows.
        SupplyRows{
            "a",
            R"([{"group_tag": "a", "gte_total": 2, "weight": 1, "reward_list": [{"id": 202, "count": 50}]},
                           {"group_tag": "a", "gte_total": 3, "weight": 1, "reward_list": [{"id": 201, "count": 9}]}])"},
        // The player's group has nothing for a first box, so the offer is that of group "a".
        SupplyRows{
            "b",
            R"([{"group_tag": "b", "gte_total": 5, "weight": 1, "reward_list": [{"id": 201, "count": 9}]},
                           {"group_tag": "a", "gte_total": 0, "weight": 1, "reward_list": [{"id": 202, "count": 50}]}])"}));

TEST_F(HomeScreen, AFingerThatSlidesOverTheSupplyBoxOrTheMenusCoverDoesNotPressThem) {
  startInPeace({.guns = {5}});
  player.until("btn_supply/redPoint", 600);
  player.snapshot("supply-box");
  // The slide that must be refused comes first, since an accepted one opens the box and takes it
  // away. A slide of 22 still counts as a press on both targets, while 25 on the box and 23 on the
  // menu's cover don't.
  slideOn("btn_supply", 25);
  EXPECT_FALSE(player.hasPopup());
  slideOn("btn_supply", 22);
  EXPECT_TRUE(player.hasPopup());
  player.dismissPopups();

  player.press("btn_more");
  player.snapshot("more-menu");
  slideOn("btnCatcher", 23);
  EXPECT_TRUE(player.sees("pnl_more"));
  slideOn("btnCatcher", 22);
  EXPECT_FALSE(player.sees("pnl_more"));
}

/// A way out of the stage red-packet popup.
using PacketClose = std::pair<const char*, void (*)(Player&)>;

class StagePacket : public HomeScreen, public testing::WithParamInterface<PacketClose> {};

TEST_P(StagePacket, TheBattleWaitsForItAndGoesOnOnceItCloses) {
  startWith({.guns = {5}, .stage = 4});
  const auto stage = [] { return game().stages().getCurStageId(); };
  ASSERT_TRUE(player.waitFor([&] { return player.reads("恭喜通关，获得红包啦~~"); }, 90));
  // The popup is left up for twenty seconds, and the stage must read 6 at the end of them. Stage 7
  // is waited for only after the popup has been closed.
  player.wait(20);
  EXPECT_EQ(stage(), 6);

  // Runs the closing action of this case; the line below then makes sure that it really closed the
  // popup before the battle is looked at again.
  GetParam().second(player);
  EXPECT_FALSE(alertRoot().getAlertLayerWithId(AlertId::kStageAmount));
  EXPECT_TRUE(player.waitFor([&] { return stage() == 7; }, 60));
}

// The closing of all popups is what a network error does.
INSTANTIATE_TEST_SUITE_P(
    Roads, StagePacket,
    testing::Values(PacketClose{"AllPopupsClose", [](Player&) { alertRoot().popAllAlertLayer(); }},
                    PacketClose{"BackKey", [](Player& player) { player.back(); }},
                    PacketClose{"CloseButton",
                                [](Player& player) { player.press("HongzuanStageAlertLayer/btnClose"); }}),
    [](const auto& info) { return std::string(info.param.first); });

TEST_F(HomeScreen, TheCoinsOfAKillFlyIntoTheGoldPanel) {
  startWith({.guns = {5, 5, 5}});
  Node* panel = screen::find("node_gold");
  const auto coins = [panel] {
    std::vector<const Node*> found;
    for (const NodePtr& child : panel->getChildren()) {
      const auto* coin = dynamic_cast<const Sprite*>(child.get());
      // Coins are told from the panel's other children by their picture.
      if (coin && coin->getSpriteFrame().source == "#public_gold_2.png") found.push_back(coin);
    }
    return found;
  };
  ASSERT_TRUE(player.waitFor([&] { return coins().size() == 8; }, 60));
  // Each coin flies straight, so the line from where it set out through where it was last seen leads to its
  // goal.
  std::vector<std::pair<Vec2, Vec2>> paths;
  for (const Node* coin : coins()) paths.emplace_back(coin->getPosition(), coin->getPosition());
  // Stops as soon as a coin has left, since the pairing by index holds only while the list keeps
  // its length. Each path then ends at the last place where its coin was seen.
  for (int frame = 0; frame < 60 && coins().size() == paths.size(); ++frame, player.step()) {
    for (size_t i = 0; i < paths.size(); ++i) paths[i].second = coins()[i]->getPosition();
  }
  EXPECT_TRUE(player.waitFor([&] { return coins().empty(); }, 1));
  const auto missBy = [](const std::pair<Vec2, Vec2>& path, Vec2 goal) {
    const Vec2 way = glm::normalize(path.second - path.first);
    const Vec2 toGoal = goal - path.first;
    // The cross product of a unit direction with the way to the goal is the goal's distance from
    // the line. A coin that flies straight left from (100, 5) has way (-1, 0) and toGoal (-100,
    // -5), and misses (0, 0) by 5.
    return std::abs(way.x * toGoal.y - way.y * toGoal.x);
  };
  // Positions are relative to the panel, whose children the coins are, so its origin is (0, 0).
  for (const auto& path : paths) EXPECT_LT(missBy(path, {0, 0}), 1) << "a coin heads for the panel's origin";
}

TEST_F(HomeScreen, ALostFightGoesBackAStage) {
  startWith({.guns = {2}, .stage = 40});
  EXPECT_TRUE(player.waitFor([] { return game().stages().getCurStageId() == 38; }, 90));
}

TEST_F(HomeScreen, TheGreetingsComeOneAtATime) {
  player.start(asVeteran({.guns = {3}}));
  EXPECT_TRUE(app->isAlertOpen(AlertId::kHongzuan));
  player.restart(500);
  EXPECT_FALSE(player.hasPopup()) << "cash-out is introduced once, and a short absence earns nothing";

  game().board().getGun(6);
  // After two hours both the offline earnings and the sign-in are due. Only the first may be open,
  // and closing it has to bring up the second.
  player.restart(7200);
  ASSERT_EQ(alertRoot().getAlertArr().size(), 1U);
  EXPECT_TRUE(app->isAlertOpen(AlertId::kOfflineScore));
  player.press("btnClose");
  EXPECT_TRUE(player.sees("SignAlertLayer"));
  player.dismissPopups();
  player.background(10);
  player.wait(1);
  EXPECT_FALSE(player.hasPopup());
}

TEST_F(HomeScreen, EveryFeatureButtonOpensItsPopup) {
  startInPeace({.guns = {5}});
  // Closing the popup is part of the check, so that the next button is pressed on a bare home
  // screen.
  const auto expectPopup = [&](std::string_view button) {
    EXPECT_TRUE(player.waitFor([&] { return player.hasPopup(); }, 2)) << button;
    EXPECT_FALSE(player.sees("pnl_more"));
    player.dismissPopups();
  };
  for (const HomeButton& button : homeButtons()) {
    if (button.inMenu) {
      player.pressInMenu(button.name);
    } else {
      player.press(button.name);
    }
    if (button.toast.empty()) {
      expectPopup(button.name);
    } else {
      EXPECT_TRUE(player.waitFor([&] { return player.reads(button.toast); }, 2)) << button.name;
      // A button that answers with a toast must not open a popup as well.
      EXPECT_FALSE(player.hasPopup()) << button.name;
    }
  }
  player.press("seat1");
  expectPopup("seat1");
}

TEST_F(HomeScreen, ATapBesideTheMenuClosesItAndStillCounts) {
  startInPeace({.guns = {5}});
  player.tap("btn_more");
  // Read straight after the tap, with no wait between, so that a menu which grew into place would
  // be caught at a smaller scale.
  EXPECT_EQ(screen::find("pnl_more")->getScale(), 1) << "the menu opens as it stands";
  player.wait(0.5);
  player.snapshot("more");
  // The menu is still open here, so this one touch has to close it and buy the gun.
  player.buy();

  EXPECT_FALSE(player.sees("pnl_more"));
  EXPECT_THAT(player.gunLevels(), ElementsAre(5, 1));
}

TEST_F(HomeScreen, TheGameIsPlayedAloneWhenTheServerIsGone) {
  player.finishTutorial();
  player.server().setDown(true);
  ASSERT_TRUE(player.waitFor([] { return app->isAlertOpen(AlertId::kNetworkError); }, 60));
  player.press("NormalAlertLayer/btnLeft");
  player.until("text:只能进行单机游戏");
  player.dismissPopups();
  // An airdrop would add a gun of its own and spoil the count + 1 check below.
  game().airdrops().stopLandEggHandle();

  const size_t count = player.gunLevels().size();
  player.buy();
  EXPECT_EQ(player.gunLevels().size(), count + 1);
  const double before = gold();
  const int stage = game().stages().getCurStageId();
  player.wait(30);
  EXPECT_GT(gold(), before);
  EXPECT_GT(game().stages().getCurStageId(), stage);

  const auto guns = player.gunLevels();
  // The server is still down, so the same guns can come back only from what the game itself has
  // stored.
  player.restart();
  EXPECT_EQ(player.gunLevels(), guns);
}

TEST_F(HomeScreen, TheBusyScreenTakesFewDrawCalls) {
  player.startPlaying(asVeteran({.guns = {58, 52, 41, 35, 29, 24, 17, 12, 8, 3, 3, 47, 55, 20},
                                 .gold = 1.23e22,
                                 .diamonds = 260,
                                 .amount = 350,
                                 .stage = 283,
                                 .redBoxes = 1}));
  // The speed-up, the auto merge, a supply box and an airdrop are all set going together, on top
  // of fourteen guns and a red box, to load the screen.
  gMgr->getSpeedCtrlManager().startAttachSpeedAction();
  gMgr->getAdManager().autoMerge().startAutoMerge();
  sendMsg(kEventOnlineReward);
  game().airdrops().checkAndLandEgg();
  for (int moment = 0; moment < 20; ++moment) {
    player.wait(0.3);
    // Popups are closed before the count is read, so that the limit is held against the home
    // screen itself.
    player.dismissPopups();
    // Moments 4, 9, 14 and 19 give the pictures busy0 to busy3, while the draw calls are checked
    // at all twenty.
    if (moment % 5 == 4) player.snapshot("busy" + std::to_string(moment / 5));
    EXPECT_LT(player.stats()["drawCalls"].get<int>(), 40);
  }
}

}  // namespace
}  // namespace sg
