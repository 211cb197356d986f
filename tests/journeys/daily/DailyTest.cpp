/*
 * Earns the daily rewards by touch, from the sign-in wheel to the fragment page, and compares what
 * the screen shows with what the managers hold and what the server has recorded. The Daily fixture
 * starts a prepared player and reads the server's side. Tests reach the server through game():
 * editPlayer() changes the record, which the running game learns by logging in again, and faults()
 * makes a named message fail or arrive altered. Prizes come up as popups that have to be put away
 * before the next touch.
 */
#include <cmath>

#include <fmt/format.h>

#include "app/configs/AlertIdConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/fragment/FreePhoneManager.h"
#include "app/models/red/RedManager.h"
#include "app/models/sign/SignManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/alert/AlertLayerBase.h"
#include "app/utils/AppBase.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/fragment/FragmentPopups.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Widget.h"
#include "server/Server.h"
#include "server/game/GameFaults.h"
#include "server/game/GameServer.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

using testing::Gt;

/// The daily screens, each earning its reward by real touches, seen on the screen and on the server.
class Daily : public Journey {
 protected:
  void startAtHome() { player.startPlaying(asVeteran({.guns = {12, 8}, .diamonds = 100})); }
  void startWithTwoDaysSigned() {
    // The veteran's record is laid down first and the days signed are set on top of it, so that
    // the preparation cannot overwrite them.
    player.startPlaying([](server::Server& host) {
      asVeteran({.guns = {12, 8}})(host);
      host.game().editPlayer([](server::Player& record) { record.signTotal = 2; });
    });
  }

  server::GameServer& game() { return player.server().game(); }
  int64_t amountOnServer() { return game().player().amount; }
  int64_t diamondsOnServer() { return game().player().diamond; }

  /// The balances that the top bar shows agree with the server's.
  void expectTopBarAgrees() {
    // Open popups are closed before the bar is read. The server's numbers then go through the
    // game's own formatters, so the texts can be compared exactly.
    player.dismissPopups();
    EXPECT_EQ(player.textOf("node_amount/labValue"), getCurrencyStr(amountOnServer()));
    EXPECT_EQ(player.textOf("labDiamond"), getNumberStr(static_cast<double>(diamondsOnServer())));
  }

  // Waits for the popup both to come and to go, so that the next press cannot land on it.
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

  // The second press on the same day must bring only the message: the server's amount stays at
  // what the first draw paid.
  player.press("btnDraw");
  EXPECT_TRUE(player.reads("今天已经签到"));
  EXPECT_EQ(amountOnServer(), paid);
  expectTopBarAgrees();

  // Moves on to the first midnight after the start, where the day's draw has to be free again.
  player.restart(kNextMidnight - kStartTime);
  EXPECT_FALSE(gMgr->getSignManager().isTodayDrawed());
}

/// What the sign-in popup lets the player do at a moment.
struct SignControls {
  // The fields start as false, so an expected state names just the controls that are on: {.claim =
  // true} means that all the others are locked.
  bool draw = false;
  bool close = false;
  bool backKey = false;
  bool claim = false;

  bool operator==(const SignControls&) const = default;
  // GoogleTest finds this function by its name and prints the four values when a comparison fails,
  // instead of raw bytes.
  friend void PrintTo(const SignControls& c, std::ostream* out) {
    *out << "draw " << c.draw << ", close " << c.close << ", back key " << c.backKey << ", claim " << c.claim;
  }
};

