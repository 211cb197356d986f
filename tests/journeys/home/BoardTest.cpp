/*
 * Plays the home screen's gun board through simulated touches and checks what moving, merging,
 * recycling, super evolution, automatic merging and airdrops do to seats, gold and screen. A test
 * sets up its player, acts by drags and purchases or by calling a model directly, then reads back
 * the gun levels, the nodes of the scene or the server's counts. Some tests replace a server table
 * before play starts, to make a chance certain or to switch a feature off. The waits between
 * actions matter: an animation, a tick or a reply has to come through before the next check means
 * anything.
 */
#include <algorithm>

#include "HomeJourney.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdRewards.h"
#include "app/models/red/RedManager.h"
#include "app/models/red/WumkActivity.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "app/utils/text/NumberText.h"
#include "app/utils/text/TimeText.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "server/game/GameFaults.h"
#include "server/game/GameServer.h"
#include "server/game/features/RedBoxState.h"

namespace sg {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Set = server::Tables::Set;

// Splits a drag into hold and release, so that a test can look at the board while a gun is still
// in hand.
class HomeBoard : public HomeJourney {
 protected:
  /// Picks the gun up and keeps the finger on the target.
  void hold(int seatId, std::string_view target) {
    // Both points are looked up as the touch happens, so the seat and the target have to be on the
    // screen by then.
    gInput->touchBegan(*screen::pointOf(seat(seatId)));
    gInput->touchMoved(*screen::pointOf(target));
    player.step();
  }
  void release(std::string_view target) {
    gInput->touchEnded(*screen::pointOf(target));
    player.step();
  }
  void dragAndRest(int seatId, std::string_view target) {
    player.drag(seat(seatId), target);
    player.wait(0.2);
  }
  /// The seats whose sockets are lit beneath them.
  static std::vector<int> litSeats() {
    // A socket is found by its place and its picture: it must lie exactly where the seat lies and
    // show the lit frame. Seats are visited from 1 upwards, so the result comes in ascending order
    // and can be compared as a sequence.
    std::vector<int> seats;
    for (int seatId = 1; seatId <= Board::kSeatCount; ++seatId) {
      const Vec2 place = screen::find(seat(seatId))->getPosition();
      for (const NodePtr& child : screen::find("pnl_merge")->getChildren()) {
        const auto* socket = dynamic_cast<const Sprite*>(child.get());
        if (socket && socket->getPosition() == place &&
            socket->getSpriteFrame().source == "#home_img_box_lit.png")
          seats.push_back(seatId);
      }
    }
    return seats;
  }
  /// The picture that the board puts in front of the rest of a panel, as a dragged or a falling one.
  static const Sprite* spriteInFront(std::string_view panel) {
    // Looks at the panel's direct children and takes the first sprite with a local z-order of 100.
    // Null means that nothing is being dragged or is falling there.
    for (const NodePtr& child : screen::find(panel)->getChildren()) {
      const auto* sprite = dynamic_cast<const Sprite*>(child.get());
      if (sprite && child->getLocalZOrder() == 100) return sprite;
    }
    return nullptr;
  }
};

TEST_F(HomeBoard, AMergedGunSurvivesARestart) {
  player.finishTutorial();
  player.buy(2);
  // The tutorial's own merge leaves a level 2 on seat 2, so the two purchases land on seats 1 and
  // 3. Merging them gives the second level 2.
  player.merge(1, 3);
  player.restart();

  EXPECT_THAT(player.gunLevels(), UnorderedElementsAre(2, 2));
  EXPECT_EQ(levelOn(3), 2);
}

TEST_F(HomeBoard, GunsMoveAndSwapAndKeepTheirNewSeats) {
  startWith({.guns = {5, 3, 2}, .redBoxes = 1});
  // Seats 1 to 4 start as 5, 3, 2 and the red box. The 5 moves to the empty seat 16; 3 and 2 swap;
  // the box swaps with the 5, which lands on seat 4. The drops on the battle strip and on the
  // gun's own seat change nothing. That leaves seat 1 empty, 2 on seat 2, 3 on seat 3, 5 on seat 4
  // and the box on seat 16.
  dragAndRest(1, seat(16));
  dragAndRest(2, seat(3));
  dragAndRest(4, seat(16));
  dragAndRest(2, "pnl_fight");
  dragAndRest(3, seat(3));

  const auto expectSeats = [&] {
    EXPECT_EQ(levelOn(1), 0);
    EXPECT_THAT(player.gunLevels(), ElementsAre(2, 3, 5));
    EXPECT_EQ(levelOn(4), 5);
    ASSERT_TRUE(player.gunOn(16));
    EXPECT_TRUE(player.gunOn(16)->isRedBox());
    EXPECT_THAT(litSeats(), ElementsAre(2, 3, 4, 16))
        << "the sockets of the seats that hold something are lit";
  };
  expectSeats();
  player.buy();
  EXPECT_EQ(levelOn(1), 1) << "the seat that was left is the first to be filled";
  // The bin takes the buy button's place during a drag, so this recycles the new level 1 and
  // brings back the seats expected after the restart.
  dragAndRest(1, "btn_buy");
  player.restart();
  expectSeats();
}

TEST_F(HomeBoard, ADragShowsThePartnersAndTheBin) {
  startWith({.guns = {5, 3, 3, 2}});
  hold(2, seat(3));
  player.snapshot("drag");
  // Seat 3 holds the same level 3 as the gun in hand, while seat 4 holds a level 2 and gets no
  // mark.
  EXPECT_TRUE(player.sees("seat3/imgSame"));
  EXPECT_FALSE(player.sees("seat4/imgSame"));
  EXPECT_TRUE(player.sees("imgMoveOnYelw"));
  EXPECT_FALSE(player.sees("btn_buy"));
  EXPECT_EQ(player.textOf("img_recycle/nodeRich"), getNumberStr(game().catalog().getGunConfig(3)->cPrice));
  const Sprite* dragged = spriteInFront("pnl_merge");
  ASSERT_NE(dragged, nullptr);
  EXPECT_TRUE(dragged->isFlippedX()) << "the gun in hand faces the other way";

  release(seat(3));
  EXPECT_FALSE(player.sees("imgSame") || player.sees("nodeMoveOn") || player.sees("img_recycle"));
  EXPECT_TRUE(player.sees("btn_buy"));
  player.wait(0.4);
  player.snapshot("merge");
  // The levels are read once the merge's animation has gone: the pair of 3s has become a 4 on seat
  // 3, between the 5 and the 2.
  player.untilGone("MergeGunNode", 1);
  EXPECT_THAT(player.gunLevels(), ElementsAre(5, 4, 2));
}

TEST_F(HomeBoard, TheBinPaysForAnyGunButTheBest) {
  startWith({.guns = {5, 4}});
  player.drag(seat(1), "btn_buy");
  EXPECT_TRUE(player.reads("等级最高的枪不能回收"));

  hold(2, "btn_buy");
  const double before = gold();
  const Node* binParent = screen::find("img_recycle")->getParent();
  // Measured while the gun is in hand, because the bin is hidden once the finger lifts. The centre
  // is converted to the parent's space, in which the gain's position is given.
  const Vec2 bin = binParent->convertToNodeSpace(screen::find("img_recycle")->getWorldBoundingBox().center());
  // The touch is ended without the step that release() adds, so the gain still stands at its
  // starting height when it is checked: 80 above the bin, then 93 after 0.4 seconds.
  gInput->touchEnded(*screen::pointOf("img_recycle"));
  const double price = game().catalog().getGunConfig(4)->cPrice;
  EXPECT_EQ(gold(), before + price);

  // The gain floats up from above the bin, in the bin's parent: a coin, then the sum in white outlined in
  // dark grey.
  const RichLabel* gain = nullptr;
  for (const NodePtr& child : binParent->getChildren())
    if (const auto* label = dynamic_cast<const RichLabel*>(child.get())) gain = label;
  ASSERT_NE(gain, nullptr);
  EXPECT_EQ(gain->getString(),
            "<img src='#public_gold_2.png' scale=0.6 /><div1 fontsize=22 outline=2,#303030>+" +
                getNumberStr(price) + "</div1>");
  EXPECT_EQ(gain->getPosition(), bin + Vec2(0, 80));
  player.wait(0.4);
  EXPECT_EQ(gain->getPosition(), bin + Vec2(0, 93));
  player.snapshot("recycled");
  player.wait(1);
  EXPECT_TRUE(std::ranges::none_of(binParent->getChildren(), [](const NodePtr& child) {
    return dynamic_cast<const RichLabel*>(child.get()) != nullptr;
  })) << "the gain is gone";
  player.restart();
  EXPECT_THAT(player.gunLevels(), ElementsAre(5));
}

TEST_F(HomeBoard, GunsOfTheLastLevelSwapInsteadOfMerging) {
  startWith({.guns = {100, 100}});
  // Both guns have the same level, so levels alone could not tell a swap from a drop that did
  // nothing. The gun itself is remembered and looked for on the other seat.
  const GunPtr first = player.gunOn(1);
  dragAndRest(1, seat(2));

  EXPECT_EQ(player.gunOn(2), first);
  EXPECT_TRUE(player.reads("满级不合成"));
}

TEST_F(HomeBoard, TheSeatOfAHiddenRedBoxRefusesADrop) {
  startWith({.guns = {5}, .redBoxes = 1}, Set::CustDatas, "onoff_config",
            R"([{"id": 1, "type": 2, "channels": [9999], "vers": ["9.99.99"]}])");
  // The box exists in the board's data but is not shown, so seat 2 looks empty and is nevertheless
  // taken. A drop there must send the gun back rather than overwrite the box.
  ASSERT_TRUE(game().board().getGunDataOnSeat(2));
  ASSERT_FALSE(player.gunOn(2));
  EXPECT_FALSE(player.sees("btn_rdbox"));

  dragAndRest(1, seat(2));
  EXPECT_EQ(levelOn(1), 5);
  EXPECT_EQ(player.gunOn(1)->seatId, 1);
}

TEST_F(HomeBoard, ARedPacketButtonComesAliveOnceItsCoolDownLiesBehind) {
  startWith({.guns = {5}});
  RdBoxData* box = gMgr->getRedManager().box().getRdBoxData();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(player.sees("btn_rdbox"));
  struct Case {
    int64_t coolDownFromNow;
    int count;
    bool isAlive;
  };
  // The button is alive when the cool-down ended strictly before now and the count is above 0. An
  // end at this very second still counts as cooling down, and a count of 0 keeps the button dead
  // even after the cool-down.
  for (const Case& when : {Case{-1, 1, true}, Case{0, 1, false}, Case{1, 1, false}, Case{-1, 0, false}}) {
    // Shown anew, the button looks at its record at once.
    screen::find("btn_rdbox")->setVisible(false);
    box->rcEndTp = XKTime::GetCurrentTime() + when.coolDownFromNow;
    box->count = when.count;
    // This message brings the hidden button back, so the record has to be written before it is
    // sent.
    sendMsg(kEventWumkFinish);
    EXPECT_EQ(player.sees("btn_rdbox/node_anim"), when.isAlive) << when.coolDownFromNow << " " << when.count;
    EXPECT_EQ(player.sees("btn_rdbox/img_act"), !when.isAlive) << when.coolDownFromNow << " " << when.count;
  }
}

TEST_F(HomeBoard, ANewTopLevelIsAnnouncedOnceAndBringsTheActivities) {
  startWith({.guns = {3, 3, 3, 3}});
  EXPECT_FALSE(player.sees("btn_rdbox"));
  player.merge(1, 2);
  EXPECT_TRUE(player.hasPopup());
  player.dismissPopups();
  EXPECT_TRUE(player.sees("btn_rdbox") && player.sees("btn_rddraw"));

  // The first merge made a level 4 out of 3s, a new best. This one makes another 4, which is no
  // news and opens no popup.
  player.merge(3, 4);
  EXPECT_FALSE(player.hasPopup());
}

TEST_F(HomeBoard, ASuperEvolutionRaisesTheSeatAndTheIncome) {
  startWith({.guns = {12, 7}});
  const std::string before = player.textOf("labGold_stx");
  const GunPtr gun = player.gunOn(2);
  // Writes the offer onto the gun by hand, so the test needs no lucky roll. Level 10 stays below
  // the best gun, 12.
  gun->superLevel = gun->superPicId = 10;
  gun->superType = 4;
  ASSERT_TRUE(payAdAward(kAdPosSuperLvup, {.gun = gun}));

  EXPECT_EQ(player.textOf("seat2/labLevel"), "10");
  EXPECT_NE(player.textOf("labGold_stx"), before);
}

TEST_F(HomeBoard, ASuperEvolutionOfAGunMergedAwayDuringItsVideoLeavesTheBoardAlone) {
  startWith({.guns = {12, 7, 7}});
  // Holding the pointer keeps the gun's record alive after the merge has taken it off the board,
  // as when a video ends late.
  const GunPtr gun = player.gunOn(2);
  gun->superLevel = gun->superPicId = 10;
  gun->superType = 4;
  player.merge(2, 3);

  // Nothing evolved, so nothing is reported as paid and the offer gives its button back.
  EXPECT_FALSE(payAdAward(kAdPosSuperLvup, {.gun = gun}));
  player.step();
  EXPECT_THAT(player.gunLevels(), ElementsAre(12, 8));
}

TEST_F(HomeBoard, ASuperEvolutionToALevelThatTheTableLacksKeepsTheChanceBuiltUp) {
  player.startPlaying([](server::Server& host) {
    Json guns = Json::array();
    // The rows to keep are picked from the server's own table, which has to happen before the game
    // starts and loads it. Only levels 6 and 7 are dropped; the merged 5 itself still has its row.
    for (const Json& row : host.tables().rows("gun_base_data")) {
      if (row.at("level") != 6 && row.at("level") != 7) guns.push_back(row);
    }
    host.tables().replace(Set::GameConfigs, "gun_base_data", guns);
    asVeteran({.guns = {8, 4, 4}})(host);
  });
  // Stops the airdrops, since a box landing and opening meanwhile would add a gun to the levels
  // checked below.
  game().airdrops().stopLandEggHandle();
  constexpr StoreKey<int> kSuperLvupRate{"kSuperLvupRate"};
  // Beyond certain: the merge's roll hits, for a level 6 or 7 that does not exist.
  setValue(kSuperLvupRate, 10000);
  player.merge(2, 3);

  // An offer would have reset the chance to 0. Here it grows by 2 instead, from 10000 to 10002.
  EXPECT_EQ(getValue(kSuperLvupRate), 10002);
  EXPECT_FALSE(player.hasPopup());
  EXPECT_THAT(player.gunLevels(), ElementsAre(8, 5));
}

// One case: the guns on seats 1 to 3, of which the last two get merged, and the level then
// offered, or none.
struct SuperRoll {
  std::vector<int> guns;
  std::optional<int> offered;
};

class SuperEvolution : public HomeBoard, public testing::WithParamInterface<SuperRoll> {};

// A merge of 27s gives 28; one step leads to 29, and two steps to 30 are cut to 29 because the
// best gun is 30. A merge of 18s gives 19, already one below the best 20, so there is no offer and
// no popup.
TEST_P(SuperEvolution, StopsOneLevelBelowTheBest) {
  constexpr StoreKey<int> kSuperLvupRate{"kSuperLvupRate"};
  const auto& [guns, offered] = GetParam();
  startWith({.guns = guns});
  setValue(kSuperLvupRate, 10000);
  player.merge(2, 3);

  const GunPtr gun = player.gunOn(3);
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(gun->superLevel, offered);
  // An offer uses the chance up. Without room for one it stays at exactly 10000, unlike the
  // missing table row above, which still adds to it.
  EXPECT_EQ(getValue(kSuperLvupRate), offered ? 0 : 10000);
  EXPECT_EQ(player.hasPopup(), offered.has_value());
  if (offered) {
    EXPECT_EQ(gun->superPicId, game().catalog().getGunPicId(*offered));
  }
}

INSTANTIATE_TEST_SUITE_P(Merges, SuperEvolution,
                         testing::Values(
                             // Whether the step is one level or two, 29 is as far as it goes.
                             SuperRoll{{30, 27, 27}, 29},
                             // A gun one below the best never evolves, and the chance stays as it was.
                             SuperRoll{{20, 18, 18}, std::nullopt}));

TEST_F(HomeBoard, AutomaticMergingTakesTheLowestPairAndSparesTheGunInHand) {
  startWith({.guns = {5, 2, 2, 1, 1, 3}});
  hold(6, seat(16));
  gMgr->getAdManager().autoMerge().startAutoMerge();
  // The first merge comes at once and takes the pair of 1s, not the pair of 2s.
  EXPECT_THAT(player.gunLevels(), ElementsAre(5, 2, 2, 2, 3));
  EXPECT_EQ(player.textOf("btn_auto/lab_rem_time"), "") << "the tick writes the countdown";
  player.wait(1);
  EXPECT_EQ(player.textOf("btn_auto/lab_rem_time"), "04:59");
  player.wait(4);
  // Five seconds in, two of the three 2s have become a 3. The other 3 is in hand, so that pair has
  // to wait until the gun is put down, which then gives the 4.
  EXPECT_THAT(player.gunLevels(), UnorderedElementsAre(5, 3, 2, 3));

  release(seat(16));
  player.wait(1);
  EXPECT_THAT(player.gunLevels(), UnorderedElementsAre(5, 4, 2));
}

TEST_F(HomeBoard, AutomaticMergingOutlastsARestartAndEndsOnTime) {
  startWith({.guns = {5}});
  gMgr->getAdManager().autoMerge().startAutoMerge();
  // The merging lasts 300 seconds and goes on while the game is closed. After 280 of them about 20
  // are left, so 25 is enough to see it end.
  player.restart(280);
  player.dismissPopups();
  player.buy(2);
  EXPECT_TRUE(player.waitFor([&] { return player.gunLevels().size() == 2; }, 2));

  player.untilGone("btn_auto/node_anim", 25);
  EXPECT_EQ(player.textOf("btn_auto"), "自动合成");
  player.dismissPopups();
  const size_t count = player.gunLevels().size();
  player.buy(2);
  player.wait(2);
  // Two new guns of equal level would have merged within these two seconds if the merging still
  // ran.
  EXPECT_EQ(player.gunLevels().size(), count + 2);
}

TEST_F(HomeBoard, AnAirdropFallsAndOpensByItselfOrAtATap) {
  player.startPlaying(asVeteran({.guns = {4}}));
  // The box takes its seat in the data while its picture is still falling, so the seat is already
  // filled here.
  ASSERT_TRUE(playUntil([&] { return player.gunOn(2) != nullptr; }, 20));
  const Sprite* falling = spriteInFront("pnl_buttom");
  ASSERT_NE(falling, nullptr) << "the box falls within the lower panel";
  EXPECT_EQ(falling->getSpriteFrame().source, "#home_gun_box.png");
  player.wait(0.5);
  player.snapshot("falling");
  dragAndRest(1, seat(2));
  EXPECT_EQ(levelOn(1), 4) << "a falling box can't be swapped";
  player.until("seat2/imgGunBox", 1);
  player.snapshot("airdrop");
  player.wait(9);
  // An unopened box does not count among the levels. It opens by itself somewhere between 9 and
  // 11.5 seconds after landing, and becomes a level 1.
  EXPECT_THAT(player.gunLevels(), ElementsAre(4));
  player.wait(2.5);
  EXPECT_THAT(player.gunLevels(), ElementsAre(4, 1));

  player.until("seat3/imgGunBox", 10);
  const std::string income = player.textOf("labGold_stx");
  // A tap opens the second box in about a second, far sooner than it would open unaided, and the
  // new gun raises the income shown.
  player.tap(seat(3));
  player.wait(0.6);
  player.snapshot("hatching");
  player.wait(0.5);
  EXPECT_THAT(player.gunLevels(), ElementsAre(4, 1, 1));
  EXPECT_NE(player.textOf("labGold_stx"), income);
}

TEST_F(HomeBoard, TheScreenCountsDownToEachAirdrop) {
  player.startPlaying(asVeteran({.guns = {4}}));
  // The label stays hidden, so it is read from the scene rather than seen.
  const auto countdown = [] {
    return gDirector->getRunningScene()->findViewByName<Label>("lab_drop_rem_time")->getString();
  };
  const int64_t firstEnd = game().airdrops().getDropEndTime();
  ASSERT_GT(firstEnd, XKTime::GetCurrentTime());
  const std::string first = countdown();
  EXPECT_EQ(first, getRemainTime(firstEnd));

  player.wait(3);
  // The end time stays put while the text moves on with the clock, so the label must be rewritten
  // as time passes.
  EXPECT_EQ(countdown(), getRemainTime(firstEnd));
  EXPECT_NE(countdown(), first);

  ASSERT_TRUE(playUntil([&] { return player.gunOn(2) != nullptr; }, 20));
  const int64_t nextEnd = game().airdrops().getDropEndTime();
  EXPECT_GT(nextEnd, firstEnd);
  EXPECT_EQ(countdown(), getRemainTime(nextEnd));
}

TEST_F(HomeBoard, ARedBoxFallsAndPaysForAVideo) {
  // The table's only dp_rate entry, for a count of 0, makes the first airdrop a red box.
  startWith({.guns = {5}}, Set::GameConfigs, "client_param",
            R"([{"id": "dp_rate", "value": "[{\"count\": 0, \"rate\": 101}]"}])");
  ASSERT_TRUE(playUntil([&] { return player.sees("seat2/imgRedBox"); }, 20));
  player.press(seat(2));
  player.press("btnVedio");
  player.watchVideo();
  player.until("GotAmountAlertLayer");

  const int64_t amount = gMgr->getUserManager().getUserAmount();
  EXPECT_GT(amount, 0);
  EXPECT_EQ(player.textOf("node_amount/labValue"), getCurrencyStr(amount));
  EXPECT_FALSE(player.gunOn(2));
}

TEST_F(HomeBoard, ARedBoxReportedAgainAfterItsReplyWasLostCountsOnce) {
  player.startPlaying([](server::Server& host) {
    host.tables().replace(
        Set::GameConfigs, "client_param",
        parseJson(
            R"([{"id": "dp_rate", "value": "[{\"count\": 0, \"rate\": 101}, {\"count\": 1, \"rate\": 101}]"}])"));
    // Room for two boxes in the band of level 5.
    host.tables().replace(Set::GameConfigs, "dp_box", parseJson(R"([{"rg_lv": 1, "limit": 0},
        {"rg_lv": 5, "limit": 2, "min_amount": 10, "max_amount": 30}])"));
    asVeteran({.guns = {5}})(host);
  });
  server::GameServer& server = player.server().game();
  // The server handles the first AddAirAmount, but the game never hears of it and has to report
  // the same box again.
  server.faults().add(
      {.message = "AddAirAmount", .effect = server::GameFault::Effect::LoseReply, .times = 1});
  const auto redBoxes = [] { return game().board().getRedBoxCount(); };
  ASSERT_TRUE(playUntil([&] { return redBoxes() == 1; }, 20));
  // The reply went with the socket. Once connected again, the box's popup reports it again.
  player.wait(5);
  // The board held a single gun before, so the last entry is the box that has just fallen.
  const GunPtr first = game().board().getGunDatas().back();
  player.press(seat(first->seatId));
  player.until("HongzuanDPBoxAlertLayer");
  player.dismissPopups();
  ASSERT_EQ(server.faults().countRequests("AddAirAmount"), 2);
  EXPECT_EQ(first->status, RedBoxStatus::kAccepted);

  ASSERT_TRUE(playUntil([&] { return redBoxes() == 2; }, 120));
  player.wait(1);
  EXPECT_FALSE(player.reads("天降红包数据异常"));
  for (const GunPtr& box : game().board().getGunDatas()) {
    if (box->isRedBox()) {
      EXPECT_EQ(box->status, RedBoxStatus::kAccepted) << box->seatId;
    }
  }
  const auto counts = server.player().state<server::RedBoxState>();
  // Had the repeated report counted as another box, the first one would have filled the limit of 2
  // and left no room for the second.
  EXPECT_EQ(counts.fallen.at(5), 2);
  EXPECT_EQ(counts.owned, 2);
}

}  // namespace
}  // namespace sg
