/*
 * Drives the home controller through a simulated player and checks the popups, menu rebuilds,
 * start-up chain and log lines that follow. Input arrives either as a direct call on home() or as
 * a message through sendMsg, and the effects are read straight afterwards. Results come from three
 * places: the stack of open popups, small recording doubles put into the live scene, and the debug
 * log on disk. The fixtures differ in how play begins, so a test belongs to the one whose start-up
 * state it needs.
 */
#include <functional>

#include <nlohmann/json.hpp>

#include "app/configs/GameStateConfig.h"
#include "app/controllers/HomeController.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/game/Income.h"
#include "app/models/notice/NoticeManager.h"
#include "app/models/sign/LocalSignManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/NetCode.h"
#include "app/uikit/alert/DetailedInfoView.h"
#include "app/uikit/alert/PayStateObserver.h"
#include "app/utils/AppBase.h"
#include "app/utils/MsgManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/LoadingRootLayer.h"
#include "app/views/SceneRootLayer.h"
#include "app/views/alert/account/AccountPopups.h"
#include "engine/base/Json.h"
#include "support/DebugLog.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class HomeControl : public Journey {
 protected:
  void SetUp() override { player.startPlaying(); }

  // The cast to a reference throws std::bad_cast when another scene's controller is current, so a
  // test in the wrong scene stops here. It is looked up on each call and so follows a scene
  // change.
  static HomeController& home() { return dynamic_cast<HomeController&>(*app->getController()); }
  // Reads the last entry of the alert array, the popup pushed latest; an empty string means that
  // none is open. Popups further down go unnoticed.
  static std::string openPopup() {
    const auto& alerts = alertRoot().getAlertArr();
    return alerts.empty() ? "" : alerts.back()->getClassName();
  }
};

// The refused tap at 0.1 must not start the interval again: the tap at 0.2 is only 0.1 after it,
// yet it passes because the time runs from the last accepted tap.
TEST_F(HomeControl, AHallMenuLetsOneTapThroughInAFifthOfASecond) {
  Node& button = *home().getSceneRootLayer();
  EXPECT_TRUE(home().isCanClickHallMenu(button));
  EXPECT_FALSE(home().isCanClickHallMenu(button));
  player.wait(0.1);
  EXPECT_FALSE(home().isCanClickHallMenu(button));
  player.wait(0.1);
  EXPECT_TRUE(home().isCanClickHallMenu(button));
}

// autoShowNotice() has three answers: false while no fetch has come back, true when it opened the
// popup, and nullopt when there is nothing to open now. Comparing with the plain values keeps
// false and nullopt apart, which a test for truth would mix up.
TEST_F(HomeControl, TheNoticeWaitsForItsFetchAndThenOpensOnceADay) {
  NoticeManager& notices = gMgr->getManager<NoticeManager>();
  EXPECT_EQ(home().autoShowNotice(), false);
  EXPECT_FALSE(player.hasPopup());

  notices.didFetchNotice(NoticeData{.content = {NoticeText{.text = "新版本上线"}}});
  EXPECT_EQ(home().autoShowNotice(), true);
  EXPECT_EQ(openPopup(), "NoticeAlertLayer");
  player.press("btnFrameClose");
  EXPECT_EQ(home().autoShowNotice(), std::nullopt);
  EXPECT_FALSE(player.hasPopup());

  // Only the daily records are cleared. The manager still holds the notice it was given, so it
  // opens again without a second fetch.
  gTodayMgr->testClear();  // the next day
  EXPECT_EQ(home().autoShowNotice(), true);
}

// An empty answer differs from no answer: the result is nullopt, not the false of a fetch still
// awaited, and the notice is marked as shown although no popup opened.
TEST_F(HomeControl, AFetchWithoutANoticeOpensNothingAndCountsAsShown) {
  NoticeManager& notices = gMgr->getManager<NoticeManager>();
  notices.didFetchNotice(std::nullopt);
  EXPECT_EQ(home().autoShowNotice(), std::nullopt);
  EXPECT_FALSE(player.hasPopup());
  EXPECT_TRUE(notices.getIsShowed());
}

// Registers itself nowhere. Standing among the open popups with PayStateObserver as a base is
// enough to get the update.
struct PayingPopup final : AlertLayerBase, PayStateObserver {
  PayingPopup() : AlertLayerBase({}) {}
  void updatePayState() override { ++updates; }
  int updates = 0;
};