TEST_F(Daily, ADrawLocksTheSignPopupUntilThePointerRestsAndAClaimLocksOnlyItsButton) {
  startWithTwoDaysSigned();
  player.pressInMenu("btnSign");
  player.until("SignAlertLayer");
  // Reads all four controls at one moment. The popup has to be open, as the nodes are used without
  // a check for null.
  const auto controls = [] {
    const auto enabled = [](std::string_view name) {
      return dynamic_cast<Widget&>(*screen::find(name)).isEnabled();
    };
    return SignControls{
        .draw = enabled("SignAlertLayer/btnDraw"),
        .close = enabled("SignAlertLayer/btnClose"),
        .backKey = dynamic_cast<AlertLayerBase&>(*screen::find("SignAlertLayer")).getEnableBackKeyToClose(),
        .claim = enabled("SignAlertLayer/node_c1/btnGet")};
  };
  // This reference is used to the end of the test, so the sign popup must not be closed and opened
  // again in between.
  Node& drawButton = *screen::find("SignAlertLayer/btnDraw");
  // Lets a quarter of a second pass and then looks for a scale above 1.01. Each call therefore
  // moves the game on, which matters for the order of the checks.
  const auto isBeating = [&] {
    player.wait(0.25);
    return drawButton.getScale() > 1.01F;
  };
  const SignControls all{true, true, true, true};
  ASSERT_TRUE(isBeating());

  player.tap("btnDraw");
  player.wait(0.1);
  EXPECT_EQ(drawButton.getScale(), 1);
  // From the tap on, the draw, the close button and the back key are all locked, while the day's
  // claim stays free.
  EXPECT_EQ(controls(), (SignControls{.claim = true}));
  player.leaveVideoEarly();
  EXPECT_EQ(controls(), all);
  // It beats again at the next refresh.
  EXPECT_FALSE(isBeating());

  player.tap("node_c1/btnGet");
  player.wait(0.1);
  // A claim locks nothing but its own button, the reverse of what the draw does.
  EXPECT_EQ(controls(), (SignControls{.draw = true, .close = true, .backKey = true}));
  player.leaveVideoEarly();
  EXPECT_EQ(controls(), all);

  // The refusal is used up by the next draw, so the one after it can succeed without clearing the
  // faults.
  player.server().game().faults().add({.message = "RcSignReward", .code = 14, .times = 1});
  player.press("btnDraw");
  player.watchVideo();
  EXPECT_TRUE(player.reads("签到失败(code=14)"));
  EXPECT_EQ(controls(), all);
  EXPECT_TRUE(player.sees("imgMf"));
  EXPECT_FALSE(isBeating());
  // The controls come back at once after the refusal, but the beat does not. These nine seconds
  // give the popup time to refresh and start it again.
  player.wait(9);
  EXPECT_TRUE(isBeating());

  player.press("btnDraw");
  player.watchVideo();
  EXPECT_TRUE(player.sees("imgDrawing"));
  // The video is over, but the pointer is still turning, so the lock has to last until the prize
  // appears.
  EXPECT_EQ(controls(), (SignControls{.claim = true}));
  player.until("GotAmountAlertLayer", 7);
  player.snapshot("sign-drawn");
  EXPECT_TRUE(player.sees("SignAlertLayer/imgDrawed"));
  EXPECT_EQ(controls(), all);
  // The hub rests where the pointer does, and its words stay upright.
  const float pointer = screen::find("SignAlertLayer/image_ClickDraw")->getRotation();
  // remainder() brings the difference to the nearest full turn: 730 degrees against 10 gives 0, so
  // extra turns of either node do not matter.
  EXPECT_NEAR(std::remainder(drawButton.getRotation() - pointer, 360.0F), 0, 0.01);
  // Rules out a hub that never turned, for which the next check would hold just as well.
  EXPECT_NE(drawButton.getRotation(), 0);
  EXPECT_EQ(drawButton.getRotation() + screen::find("SignAlertLayer/imgDrawed")->getRotation(), 0);
}

TEST_F(Daily, TheSignBarFillsToTheMarkerOfTheDaysSignedAndIsFullFromTheSeventh) {
  startAtHome();
  // The new total reaches the game only through a login, so the record is changed first and the
  // popup is opened after the home scene is back.
  const auto openWithSignTotal = [&](int signTotal) {
    game().editPlayer([&](server::Player& record) { record.signTotal = signTotal; });
    app->relogin();
    player.wait(1);
    player.until("HomeScene");
    player.dismissPopups();
    player.pressInMenu("btnSign");
    player.until("SignAlertLayer/barProgress");
  };
  // The right end of the filled part in world coordinates: a bar that starts at 100, is 600 wide
  // and is filled to 50 percent ends at 400.
  const auto fillEnd = [] {
    const Rect fill = screen::find("SignAlertLayer/barProgress")->getWorldBoundingBox();
    return fill.x + fill.width *
                        dynamic_cast<FillBar&>(*screen::find("SignAlertLayer/barProgress")).getPercent() /
                        100;
  };
  const auto markerAt = [](int day) {
    return screen::find(fmt::format("SignAlertLayer/icon_line_{}", day))->getWorldBoundingBox().center().x;
  };

  openWithSignTotal(0);
  EXPECT_EQ(dynamic_cast<FillBar&>(*screen::find("SignAlertLayer/barProgress")).getPercent(), 0);
  // Days 1 to 6 have their markers; the bar's end stands for the rest.
  EXPECT_NE(screen::find("SignAlertLayer/icon_line_6"), nullptr);
  EXPECT_EQ(screen::find("SignAlertLayer/icon_line_7"), nullptr);
  for (const int days : {1, 4, 6}) {
    openWithSignTotal(days);
    // The fill may miss the middle of the marker by up to 6 units, as the two are laid out
    // separately.
    EXPECT_NEAR(fillEnd(), markerAt(days), 6) << days << " days";
  }
  openWithSignTotal(7);
  EXPECT_EQ(dynamic_cast<FillBar&>(*screen::find("SignAlertLayer/barProgress")).getPercent(), 100);
  player.snapshot("sign-bar-full");
}

