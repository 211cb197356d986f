/*
 * Follows the login from the platform's authorisation to the home scene, on a desktop and on a
 * phone, and makes each stage fail in turn. Faults are set before the launch or before a new
 * login; the test then waits for the scene or alert that should follow and presses a button to go
 * on. Counting "Auth" requests tells a login that continues from one that starts again. A fault
 * with times = 1 is used up by the failure, so the next try succeeds.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/configs/EventConfig.h"
#include "app/configs/XKEventKeyConfig.h"
#include "app/models/st/STManager.h"
#include "app/network/SocketClient.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "engine/base/Calendar.h"
#include "engine/files/Files.h"
#include "journeys/login/LoginJourney.h"
#include "server/params/ParameterServer.h"
#include "support/DebugLog.h"

namespace sg {
namespace {

TEST_F(LoginJourney, FirstLoginAndTheNextDay) {
  player.launch();
  player.until("AuthorizeScene");
  EXPECT_TRUE(player.reads("登录授权中……"));
  EXPECT_FALSE(player.sees("btn_relogin"));
  player.until("LoginScene");
  player.wait(0.8);
  EXPECT_TRUE(player.reads("用户登录中:"));
  player.snapshot("login");
  player.until("HomeScene");

  EXPECT_TRUE(login().getIsLogin());
  EXPECT_EQ(user().getUserData().pid, server::kFirstPid);
  EXPECT_EQ(user().getUserAmount(), 0);
  EXPECT_EQ(user().getOfflineTime(), 0);
  EXPECT_EQ(user().getNewRecvRdFlag(), 0);

  player.wait(25);
  EXPECT_EQ(faults().countRequests("ping"), 3);
  EXPECT_EQ(faults().countRequests("SyncClientExtData"), 1);
  // Added without saving, so the gold is there the next day only if leaving the game stores it.
  user().addGold(345, /*save=*/false);
  const double gold = user().getUserGold();

  player.restart(kSecondsPerDay);
  EXPECT_EQ(user().getUserData().pid, server::kFirstPid);
  // At least as much, since gold may also be earned in between.
  EXPECT_GE(user().getUserGold(), gold);
  // Allows from one day to one day and 20 seconds, as the restart takes some time of its own.
  EXPECT_NEAR(user().getOfflineTime(), kSecondsPerDay + 10, 10);
  EXPECT_EQ(user().getRegisterDay(), 2);
  EXPECT_EQ(user().getUserData().loginDay, 2);
}

TEST_F(LoginJourney, OnlyALongStayInTheBackgroundMeansANewLogin) {
  player.start();
  // 299 seconds away keep the session and 900 end it, so the limit lies somewhere between.
  player.background(299);
  player.wait(2);
  EXPECT_EQ(faults().countRequests("Auth"), 1);

  const auto oldSession = gSocketClient->getHostSesstion();
  player.background(900);
  player.until("LoginScene");
  player.until("HomeScene");
  EXPECT_EQ(faults().countRequests("Auth"), 2);
  EXPECT_NE(gSocketClient->getHostSesstion(), oldSession);
  // The time in the background counts as offline time, here 900 to 910 seconds.
  EXPECT_NEAR(user().getOfflineTime(), 905, 5);
}

TEST_F(LoginJourney, ASilentServerFailsTheLoginAfterTenSeconds) {
  launchWith({.message = "Auth", .effect = Effect::StaySilent, .times = 1});
  player.until("LoginScene");
  // The alert may come neither before 9.7 seconds nor after 10.3.
  EXPECT_FALSE(waitForAlert(AlertId::kNetworkError, 9.7));
  ASSERT_TRUE(waitForAlert(AlertId::kNetworkError, 0.6));
  player.wait(0.5);
  // The bar stays where the login stopped and does not run on to the end behind the popup.
  EXPECT_TRUE(player.reads("用户登录中:90%"));
  player.snapshot("login-timed-out");

  player.press(kRightButton);
  player.until("HomeScene");
  EXPECT_TRUE(login().getIsLogin());
}

TEST_F(LoginJourney, ALoginThatFailsAtAnyStepCanBeTriedAgain) {
  // In order: a refused "Auth", a refused "Switch", a socket lost during "FetchData", and a reply
  // to it that arrives but lacks most of the data. Each happens once, so the retry meets a healthy
  // server.
  const server::GameFault failures[] = {{.message = "Auth", .code = 7, .times = 1},
                                        {.message = "Switch", .code = 7, .times = 1},
                                        {.message = "FetchData", .effect = Effect::DropSocket, .times = 1},
                                        {.message = "FetchData", .data = R"({"sign": {}})", .times = 1}};
  player.start();
  for (const auto& failure : failures) {
    faults().add(failure);
    // Starting over from home lets a single run go through all the failures, which also shows that
    // none leaves anything behind to disturb the next.
    app->relogin();
    // Three seconds is well under the ten of the time-out, so the failure itself must have raised
    // the popup.
    ASSERT_TRUE(waitForAlert(AlertId::kNetworkError, 3)) << failure.message;
    // Both flags have to be down; a login still marked as under way could stand in the way of the
    // next.
    EXPECT_FALSE(login().getIsLogin() || login().getIsLogining());
    player.press(kRightButton);
    player.until("HomeScene");
    EXPECT_TRUE(login().getIsLogin());
  }
}

