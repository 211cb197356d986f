/*
 * Plays airdrops against a local game host: how guns and red boxes fall, how a red box is reported
 * and claimed, and what survives a restart. Tests prepare tables and faults, begin with a chosen
 * record, land boxes and then read the board. A red box passes through reporting to accepted or
 * refused, and its status decides whether it still holds a seat after the next start.
 */
#include "RulesFixture.h"
#include "app/models/guide/GuideManager.h"

namespace sg {
namespace {

using namespace testing;

class AirdropTest : public RulesFixture {
 protected:
  static Airdrops& airdrops() { return game().airdrops(); }
  static RedBoxes& redBoxes() { return game().redBoxes(); }

  /// Every airdrop is a red box while fewer than so many are on the board.
  void makeRed(int boxes) {
    Json rates;
    // Adds one entry for each count from 0 to boxes - 1, so makeRed(1) covers only a board without
    // a red box. The tests call it before begin().
    for (int count = 0; count < boxes; ++count) rates.push_back({{"count", count}, {"rate", 101}});
    tables["client_param"].push_back({{"id", "dp_rate"}, {"value", toJsonText(rates)}});
  }

  GunPtr land() {
    // The listener has to exist before the landing, or the event would be missed. Null means that
    // nothing landed.
    Heard landed(kEventLandGun);
    airdrops().checkAndLandEgg();
    settle();
    return landed.all.empty() ? nullptr : landed.all.back();
  }