TEST_F(HomeControl, ACancelledPaymentIsAnnouncedAndAnOpenPurchaseShowsItsStateAgain) {
  std::vector<std::string> heard;
  MsgListener listener;
  // The lambda holds a reference to heard, which is declared before the listener and therefore
  // outlives it.
  listener.regMsg(kDidCancelPay, [&](const PayReport& report) { heard.push_back(toJsonText(report.data)); });
  auto* popup = static_cast<PayingPopup*>(alertRoot().pushAlertLayer(create<PayingPopup>()));
  // Puts another popup on top, so the update must reach a purchase that is no longer the last in
  // the stack.
  alertRoot().account().showFeedbackAlert();

  home().didCancelPay(parseJson(R"({"goodsId":"gift_6"})"));
  EXPECT_THAT(heard, ElementsAre(R"({"goodsId":"gift_6"})"));
  EXPECT_EQ(popup->updates, 1);
}

class AndroidHomeControl : public HomeControl {
 protected:
  // Takes the place of the base's start instead of adding to it: this player logs in on Android
  // with a veteran's record.
  void SetUp() override { logInOnAndroid(asVeteran()); }
};

TEST_F(AndroidHomeControl, TheProfileButtonsOpenTheFeedbackAndTheSocialCentre) {
  player.dismissPopups();
  home().profileDidClickedKefu();
  EXPECT_EQ(openPopup(), "FeedbackAlertLayer");

  // Drops the calls that the login and the feedback popup made, so that the last one left must
  // come from the social centre button.
  native.androidCalls.clear();
  home().profileDidClickedSocialCenter();
  ASSERT_FALSE(native.androidCalls.empty());
  EXPECT_EQ(native.androidCalls.back().method, "app_goToSocialCenter");
}

// Writes every call into one list, so a single comparison checks both the order and the number of
// calls. The flag of resetAdNativeNode becomes part of the text, which keeps the two kinds of
// refresh apart.
struct RecordingMenu final : SceneMenuNode {
  void initLeftMenu() override { calls.push_back("left"); }
  void initRightMenu() override { calls.push_back("right"); }
  void initBottomMenu() override { calls.push_back("bottom"); }
  void reloadUnread() override { calls.push_back("unread"); }
  void resetAdNativeNode(bool afterAward) override { calls.push_back(afterAward ? "ad after award" : "ad"); }
  std::vector<std::string> calls;
};

TEST_F(HomeControl, RefreshingTheMenusBuildsEachEdgeAgainAndThenItsMarks) {
  home().refreshHomeMenu();  // the home scene has no menus: nothing to do

  RecordingMenu menu;
  home().getSceneRootLayer()->setMenuNode(&menu);
  home().refreshHomeMenu();
  // The menu is a local of the test and the scene holds only its address, so it has to be detached
  // before the test ends.
  home().getSceneRootLayer()->setMenuNode(nullptr);
  EXPECT_THAT(menu.calls, ElementsAre("left", "right", "bottom", "unread"));
}

TEST_F(HomeControl, TheMenusAdvertisementComesBackAfterItsOwnVideoAndANewListOfAdvertisements) {
  RecordingMenu menu;
  home().getSceneRootLayer()->setMenuNode(&menu);
  // None of these three may touch the menu: a finished video at position 2, position 1 with a code
  // other than OK, and a list whose fetch failed. Code and position have to match together.
  sendMsg(kMiddleAdShowed, {.code = NetCode::OK, .positionId = 2});
  sendMsg(kMiddleAdShowed, {.code = 201, .positionId = 1});
  sendMsg(kResponseAdGetInfo, {.code = NetCode::UNKNOWN});
  EXPECT_THAT(menu.calls, ElementsAre());
  sendMsg(kMiddleAdShowed, {.code = NetCode::OK, .positionId = 1});
  EXPECT_THAT(menu.calls, ElementsAre("ad"));
  EXPECT_FALSE(player.hasPopup());

  // A new list also runs the start-up chain: the packet that the new player turned down comes back.
  gMgr->getUserManager().setRegisterRwFlag(false);
  // The register flag is set before this message because the chain runs while the message is being
  // handled.
  sendMsg(kResponseAdGetInfo, {.code = NetCode::OK});
  home().getSceneRootLayer()->setMenuNode(nullptr);
  EXPECT_THAT(menu.calls, ElementsAre("ad", "ad"));
  EXPECT_EQ(openPopup(), "HongzuanRegisterAlertLayer");
}