TEST_F(Daily, AnOnlineTaskRunsItsTimeAndPaysItsVideoOnce) {
  startAtHome();
  player.press("btn_task");
  player.press("btnTab2");
  player.press("onlineTask2/btnResearch");
  EXPECT_TRUE(player.sees("onlineTask2/labCountdown"));
  // The limit is eleven minutes of game time, enough for the task to run its full course.
  player.until("onlineTask2/btnAD", 660);
  player.snapshot("online-task-ready");
  player.press("onlineTask2/btnAD");
  player.watchVideo();

  // The exact sum shows that the video paid once. The task is then ready to be started again, with
  // one of the day's turns used up.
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
  // The player's balance in the game must have followed the server's, not just the prize popup.
  EXPECT_EQ(gMgr->getUserManager().getUserAmount(), amountOnServer());
  expectTopBarAgrees();
}

TEST_F(Daily, TheLuckyWheelsPointerTakesNoTapFromTheVideoToTheEndOfItsSpin) {
  const auto isPointerEnabled = [] {
    return dynamic_cast<Widget&>(*screen::find("HongzuanDrawAlertLayer/btnDraw")).isEnabled();
  };
  startAtHome();
  player.press("btn_rddraw");
  player.until("HongzuanDrawAlertLayer");
  player.snapshot("lucky-wheel");
  ASSERT_TRUE(isPointerEnabled());
  player.press("btnVideo");
  // The pointer is another way to ask for a spin, so it is locked along with the video, and stays
  // locked through the spin that follows.
  EXPECT_FALSE(isPointerEnabled()) << "while the video plays";
  player.watchVideo();
  EXPECT_FALSE(isPointerEnabled()) << "while the wheel turns";
  player.until("GotAmountAlertLayer", 8);
  EXPECT_TRUE(isPointerEnabled());
}

TEST_F(Daily, ARefusedSpinLeavesTheLuckyWheelWaitingUntilItIsOpenedAgain) {
  const auto isEnabled = [](std::string_view button) {
    return dynamic_cast<Widget&>(*screen::find(button)).isEnabled();
  };
  startAtHome();
  // Refuses one spin only, so that the wheel can pay normally after it is opened again.
  game().faults().add({.message = "RcLuckDrawReward", .code = 500, .times = 1});
  player.press("btn_rddraw");
  player.until("HongzuanDrawAlertLayer");
  player.press("btnVideo");
  player.watchVideo();
  player.wait(1);
  // The refusal comes after the video was watched, and it gives neither button back by itself.
  EXPECT_FALSE(isEnabled("HongzuanDrawAlertLayer/btnVideo"));
  EXPECT_FALSE(isEnabled("HongzuanDrawAlertLayer/btnDraw"));
  // Fresh wheel data light the video button again, and the wheel still takes no tap.
  ASSERT_TRUE(gMgr->getRedManager().wheel().requestGetRdDrawData());
  player.wait(1);
  EXPECT_TRUE(isEnabled("HongzuanDrawAlertLayer/btnVideo"));
  EXPECT_FALSE(isEnabled("HongzuanDrawAlertLayer/btnDraw"));
  // Empties the record of requests, so that the count below covers just the two presses in this
  // loop.
  game().faults().forgetRequests();
  for (const char* button : {"HongzuanDrawAlertLayer/btnVideo", "HongzuanDrawAlertLayer/btnDraw"}) {
    player.press(button);
    player.wait(1);
    // The video button looks ready, yet a press on it must not open an advertisement. The count
    // afterwards shows that none was asked for at the server either.
    EXPECT_FALSE(app->isAlertOpen(AlertId::kAdAlertLayer)) << button;
  }
  EXPECT_EQ(game().faults().countRequests("OpenAd"), 0);

  player.press("HongzuanDrawAlertLayer/btnClose");
  player.untilGone("HongzuanDrawAlertLayer");
  player.press("btn_rddraw");
  player.until("HongzuanDrawAlertLayer");
  player.wait(1);
  // Closing and opening the popup is what ends the waiting: now the lit button really leads to a
  // video.
  EXPECT_TRUE(isEnabled("HongzuanDrawAlertLayer/btnVideo"));
  player.press("btnVideo");
  player.watchVideo();
  putPrizeAway("GotAmountAlertLayer");
}

