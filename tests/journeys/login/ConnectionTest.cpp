/*
 * Checks how a logged-in game bears a socket that is lost, refused, silent or fed nonsense. The
 * game server's faults cause the trouble, and the tests read the outcome from request counts, the
 * login flags and the open alerts. A change of diamonds serves as the probe: it is refused while
 * the player is logged out or while an earlier change is undecided. Several checks wait just short
 * of a time limit and then just past it, so the waits belong together.
 */
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/network/SocketClient.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "journeys/login/LoginJourney.h"
#include "server/params/ParameterServer.h"

namespace sg {
namespace {

class Connection : public LoginJourney {
 protected:
  // The player is at home and settled before a test begins. The login's own requests are then
  // forgotten, so a count of 0 for "Auth" means that no second login took place.
  Connection() {
    player.isRelease = false;
    player.start();
    player.wait(5);
    faults().forgetRequests();
  }

  // True means only that the request was accepted for sending. The balance rises by 10 once the
  // reply is in.
  bool winDiamonds() { return user().requestChangeDiamond(kAdPosDiamondStore1, 10); }
  // A change of 0 leaves the balance alone, so it can be repeated with no diamonds to spend.
  bool buyWithDiamonds() { return user().requestChangeDiamond(kDiamondAddOfflineRw, 0); }
};

/// A moment between the login's success and the home scene's entrance.
using OnTheWayHome = std::pair<const char*, bool (*)()>;

// Runs the same loss at different moments. The first half of the parameter names the test, the
// second is a plain function pointer, so its lambdas cannot capture anything.
class SocketLostOnTheWayHome : public LoginJourney, public testing::WithParamInterface<OnTheWayHome> {};

TEST_P(SocketLostOnTheWayHome, ComesBackAsAtHome) {
  player.launch();
  // The moments read globals without checking them, so app is tested first.
  ASSERT_TRUE(player.waitFor([] { return app && GetParam().second(); }));
  faults().dropSockets();
  player.until("HomeScene");
  player.wait(3);
  // Exactly one: the change of scene must neither swallow the reconnection nor start another.
  EXPECT_EQ(faults().countRequests("Reconnect"), 1);
  EXPECT_TRUE(gSocketClient->isOpen());
  EXPECT_TRUE(login().getIsLogin());
  EXPECT_EQ(player.scene(), "HomeScene");
}

INSTANTIATE_TEST_SUITE_P(
    Moments, SocketLostOnTheWayHome,
    testing::Values(OnTheWayHome{"AtTheLastStep", [] { return gMgr->getLoginManager().getIsLogin(); }},
                    OnTheWayHome{"InTheFade", [] { return app->getSceneId() == SceneId::kHome; }}),
    [](const auto& info) { return std::string(info.param.first); });

TEST_F(Connection, ADroppedSocketComesBackWithItsKeepAlive) {
  faults().dropSockets();
  player.until("text:自动重连中", 1);
  player.wait(25);
  EXPECT_EQ(faults().countRequests("Reconnect"), 1);
  // The old session is taken up again, with no new login.
  EXPECT_EQ(faults().countRequests("Auth"), 0);
  // Three in 25 seconds is also what an undisturbed login shows. Fewer would mean that the
  // keep-alive stopped with the old socket, more that two of them run.
  EXPECT_EQ(faults().countRequests("ping"), 3);
  EXPECT_FALSE(showsAlert(AlertId::kNetworkError));

  ASSERT_TRUE(winDiamonds());
  player.step();
  EXPECT_EQ(user().getUserDiamond(), 10);
}

TEST_F(Connection, AfterFifteenSecondsThePlayerMayPlayAloneOrLogInAgain) {
  faults().add({.message = "Reconnect", .effect = Effect::StaySilent});
  faults().dropSockets();
  // Together with the next wait this pins the popup between 14.7 and 15.3 seconds after the loss.
  EXPECT_FALSE(waitForAlert(AlertId::kNetworkError, 14.7));
  ASSERT_TRUE(waitForAlert(AlertId::kNetworkError, 0.6));

  player.press(kLeftButton);
  player.until("text:只能进行单机游戏");
  EXPECT_EQ(player.scene(), "HomeScene");
  EXPECT_FALSE(login().getIsLogin());
  EXPECT_FALSE(winDiamonds());

  // Playing alone, the player gets the popup back through this check, which also reports that
  // there is no connection. Its right button then leads to the login.
  EXPECT_FALSE(app->checkNetword());
  player.press(kRightButton);
  player.until("LoginScene");
  player.until("HomeScene");
  EXPECT_TRUE(winDiamonds());
}

/// After a refusal the socket is open but no longer the player's: the server refuses every request on it, and
/// with no more than a toast the game would go on thinking itself logged in, with nothing to lead back to a
/// login.
TEST_F(Connection, ARefusedReconnectionOpensThePopupThatLeadsBackToALogin) {
  // The fault has no limit, but it touches only "Reconnect"; the new login goes through "Auth" and
  // succeeds.
  faults().add({.message = "Reconnect", .code = 12});
  faults().dropSockets();
  ASSERT_TRUE(waitForAlert(AlertId::kNetworkError, 1));
  EXPECT_TRUE(player.reads("重连返回, code = 12"));
  EXPECT_FALSE(login().getIsLogin());
  EXPECT_FALSE(winDiamonds());

  player.press(kRightButton);
  player.until("LoginScene");
  player.until("HomeScene");
  EXPECT_TRUE(winDiamonds());
}

/// At home the board goes on, and the reconnection's time-out still offers the network-error popup.
class NoticeAtHome : public Connection, public testing::WithParamInterface<const char*> {};

TEST_P(NoticeAtHome, EitherButtonOnlyClosesIt) {
  player.server().parameters().publishLoginNotice("服务器维护中，请稍后再来。");
  // The notice and this fault must both be in place before the socket drops, as the loss sets
  // everything after it going.
  player.server().httpFaults().add({.path = "/game"});
  faults().dropSockets();
  ASSERT_TRUE(waitForAlert(AlertId::kLoginBlockNotice, 3));
  EXPECT_FALSE(showsAlert(AlertId::kNetworkError));

  player.press(GetParam());
  player.wait(1);
  EXPECT_TRUE(player.isRunning());
  EXPECT_EQ(player.scene(), "HomeScene");
  EXPECT_FALSE(showsAlert(AlertId::kLoginBlockNotice));
  // Closing the notice must not have stopped the reconnection's own time-out.
  EXPECT_TRUE(waitForAlert(AlertId::kNetworkError, 15));
}

// The test names go by index, so the left button has to stay first.
INSTANTIATE_TEST_SUITE_P(Buttons, NoticeAtHome,
                         testing::Values("NormalAlertLayer/btnLeft", "NormalAlertLayer/btnRight"),
                         [](const auto& info) { return info.index == 0 ? "Quit" : "Retry"; });

// The second loss comes 0.3 seconds after the first, while the reconnection is fresh. The 16
// seconds allow for the usual 15 and a little more.
TEST_F(Connection, ALossTooSoonForAnotherConnectStillEndsInThePopup) {
  faults().dropSockets();
  player.wait(0.3);
  faults().dropSockets();
  EXPECT_TRUE(waitForAlert(AlertId::kNetworkError, 16));
}

/// An expired session asks for a new "Auth"; one that cannot go out leaves the game logged out, not half in.
TEST_F(Connection, AnAuthThatCannotGoOutEndsTheSession) {
  ASSERT_TRUE(login().getIsLogin());
  // The login flag must still be set when the request is made, so the socket is closed beneath it.
  gSocketClient->close(/*silent=*/true);
  const SendResult sent = login().requestAuth();
  EXPECT_FALSE(sent);
  EXPECT_FALSE(sent.reason.empty());
  EXPECT_FALSE(login().getIsLogin());
  EXPECT_FALSE(login().getIsLogining());
}

TEST_F(Connection, EveryCloseReleasesWhatWasInFlight) {
  int dropped = 0;
  MsgListener view;
  // Other requests may be dropped by the same close, so only those for diamonds are counted.
  view.regMsg(kEventRequestDropped,
              [&](const DroppedRequest& request) { dropped += request.name == "UpdateDiamond"; });
  // Two silences, one for each close below; the purchase after the new login gets its answer.
  faults().add({.message = "UpdateDiamond", .effect = Effect::StaySilent, .times = 2});

  ASSERT_TRUE(buyWithDiamonds());
  // The first change is still waiting for its reply, and a second one may not start beside it.
  EXPECT_FALSE(buyWithDiamonds());
  player.until("text:网络异常，请稍后重试", 1);
  faults().dropSockets();
  player.wait(2);

  ASSERT_TRUE(buyWithDiamonds());
  // A close asked for by the game itself must release the request just as a lost socket does.
  login().closeConnect();
  EXPECT_EQ(dropped, 2);
  // The change stays undecided until the server's balance has been read again, here by the next login.
  EXPECT_TRUE(user().isChangingDiamond());
  EXPECT_FALSE(buyWithDiamonds());
  login().connectGateServer();
  player.wait(3);
  EXPECT_FALSE(user().isChangingDiamond());
  EXPECT_TRUE(buyWithDiamonds());
}

TEST_F(Connection, GarbageFramesLeaveItUp) {
  // One change is left without a reply, so there is something in flight that a misread frame could
  // wrongly settle.
  faults().add({.message = "UpdateDiamond", .effect = Effect::StaySilent, .times = 1});
  ASSERT_TRUE(winDiamonds());
  // The frames range from text that is no JSON to well-formed ones whose number fits no request.
  // The 100,000 brackets would exhaust the stack of a parser that recurses. Code 52 in a real
  // reply ends the session, so taking any of these for one would show.
  for (const std::string& frame :
       {std::string("\x01 not JSON"), std::string("[]"), std::string(100'000, '['),
        std::string(R"({"proId": 0, "body": "{\"E\":52}"})"), std::string(R"({"proId": "x", "body": {}})"),
        std::string(R"({"proId": 9999, "body": "{\"E\":52}"})")}) {
    faults().sendFrame(frame);
  }
  player.wait(0.2);
  EXPECT_TRUE(user().isChangingDiamond());

  // The body is valid JSON but no object. Going through 1 to 49 hits the pending request without
  // the test knowing its number.
  for (int proId = 1; proId < 50; ++proId) faults().sendFrame(Json{{"proId", proId}, {"body", "17"}}.dump());
  player.wait(0.2);
  EXPECT_EQ(user().getUserDiamond(), 0);
  // The change whose reply could not be read is undecided, and so is the balance read at once, whose reply
  // was spoilt as well. The next try asks for the balance again, which decides it.
  EXPECT_FALSE(winDiamonds());
  player.wait(0.2);
  EXPECT_FALSE(user().isChangingDiamond());
  ASSERT_TRUE(winDiamonds());
  player.step();
  EXPECT_EQ(user().getUserDiamond(), 10);
  EXPECT_EQ(faults().countRequests("Reconnect"), 0);
}

TEST_F(Connection, AReplySetsTheClockAndToastsNetworkTroubleOnce) {
  const int64_t now = XKTime::GetCurrentTime();
  int code = 0;
  const Json sent{{"id", 7}};
  const auto answer = [&](const Json& body) {
    // Hands the game a reply of the test's own making, so the body's code and time can be chosen
    // freely. The wait after it lets the callback set code.
    gSocketClient->sendLocalServer(
        sent, body,
        [&](const RequestBase& holder) {
          code = holder.getCode();
          EXPECT_EQ(holder.getRequestData(), sent);
        },
        "Local");
    player.wait(0.2);
    return code;
  };
  // A code of 0 reaches the callback as 200. The time given lies decades in the past and must
  // leave the clock alone.
  EXPECT_EQ(answer({{"E", 0}, {"D", {{"svr_tp", 100'000'000}}}}), 200);
  EXPECT_NEAR(XKTime::GetCurrentTime(), now, 1);
  // A plausible time is taken over even from a reply that carries an error.
  EXPECT_EQ(answer({{"E", 510}, {"D", {{"svr_tp", now + 500}}}}), 510);
  EXPECT_NEAR(XKTime::GetCurrentTime(), now + 500, 1);

  faults().add({.message = "UpdateDiamond", .code = 300});
  winDiamonds();
  player.until("text:网络连接不顺畅", 1);
  // The request's own error text must not follow the general one.
  EXPECT_FALSE(player.reads("钻石变化处理错误"));
}

TEST_F(Connection, ADelayedReplyIsStillInFlight) {
  // Replies are held back for 3 seconds: at 2.8 the change is still open, at 3.2 it is done.
  setValue(StoreKey<double>{"testNetDelay"}, 3);
  winDiamonds();
  player.wait(2.8);
  EXPECT_TRUE(user().isChangingDiamond());
  player.wait(0.4);
  EXPECT_EQ(user().getUserDiamond(), 10);
}

TEST_F(Connection, TwoMissedHeartbeatsOfAPushingServerCloseIt) {
  // Once the server has sent a heartbeat, its silence counts. Without one, the socket in the
  // keep-alive test lasts 25 seconds undisturbed.
  gSocketClient->pushes().request_from_server("heartbeat", {});
  player.wait(23);
  EXPECT_EQ(gSocketClient->getNetDelayStatus(), false);
  EXPECT_EQ(faults().countRequests("Reconnect"), 0);
  player.wait(2);
  // The close falls between 23 and 25 seconds and leads to an ordinary reconnection.
  EXPECT_EQ(faults().countRequests("Reconnect"), 1);
}

}  // namespace
}  // namespace sg