// A granted reward refreshes the advertisement with afterAward true, where a video at the menu's
// own position passes false. An answer with a failing code neither refreshes it nor counts as a
// reward.
TEST_F(HomeControl, AVideosRewardShowsItsItemsAndThenTheMenusAdvertisement) {
  RecordingMenu menu;
  home().getSceneRootLayer()->setMenuNode(&menu);
  sendMsg(kHandleGetAdAward, {.code = NetCode::UNKNOWN});
  EXPECT_THAT(menu.calls, ElementsAre());
  sendMsg(kHandleGetAdAward,
          {.code = NetCode::OK, .data = AdAwardGrant{{{.id = ItemId::kGold, .count = 300}}}});
  home().getSceneRootLayer()->setMenuNode(nullptr);
  EXPECT_THAT(menu.calls, ElementsAre("ad after award"));
  EXPECT_EQ(openPopup(), "GotItemsAlertLayer");
}

TEST_F(HomeControl, NewsOfTheAccountRebuildsTheMenusAndEndsTheWait) {
  RecordingMenu menu;
  home().getSceneRootLayer()->setMenuNode(&menu);
  // Opens the wait first; without it the null loading layer at the end would prove nothing.
  home().getLoadingRootLayer()->showLoading({.text = "正在登录..."});
  home().handleUserSystemInfo();
  home().getSceneRootLayer()->setMenuNode(nullptr);
  EXPECT_THAT(menu.calls, ElementsAre("left", "right", "bottom", "unread"));
  EXPECT_EQ(home().getLoadingRootLayer()->getLoadingLayer(), nullptr);
}

TEST_F(HomeControl, OnlyTheFirstHomeSceneOfAnInstallationIsTheFirst) {
  EXPECT_TRUE(home().getFirstEnterHomeFlag());
  // The fallback is true, so reading false shows that the flag was really written. The controller
  // still answers true because it keeps what it found on entering.
  EXPECT_FALSE(getValue(kFirstEnterHomeFlag, true));
  player.wait(1);
  ASSERT_TRUE(app->enterScene(SceneId::kHome));
  player.wait(1);
  player.until("HomeScene");
  // home() now finds the controller of the second scene, which read the stored false.
  EXPECT_FALSE(home().getFirstEnterHomeFlag());
}

// The message may carry no earnings at all, and then nothing opens. The detail adds up to the
// total: one level with 1200 of 1200.
TEST_F(HomeControl, OfflineEarningsPaidElsewhereOpenTheirPopup) {
  sendMsg(kEventGetOfflineReward, std::nullopt);
  EXPECT_FALSE(player.hasPopup());
  sendMsg(kEventGetOfflineReward,
          OfflineData{.time = 3600, .score = 1200, .detail = {{.level = 2, .score = 1200}}});
  EXPECT_EQ(openPopup(), "OfflineAlertLayer");
}

class LocalSignAtHome : public HomeControl {
 protected:
  // The game has to be running before the manager is made. Its local records are then cleared, so
  // no day counts as signed when a test begins.
  void SetUp() override {
    HomeControl::SetUp();
    made.emplace().init();
    made->clearLocalData();
  }
  void TearDown() override { made.reset(); }

  // Made here: the registry runs the server's sign-in.
  std::optional<LocalSignManager> made;
};

TEST_F(LocalSignAtHome, TheRecordRunsTheChainAndADaysGoldShowsOnceThenItsRefusal) {
  gMgr->getUserManager().setRegisterRwFlag(false);
  made->requestSignInfo();
  EXPECT_EQ(openPopup(), "HongzuanRegisterAlertLayer");
  player.dismissPopups();

  made->signDrawSuccess(1);
  ASSERT_TRUE(made->requestGetSignAward(1, 50));
  EXPECT_EQ(openPopup(), "GotItemsAlertLayer");
  // openPopup() sees only the top popup; the size rules out a second one beneath it.
  EXPECT_EQ(alertRoot().getAlertArr().size(), 1U);
  player.dismissPopups();

  // Still true, because the result tells that the request was made and not that gold was given.
  // The refusal reaches the player as a text, with no popup.
  ASSERT_TRUE(made->requestGetSignAward(1, 50));
  EXPECT_FALSE(player.hasPopup());
  EXPECT_TRUE(player.reads("这份奖励已经领过了"));

  // Any failure of this kind gets the general network text, unlike the repeated claim above, which
  // has its own.
  sendMsg(kResponseSignAward, {.code = NetCode::UNKNOWN, .day = 2});
  EXPECT_FALSE(player.hasPopup());
  EXPECT_TRUE(player.reads("网络异常，请稍后再试"));
}