TEST_F(Daily, ARefusedFragmentSignOrDrawKeepsItsButtonOffUntilThePageOpensAgain) {
  startAtHome();
  // Both refusals are set before the page opens, and each is good for one request, so the second
  // visit meets none.
  game().faults().add({.message = "RcFragmentSign", .code = 14, .times = 1});
  game().faults().add({.message = "RcFragmentDrawReward", .code = 14, .times = 1});
  const auto openPage = [&] {
    player.press("btn_swcj");
    player.until("FreePhonePhoneAlertLayer");
    player.wait(1);
  };
  const auto drawEnabled = [] { return dynamic_cast<Widget&>(*screen::find("btnDraw")).isEnabled(); };
  openPage();
  FreePhoneManager& activity = gMgr->getFreePhoneManager();
  // Noted before the first try, because a refused draw must leave the number as it is and the
  // later good one must lower it by one.
  const int draws = activity.getFragmentDrawData().remNb;
  ASSERT_GT(draws, 0);

  player.press("btnGet");
  player.wait(1);
  EXPECT_TRUE(player.reads("领取实物签到奖励错误(code=14)"));
  // The sign button is not merely disabled but replaced by the waiting one.
  EXPECT_TRUE(player.sees("panel2/btnWait"));
  EXPECT_FALSE(player.sees("panel2/btnGet"));
  player.press("btnDraw");
  player.wait(1);
  EXPECT_FALSE(drawEnabled());
  EXPECT_EQ(activity.getFragmentDrawData().remNb, draws);

  // The buttons do not recover on the open page, so it has to be left and entered anew.
  player.back();
  player.untilGone("FreePhonePhoneAlertLayer");
  openPage();
  EXPECT_TRUE(drawEnabled());
  player.press("btnGet");
  putPrizeAway("GotItemsAlertLayer");
  EXPECT_EQ(activity.getFragmentDrawData().signTotal, 1);
  player.press("btnDraw");
  putPrizeAway("GotItemsAlertLayer");
  EXPECT_EQ(activity.getFragmentDrawData().remNb, draws - 1);
}

TEST_F(Daily, TheFragmentPageOpenedAfterTheActivityLeavesNothingBehind) {
  startAtHome();
  // Fifteen days later the activity is over, and the page has to refuse to open.
  player.restart(15 * 24 * 3600);
  player.dismissPopups();
  EXPECT_EQ(alertRoot().fragment().showFreeMobilePhoneAlert(), nullptr);
  player.wait(1);
  EXPECT_FALSE(player.sees("FreePhonePhoneAlertLayer"));
  // The refused popup must not stay in the list of open ones.
  EXPECT_TRUE(alertRoot().getAlertArr().empty());
  // Opening the mail by touch shows that nothing invisible was left over the home screen to
  // swallow taps.
  player.pressInMenu("btnMail");
  EXPECT_TRUE(player.sees("MailAlertLayer"));
}