/// A change of network during the login is this scene's own failure, not a lost connection.
TEST_F(LoginJourney, AChangeOfNetworkFailsTheLoginWithItsOwnCode) {
  // Without an answer to "Auth" the login stays open long enough for the network to change during
  // it.
  launchWith({.message = "Auth", .effect = Effect::StaySilent, .times = 1});
  player.until("LoginScene");
  player.wait(1);
  sendMsg(EVENT_NETWORK_STATUS_CHANGE, {kCCNetworkStatusReachableViaWWAN});
  // One second is too soon for the time-out, which would raise the same popup.
  ASSERT_TRUE(waitForAlert(AlertId::kNetworkError, 1));
  std::vector<std::string> reasons;
  for (const auto& record : gXKSTMgr->getAllEvent()) {
    if (static_cast<int>(record.event.id) == static_cast<int>(StEventId::kLENetworkError))
      reasons.push_back(record.event.label);
  }
  // Exactly one event, with this code at its end: the failure is reported once and not as a
  // time-out.
  EXPECT_THAT(reasons, testing::ElementsAre(testing::EndsWith(";code=-7")));
}

TEST_F(LoginJourney, Code40LeavesOnlyTheWayOut) {
  launchWith({.message = "Auth", .code = 40});
  ASSERT_TRUE(waitForAlert(AlertId::kLoginRefuse));
  // Longer than the login's ten seconds, so a time-out still running would have put its popup over
  // the refusal.
  player.wait(12);
  EXPECT_FALSE(showsAlert(AlertId::kNetworkError));
  player.press(kRightButton);
  EXPECT_TRUE(player.waitFor([&] { return !player.isRunning(); }, 1));
}

TEST_F(LoginJourney, Code44AuthorisesAgain) {
  launchWith({.message = "Auth", .code = 44, .times = 1});
  // A launch passes through AuthorizeScene anyway. Waiting for the first "Auth" makes sure that
  // the scene awaited next is the second visit.
  ASSERT_TRUE(player.waitFor([&] { return faults().countRequests("Auth") == 1; }));
  player.until("AuthorizeScene", 0.3);
  player.until("HomeScene");
  EXPECT_EQ(faults().countRequests("Auth"), 2);
}

TEST_F(LoginJourney, Code52AuthorisesAgainWithoutReconnecting) {
  player.start();
  player.wait(1);
  // Here the code comes on an ordinary request at home, not during a login, and must end the
  // session all the same.
  faults().add({.message = "FetchDiamondData", .code = 52});
  user().requestGetDiamond();
  player.until("AuthorizeScene", 0.3);
  EXPECT_FALSE(login().getIsLogin());
  player.until("HomeScene");
  EXPECT_EQ(faults().countRequests("Reconnect"), 0);
}

TEST_F(LoginJourney, ANoticeDuringTheLoginOnlyClosesAndTheLoginsFailureStillOffersTheWayOn) {
  // Set before the launch, because the debug log is read further down.
  player.isRelease = false;
  player.launch([](server::Server& server) {
    server.parameters().publishLoginNotice("服务器维护中，请稍后再来。");
    server.game().faults().add({.message = "Auth", .effect = Effect::StaySilent, .times = 1});
  });
  player.until("LoginScene");
  // The notice is asked for by hand, while the silent "Auth" keeps the login waiting.
  login().requestUpdNotice();
  ASSERT_TRUE(waitForAlert(AlertId::kLoginBlockNotice, 3));
  player.press(kRightButton);
  player.wait(1);
  EXPECT_FALSE(showsAlert(AlertId::kLoginBlockNotice));
  EXPECT_EQ(player.scene(), "LoginScene");
  EXPECT_EQ(faults().countRequests("Auth"), 1) << "the login under way goes on";
  const std::string log = debugLogIn(gFiles->getWritablePath());
  // The press must be logged along with the id of the alert it closed.
  EXPECT_THAT(log, testing::HasSubstr(" APP] AlertLayerProtocal:alertDidClickedRight\n"));
  EXPECT_THAT(log, testing::HasSubstr(" APP]      id=23\n"));

  // A notice still open when the login times out gives way to the popup that says so.
  login().requestUpdNotice();
  ASSERT_TRUE(waitForAlert(AlertId::kLoginBlockNotice, 3));
  ASSERT_TRUE(waitForAlert(AlertId::kNetworkError, 10));
  EXPECT_FALSE(showsAlert(AlertId::kLoginBlockNotice));
  player.press(kRightButton);
  player.until("HomeScene");
}