class DebugHomeControl : public HomeControl {
 protected:
  // The release flag goes off before the base starts the game, so that the whole run is a debug
  // run.
  void SetUp() override {
    player.isRelease = false;
    HomeControl::SetUp();
  }

  // Reads the log afresh on each call. Lines pile up during a test, so a search also finds what
  // earlier steps wrote.
  std::string appLog() const { return debugLogIn(dataFolder.path()); }
};

// Found by its DetailedInfoView base while it is open, and counts how often it is asked to draw
// itself again.
struct RecordPopup final : AlertLayerBase, DetailedInfoView {
  RecordPopup() : AlertLayerBase({}) {}
  void reloadView() override { ++reloads; }
  int reloads = 0;
};

// No event brings this news yet. Each would run the start-up chain, which here offers the packet that the new
// player turned down.
TEST_F(DebugHomeControl, NewsFromNoRoadRunsTheStartUpChainWithItsReason) {
  // Pairs each handler with the reason it hands to the chain. The numbers differ, so a line left
  // by an earlier round cannot satisfy a later one.
  const std::vector<std::pair<std::function<void()>, std::string>> news{
      {[] { home().handleNoticeInfo(); }, "showStartAlert 2"},
      {[] { home().handleUseItem(); }, "showStartAlert 3"},
      {[] { home().handleDidResponseSelfInfo(); }, "showStartAlert 4"},
      {[] { home().handleDidResponseUserInfo({.isSelfInfo = true}); }, "showStartAlert 5"}};
  for (const auto& [tell, line] : news) {
    // The offer is set up again in each round and dismissed at its end, so the popup found belongs
    // to the news just told.
    gMgr->getUserManager().setRegisterRwFlag(false);
    tell();
    EXPECT_EQ(openPopup(), "HongzuanRegisterAlertLayer") << line;
    EXPECT_THAT(appLog(), HasSubstr(line));
    player.dismissPopups();
  }
  gMgr->getUserManager().setRegisterRwFlag(false);
  // The offer is ready once more, so the missing popup shows that another user's record does not
  // start the chain.
  home().handleDidResponseUserInfo({.isSelfInfo = false});
  EXPECT_FALSE(player.hasPopup());
}

TEST_F(DebugHomeControl, AnOpenRecordShowsItselfAgainInsteadOfTheChain) {
  auto* popup = static_cast<RecordPopup*>(alertRoot().pushAlertLayer(create<RecordPopup>()));
  home().handleDidResponseSelfInfo();
  home().handleDidResponseUserInfo({.isSelfInfo = true});
  home().handleDidResponseUserInfo({.isSelfInfo = false});
  // Two of the three calls concern the player's own record; the one with isSelfInfo false must
  // leave the popup alone.
  EXPECT_EQ(popup->reloads, 2);
  const std::string log = appLog();
  EXPECT_THAT(log, Not(HasSubstr("showStartAlert 4")));
  EXPECT_THAT(log, Not(HasSubstr("showStartAlert 5")));
}

// Each step leaves one of the lines below, and the line for a pushed popup also carries its class
// name. Only their presence is checked, not their order.
TEST_F(DebugHomeControl, LogsTheBackgroundThePopupsAndTheNews) {
  player.background(10);
  alertRoot().account().showFeedbackAlert();
  player.dismissPopups();
  home().homeMenuDidClickedNews();
  const std::string log = appLog();
  for (const char* line :
       {"HomeController:handleEnterBackground", "HomeController:handleUiDidPushAlert FeedbackAlertLayer",
        "HomeController:handleUiCloseAllAlert", "HomeController:homeMenuDidClickedNews"})
    EXPECT_THAT(log, HasSubstr(line));
}

}  // namespace
}  // namespace sg