TEST_F(Daily, AReloginRecomputesWhichSignRewardsAreDue) {
  startAtHome();
  // A login keeps the managers, and only hands them its data.
  const auto sign = []() -> SignManager& { return gMgr->getSignManager(); };
  // The status is fetched from the manager at every call, so it also holds after the restart at
  // the end, which brings new data.
  const auto statusOfFirst = [&] { return sign().getSignActRwDatas().at(0).status; };
  const int firstTotal = sign().getSignActRwDatas().at(0).total;
  const auto relogin = [&] {
    app->relogin();
    player.wait(1);
    player.until("HomeScene");
    player.wait(1);
  };

  // One day short of the first reward. If that reward needs 3 days, for example, the record says 2
  // and it is not yet due.
  game().editPlayer([&](server::Player& record) { record.signTotal = firstTotal - 1; });
  relogin();
  EXPECT_EQ(statusOfFirst(), SignActStatus::kNotDue);

  // Signed in on another device.
  game().editPlayer([&](server::Player& record) { record.signTotal = firstTotal; });
  relogin();
  ASSERT_EQ(statusOfFirst(), SignActStatus::kClaimable);
  const int64_t amount = amountOnServer();
  ASSERT_TRUE(sign().requestRecSignActReward(firstTotal));
  // The claim is answered by the server later, so the status is awaited and not read straight
  // after the request.
  ASSERT_TRUE(player.waitFor([&] { return statusOfFirst() == SignActStatus::kClaimed; }, 5));
  EXPECT_GT(amountOnServer(), amount);

  relogin();
  // The login recomputes the status from the days signed, which alone would make the reward
  // claimable. It must take the recorded claim into account as well.
  EXPECT_EQ(statusOfFirst(), SignActStatus::kClaimed);
  player.restart();
  EXPECT_EQ(statusOfFirst(), SignActStatus::kClaimed);
}

// A list of claims that cannot be read leaves the claims unknown, not none: nothing claimed is offered again,
// the popup says that its data failed, and reads them again as it opens.
TEST_F(Daily, ASignInListOfAnotherShapeOffersNothingThatWasClaimed) {
  startWithTwoDaysSigned();
  player.pressInMenu("btnSign");
  player.press("SignAlertLayer/node_c1/btnGet");
  player.watchVideo();
  putPrizeAway("GotAmountAlertLayer");
  // A reward that was truly claimed is needed first, or there would be nothing that could wrongly
  // be offered again.
  ASSERT_TRUE(player.sees("SignAlertLayer/node_c1/imgYlq"));
  player.dismissPopups();
  const auto openSign = [&] {
    player.dismissPopups();
    player.pressInMenu("btnSign");
    player.until("SignAlertLayer/node_c1");
  };

  // Five shapes that are not a list of whole numbers: a text, a bare number, an object, a list
  // with a text in it and a list with a fraction.
  for (const char* list : {R"("x")", "7", R"({"1": 1})", R"(["x"])", "[1.5]"}) {
    SCOPED_TRACE(list);
    game().faults().clear();
    // The doubled braces become single ones, so for 7 the patch reads {"sign":
    // {"sign_act_rec_list": 7}}. It has no limit of times, so it spoils the login as well as the
    // reading when the popup opens.
    game().faults().add({.message = "FetchData",
                         .effect = server::GameFault::Effect::Patch,
                         .data = fmt::format(R"({{"sign": {{"sign_act_rec_list": {}}}}})", list)});
    app->relogin();
    player.wait(1);
    player.until("HomeScene");
    // The login has fetched its data too. Forgetting that request leaves just the one made by the
    // popup to be counted.
    game().faults().forgetRequests();
    openSign();
    EXPECT_TRUE(player.reads("签到数据获取失败，请稍后再试"));
    player.wait(1);
    player.snapshot("sign-claims-unread");
    // Neither the claim button nor the mark of a claimed reward may show, as either would state
    // something that the game does not know.
    EXPECT_FALSE(player.sees("SignAlertLayer/node_c1/btnGet"));
    EXPECT_FALSE(player.sees("SignAlertLayer/node_c1/imgYlq"));
    EXPECT_EQ(player.textOf("SignAlertLayer/node_c1/labInfo"), "数据获取失败");
    EXPECT_EQ(game().faults().countRequests("FetchData"), 1) << "the claims are read again";
    // Claims that are unknown add nothing to the number of unread items. Only a draw still open
    // today counts as 1.
    EXPECT_EQ(gMgr->getSignManager().getSignUnreadNum(), gMgr->getSignManager().isTodayDrawed() ? 0 : 1);

    // Read again once the server's list can be read, the claimed reward shows claimed.
    game().faults().clear();
    // No new login is made here, so the claims can only have been mended by the popup's own
    // request.
    openSign();
    player.wait(1);
    EXPECT_TRUE(player.sees("SignAlertLayer/node_c1/imgYlq"));
    EXPECT_FALSE(player.sees("SignAlertLayer/node_c1/btnGet"));
  }
}

}  // namespace
}  // namespace sg