  void failNext(const std::string& message, int code) {
    // Affects a single request; the one after it is answered normally again.
    host().faults().add({.message = message, .code = code, .times = 1});
  }
};

TEST_F(AirdropTest, BoxesFallOneAfterAnotherFromTheTutorialsEndUntilTheBoardIsFull) {
  begin();
  for (int guns = 0; guns < 13; ++guns) place({2});
  airdrops().startLandEggHandle();
  player.wait(3);
  // Nothing falls before the guide is finished, even though the handler was started.
  EXPECT_THAT(seats(), SizeIs(13));

  gMgr->getGuideManager().setMainlineGuideFinish();
  airdrops().startLandEggHandle();
  player.wait(3);
  EXPECT_THAT(seats(), SizeIs(14));
  EXPECT_EQ(board().getGunDataOnSeat(14)->state, GunState::kLanding);
  player.wait(4);
  board().recycle(board().getGunDataOnSeat(1));
  player.wait(3);
  // startLandEggHandle() is not called again after the recycling; the same run goes on.
  EXPECT_THAT(board().getGunDatas(), SizeIs(15));
}

TEST_F(AirdropTest, TheDaysGunsRunOutButRedBoxesDontCount) {
  makeRed(1);
  begin(asVeteran({.guns = {8}}));
  ASSERT_TRUE(land()->isRedBox());

  int guns = 0;
  // The gun 8 holds seat 1 and the red box seat 2, so each gun lands on seat 3 and is recycled
  // from there. The 99 only bounds the loop.
  for (; guns < 99 && airdrops().checkAndLandEgg(); ++guns) board().recycle(board().getGunDataOnSeat(3));
  EXPECT_EQ(guns, 26);
  // One day in seconds, after which guns may drop again.
  player.clock.advance(86400);
  EXPECT_TRUE(airdrops().getDropGunInfo());
}

TEST_F(AirdropTest, ARedBoxIsReportedAndClaimedOnce) {
  makeRed(1);
  begin(asVeteran({.guns = {8}, .amount = 100}));
  const GunPtr box = land();
  ASSERT_EQ(box->status, RedBoxStatus::kAccepted);
  // The landing already reported the box, so a second report is turned down.
  EXPECT_FALSE(redBoxes().requestGotRdDpBox(box));

  Heard claims(kResponseRecRdDpBoxRw);
  // Both claims go out before either is answered. The first gets 200 with seat 2 and 30, the
  // second 94 with nothing, so 100 becomes 130 only once.
  for (int claim = 0; claim < 2; ++claim) redBoxes().requestRecRdDpBoxRw(box);
  settle();
  EXPECT_THAT(claims.all,
              ElementsAre(FieldsAre(200, 2, ElementsAre(RewardItem{.id = ItemId::kAmount, .count = 30})),
                          FieldsAre(94, 0, IsEmpty())));
  EXPECT_EQ(user().getUserAmount(), 130);
  EXPECT_THAT(seats(), ElementsAre(8));
}

TEST_F(AirdropTest, BothSidesKeepToTheBandsLimit) {
  makeRed(9);
  begin(asVeteran({.guns = {9}}));
  for (const bool isRed : {true, true, false}) EXPECT_EQ(land()->isRedBox(), isRed);
  restart();
  EXPECT_FALSE(land()->isRedBox());

  // Clears the game's own count, so it offers a red box again; the server keeps its own count and
  // refuses.
  game().setValueForKey(StoreKey<int>{"kDropBoxCount"}, 0);
  EXPECT_EQ(land()->status, RedBoxStatus::kRefused);
  EXPECT_TRUE(player.reads("该红包无法领取(2601)"));
  place({10});
  // A higher gun alone does not bring red boxes back; the next start does.
  EXPECT_FALSE(land()->isRedBox());
  restart();
  EXPECT_EQ(land()->status, RedBoxStatus::kAccepted);
}

TEST_F(AirdropTest, ABoxThatCanNeverBeClaimedGivesUpItsSeatAtTheNextStart) {
  makeRed(9);
  begin(asVeteran({.guns = {10}}));
  const GunPtr accepted = land();
  failNext("AddAirAmount", 777);
  // An unexpected code is kept as a negative status, 777 as -777.
  EXPECT_EQ(land()->status, RedBoxStatus{-777});
  EXPECT_TRUE(player.reads("请重启(777)"));
  host().faults().add(
      {.message = "AddAirAmount", .effect = server::GameFault::Effect::StaySilent, .times = 1});
  EXPECT_EQ(land()->status, RedBoxStatus::kReporting);
  failNext("AddAirAmount", 2602);
  EXPECT_EQ(land()->status, RedBoxStatus::kRefused);

  restart();
  // Of the four red boxes only the accepted one is left, shown as -1; the failed, unanswered and
  // refused ones are gone.
  EXPECT_THAT(seats(), ElementsAre(10, -1));
  EXPECT_EQ(board().getGunDataById(accepted->id)->status, RedBoxStatus::kAccepted);
}

TEST_F(AirdropTest, AReportThatTheConnectionLostCanBeMadeAgain) {
  makeRed(1);
  begin(asVeteran({.guns = {10}}));
  controller().setEnableAutoLogin(true);
  host().faults().add(
      {.message = "AddAirAmount", .effect = server::GameFault::Effect::DropSocket, .times = 1});
  const GunPtr box = land();
  // Repeated until the request is taken, which has to wait for the automatic login after the lost
  // connection.
  ASSERT_TRUE(player.waitFor([&] { return redBoxes().requestGotRdDpBox(box); }));
  settle();
  EXPECT_EQ(box->status, RedBoxStatus::kAccepted);
}

TEST_F(AirdropTest, AFailedClaimKeepsTheBox) {
  begin(asVeteran({.guns = {10}, .redBoxes = 1}));
  const GunPtr box = board().getGunDataOnSeat(2);
  // An unexpected code leaves the box accepted, while 94 marks it refused. Either way it keeps its
  // seat and pays nothing.
  for (const auto& [code, status] : {std::pair(777, RedBoxStatus::kAccepted), {94, RedBoxStatus::kRefused}}) {
    failNext("RcAirAmountReward", code);
    redBoxes().requestRecRdDpBoxRw(box);
    settle();
    EXPECT_EQ(board().getGunDataOnSeat(2), box);
    EXPECT_EQ(box->status, status);
  }
  EXPECT_EQ(user().getUserAmount(), 0);
}

TEST_F(AirdropTest, TheBoxesThatTheServerCountsComeBackAsFarAsSeatsAreFree) {
  begin(asVeteran({.guns = std::vector(14, 3), .redBoxes = 5}));
  EXPECT_THAT(seats(), SizeIs(16));
  // 14 guns leave 2 of 16 seats, so 2 of the 5 boxes return; once six seats are free, the next
  // start brings the other 3.
  EXPECT_EQ(board().getRedBoxCount(), 2);

  for (int seatId = 1; seatId <= 6; ++seatId) board().recycle(board().getGunDataOnSeat(seatId));
  restart();
  EXPECT_EQ(board().getRedBoxCount(), 5);
  EXPECT_EQ(board().getGunDataOnSeat(1)->status, RedBoxStatus::kAccepted);
}

TEST_F(AirdropTest, WithRedPacketsOffNoneFallAndOldOnesHoldTheirSeatsUnseen) {
  makeRed(9);
  publish("CustDatas.json",
          R"({"onoff_config": [{"id": 1, "type": 2, "channels": [9999], "vers": ["9.99.99"]}]})");
  begin(asVeteran({.guns = {10}, .redBoxes = 1}));
  EXPECT_THAT(board().getGunDatas(), SizeIs(1));
  // Seat 2 looks empty in the list of guns, but the hidden red box still holds it, so the move is
  // refused.
  EXPECT_FALSE(board().changeSeat(board().getGunDataOnSeat(1), 2));
  EXPECT_FALSE(land()->isRedBox());
  EXPECT_EQ(game().getLevelRewardData(10).amount, 0);
}

}  // namespace
}  // namespace sg
