/*
 * Drives the launch's statistics against the built-in log server: the event lines that it
 * receives, the fields an event is made of and the codes that replies turn into. The event number
 * lives in the user defaults, so it carries on from one launch to the next.
 */
#include "LaunchFixture.h"
#include "common/GameCalendar.h"
#include "launch/models/st/STManager.h"
#include "launch/network/LaunchHttpManager.h"
#include "launch/utils/LaunchUserDefaultManager.h"
#include "server/params/LogServer.h"

namespace sg::launch {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Statistics = LaunchFixture;

TEST_F(Statistics, EveryLaunchReportsTheFirstActivationUnderTheNextNumber) {
  const std::string activated = dateString(clock.now());
  launch();
  clock.advance(kSecondsPerDay);
  launch();
  // A day passes between the launches, yet both lines carry the first day's date.
  EXPECT_THAT(server.logs().eventLines(),
              ElementsAre(HasSubstr(";1;100;" + activated + ";WiFi;Simulator Mac|"),
                          HasSubstr(";2;100;" + activated + ";WiFi;")));
  EXPECT_EQ(gLaunchMgr->getSTManager().getActivateDay(), 2);
}

TEST_F(Statistics, ARefusedEventUsesUpItsNumberWhichWrapsRound) {
  start();
  auto& store = gLaunchMgr->getUserDefaultManager();
  // The last number before the wrap: the refused event still uses it up, and the stored number
  // goes from 99,999,999 to 0.
  store.setValueForKey(kLuanchStnumber, 99'999'999);
  EXPECT_FALSE(gLaunchMgr->getSTManager().addEvent(StEvent::kClientLoadingTime, "no log server yet"));
  EXPECT_EQ(store.getValueForKey(kLuanchStnumber), 0);
}

TEST_F(Statistics, AnEventIsMadeOfTheStoredIdsTheDevicesAnswersAndTheRunningScene) {
  start();
  auto& store = gLaunchMgr->getUserDefaultManager();
  store.setValueForKey(kLuanchUid, 1024);
  store.setValueForKey(kLuanchUuid, "p-1024");
  EXPECT_EQ(STManager::getUid(), 1024);
  EXPECT_EQ(STManager::getUUID(), "p-1024");
  EXPECT_EQ(STManager::getOperatorName(), "未知");
  EXPECT_EQ(STManager::getApnTypeName(), "WiFi");
  EXPECT_EQ(STManager::getSceneName(), "UNKNOWN") << "no scene before the first frame";
  play(0.1);
  EXPECT_EQ(STManager::getSceneName(), "LogoScene");
}

TEST_F(Statistics, OnlyAJsonObjectWithACodeIsAnAnswer) {
  launch();
  // An `E` of 0 becomes 200, and the 7 passes through unchanged. A body that is no object gives
  // 300, and so does a good body under status 206.
  const std::pair<server::Response, int> cases[] = {
      {{.body = R"({"E": 0})"}, 200},
      {{.body = R"({"E": 7})"}, 7},
      {{.body = "[0]"}, 300},
      {{.body = "<html>"}, 300},
      {{.body = ""}, 300},
      {{.status = 206, .body = R"({"E": 0})"}, 300},
  };
  for (const auto& [response, expected] : cases) {
    server.httpFaults().add({.response = response, .times = 1});
    int code = 0;
    gLaunchMgr->getHttpManager().sendLogServer({}, [&code](int answer) { code = answer; });
    play(0.2);
    EXPECT_EQ(code, expected) << response.body;
  }
}

}  // namespace
}  // namespace sg::launch