// A notice that comes once the login has failed takes away the popup that said so, and nothing else would
// come: there its buttons do what they read.
TEST_F(LoginJourney, ANoticeAfterTheLoginHasFailedQuitsOrTriesAgain) {
  player.launch([](server::Server& server) {
    server.parameters().publishLoginNotice("服务器维护中，请稍后再来。");
    // Two silences, one for each call of failThenNotice.
    server.game().faults().add({.message = "Auth", .effect = Effect::StaySilent, .times = 2});
  });
  const auto failThenNotice = [&] {
    player.until("LoginScene");
    // One second more than the login's limit of ten.
    EXPECT_TRUE(waitForAlert(AlertId::kNetworkError, 11));
    login().requestUpdNotice();
    EXPECT_TRUE(waitForAlert(AlertId::kLoginBlockNotice, 3));
    // The notice takes the popup's place and does not lie on top of it.
    EXPECT_FALSE(showsAlert(AlertId::kNetworkError));
  };
  failThenNotice();
  EXPECT_TRUE(player.reads("服务器维护中"));
  player.snapshot("login-notice");
  player.press(kRightButton);
  // A second "Auth" is the proof that the right button started a new login and did more than close
  // the notice.
  EXPECT_TRUE(player.waitFor([&] { return faults().countRequests("Auth") == 2; }, 3)) << "a new login";

  failThenNotice();
  player.press(kLeftButton);
  EXPECT_TRUE(player.waitFor([&] { return !player.isRunning(); }, 1));
}

/// On a phone the platform answers in its own time, or not at all.
class PhoneLogin : public LoginJourney {
 protected:
  // The platform must be chosen before the launch. The game then stops at AuthorizeScene, since no
  // answer comes until a test sends one.
  PhoneLogin() {
    player.platform = Platform::Android;
    player.launch();
    player.until("AuthorizeScene");
  }

  // Sends the message with which the platform reports its result: 200 lets the authorisation go on
  // to the server's check, another code such as 3003 shows as a failure.
  void platformAnswers(int code) {
    sendMsg(kMiddleAuthFinished, {code, {.loginType = 3, .ticket = kTicket, .platform = "store"}});
    player.wait(0.3);
  }

  static constexpr const char* kTicket = "aPlatformTicket";
};

TEST_F(PhoneLogin, EveryFailureOffersAnotherTry) {
  // The buttons stay hidden for 2.5 seconds and must be there by 3.5.
  player.wait(2.5);
  EXPECT_FALSE(player.sees("btn_relogin"));
  player.until("btn_call", 1);
  player.press("btn_relogin");
  // Pressing hides the button again, so one try cannot be started on top of another.
  EXPECT_FALSE(player.sees("btn_relogin"));

  platformAnswers(3003);
  EXPECT_TRUE(player.reads("登录授权失败(3003)"));
  EXPECT_TRUE(player.reads("请确保手机网络通畅"));
  EXPECT_TRUE(player.sees("img_progress_track")) << "the buttons stand above the bar";
  player.snapshot("authorize-failed");

  player.press("btn_relogin");
  // Spoils the check of the ticket once, so the platform's success is followed by a failure on the
  // server's side.
  player.server().httpFaults().add(
      {.path = "/auth", .response = server::Response::bytes("<html>"), .times = 1});
  platformAnswers(200);
  // A reply that is no JSON answers nothing; the buttons come back once the scene's patience is over.
  EXPECT_TRUE(player.reads("授权验签中……"));
  EXPECT_FALSE(player.sees("btn_relogin"));
  player.until("btn_relogin", 3);

  player.press("btn_relogin");
  platformAnswers(200);
  player.until("HomeScene");
  EXPECT_EQ(Authorizer::getLoginType(), LoginType::kPlatform);
  EXPECT_NE(getValue(kPhUuid), "");
}

TEST_F(LoginJourney, NoLogHoldsASessionATicketOrAnIdentityNumber) {
  // The debug log has to be written, or finding nothing in it would prove nothing.
  player.isRelease = false;
  player.start();
  // This call and the next two make the game handle a ticket, an identity number and a session, so
  // each has had its chance to reach a log.
  login().authorizer().requestSdkAuthLogin({.ticket = "aPlatformTicket", .platform = "store"});
  user().requestAttest("张三", "11010519491231002X");
  faults().dropSockets();
  player.wait(3);
  // Collected while the game runs, since the session and the server's ticket can be read only from
  // it. The last entry is just a piece of the number, so a partly hidden one is found as well.
  const std::string secrets[] = {*gSocketClient->getHostSesstion(), Authorizer::getSvrTicket(),
                                 "aPlatformTicket", "19491231"};
  player.restart();
  // The game is stopped before the reading, so the files are complete.
  player.quit();

  std::string logs;
  // Everything in the data folder is read, not only the known logs, so a secret kept in any other
  // readable file fails the test too.
  for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder.path())) {
    logs += readFile(file.path()).value_or("");
  }
  // Shows that the log was written and covers the reconnection. With empty logs the search below
  // would pass without meaning.
  ASSERT_NE(logs.find("--> Reconnect"), std::string::npos);
  for (const std::string& secret : secrets) EXPECT_EQ(logs.find(secret), std::string::npos) << secret;
}

}  // namespace
}  // namespace sg
