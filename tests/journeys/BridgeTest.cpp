/*
 * Checks the traffic between the game and a phone's native code, with `native` in the phone's
 * place: it holds the answers to calls, records the calls made and can report back. Reports travel
 * from a native callback to an event bus and on to listeners, in a later step of the game and not
 * inside the callback. Requests go the other way, from gAppMiddleMgr to the recorded calls. The
 * platform has to be chosen before the launch, whereas answers can be changed at any time to see
 * which ones the game asks for again.
 */
#include <string>
#include <vector>

#include "app/configs/EventConfig.h"
#include "app/configs/GameStateConfig.h"
#include "app/utils/AppBase.h"
#include "app/utils/MsgManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "launch/bridge/UpdateEvents.h"
#include "launch/configs/LaunchGlobals.h"
#include "launch/utils/LaunchMsgManager.h"
#include "support/Journey.h"
#include "support/TempDir.h"

namespace sg {
namespace {

using std::nullopt;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class Bridge : public Journey {
 protected:
  /// The payloads of `event` that these reports of native code bring about.
  template <class Payload>
  std::vector<Payload> hear(Event<Payload> event, const std::vector<std::string>& reports,
                            const char* callback = "Event_callBack", EventBus* bus = gMsgBus) {
    std::vector<Payload> heard;
    // Listens on the given bus alone, which lets a test show on which bus an event appears, and
    // ends with this call, so later reports are not added.
    Listener listener(*bus);
    listener.regMsg(event, [&](const Payload& payload) { heard.push_back(payload); });
    for (const std::string& report : reports) native.invokeCallback(callback, report);
    // All reports have been handed over by now without a step of the game between them; the wait
    // that follows is what delivers them, in their order.
    EXPECT_TRUE(heard.empty()) << "posted inside the native call";
    player.wait(0.1);
    return heard;
  }

  // Replaces the whole set of answers, so a test adds its own after this call. It returns as soon
  // as the bridge manager exists, without waiting for a scene or a login.
  void launchOnAndroid() {
    player.platform = Platform::Android;
    native.answers = {{"device_getChannelId", int64_t{997}}, {"app_getNetworkType", int64_t{1}}};
    player.launch();
    ASSERT_TRUE(player.waitFor([] { return gAppMiddleMgr != nullptr; }));
  }
};

TEST_F(Bridge, AdvertisementReportsBecomeEventsInTheirOrder) {
  player.start();
  // The text is split at "##": "15##0##3" gives 15, 0 and 3. A code that is no number, "x",
  // becomes 0 and the numbers with it, though the text itself is kept. In the last report "a"
  // gives no value, the fourth piece is the message and "more" is dropped. The banner's report is
  // not this event and leaves no entry.
  EXPECT_THAT(
      hear(kMiddleAdPlayEnd, {"ad.videoPlayEnd|200|15##0##3", "ad.bannerPlayEnd|200|1",
                              "ad.videoPlayEnd|x|15##0", "ad.videoPlayEnd|500|1##a##2##no fill##more"}),
      ElementsAre(FieldsAre(AdType::kVideo, 200, "15##0##3", 15, 0, 3, nullopt, false),
                  FieldsAre(AdType::kVideo, 0, "15##0", 0, 0, 0, nullopt, false),
                  FieldsAre(AdType::kVideo, 500, testing::_, 1, nullopt, 2, "no fill", false)));
  // A report of a name alone still counts, with code 0 and an empty text. A name without a known
  // kind of advertisement and an empty report bring about nothing.
  EXPECT_THAT(
      hear(kMiddleAdClicked, {"ad.nativeExpressClicked", "ad.Clicked", ""}),
      ElementsAre(FieldsAre(AdType::kNativeExpress, 0, "", nullopt, nullopt, nullopt, nullopt, false)));
}

TEST_F(Bridge, OtherReportsKeepTheirFieldsAndTheirBus) {
  player.start();
  // The 1 and the 3 are not in the report; they are filled in on the way to the event.
  EXPECT_THAT(hear(kMiddleAuthFinished, {"app.authorizeFinished|200|pass"}),
              ElementsAre(FieldsAre(200, FieldsAre(1, 3, "pass", nullopt))));
  // The code decides where the text goes: with 200 it is the first field and the piece after it
  // the third, with 1 it is the second field and the others have no value.
  EXPECT_THAT(hear(kMiddleImagePickerResult, {"profile.uplaodHead|200|a.png|big", "profile.uplaodHead|1|no"}),
              ElementsAre(FieldsAre("a.png", nullopt, "big"), FieldsAre(nullopt, "no", nullopt)));
  // Payments come by a callback of their own, without an event name in front. 12345678901 does not
  // fit into 32 bits and has to arrive whole; fields that the report lacks are 0 or empty.
  EXPECT_THAT(hear(kMiddleDidPay, {"200|success|12345678901"}, "Pay_callBack"),
              ElementsAre(FieldsAre(200, "success", 12345678901, 0, 0, 0, "", "", 0)));

  const std::string progress = "update.downloadUpdateProgress|0|42";
  // The same report twice: the game's bus stays silent, and the launch bus gets the 42.
  EXPECT_THAT(hear(launch::kMiddleDownloadProgress, {progress}), IsEmpty());
  EXPECT_THAT(hear(launch::kMiddleDownloadProgress, {progress}, "Event_callBack", launch::gLaunchBus),
              ElementsAre(FieldsAre(42)));

  native.invokeCallback("Event_callBack", "app.exit");
  player.wait(0.1);
  EXPECT_FALSE(player.isRunning());
}

TEST_F(Bridge, TheDesktopAnswersByItselfAndOnlyTheTestServerTakesOverrides) {
  player.isRelease = false;
  player.start();
  setValue(kDebugChannelId, 12);
  // Kept from before the change of server, to compare with the one after it.
  const std::string udid = gAppMiddleMgr->device_getUDID();
  EXPECT_EQ(gAppMiddleMgr->getVersion(), "t.1.2.1.102001");
  EXPECT_EQ(gAppMiddleMgr->getApnTypeName(), "未知");
  EXPECT_EQ(gAppMiddleMgr->device_getChannelId(), 997);
  EXPECT_THAT(native.androidCalls, IsEmpty());

  // The stored 12 has been there all along without effect. Only when the path is the test server's
  // does it replace the channel 997, and the device id changes with it.
  gLaunch->LaunchSrvPath = launch::kTestSrvPath;
  EXPECT_EQ(gAppMiddleMgr->device_getChannelId(), 12);
  EXPECT_NE(gAppMiddleMgr->device_getUDID(), udid);
}

TEST_F(Bridge, NativePointsBecomeDesignUnitsByTheDesignsShareOfTheWindow) {
  player.options.game.windowSize = PixelSize{1440, 3200};
  launchOnAndroid();
  // Set after the launch, which replaces the answers. The 10 passed in below only goes to the
  // phone; the result is reckoned from the 40 it answers: 40 * 720 / 1440 = 20 across and 40 *
  // 1280 / 3200 = 16 down.
  native.answers["native_dip2px"] = int64_t{40};
  EXPECT_DOUBLE_EQ(gAppMiddleMgr->getDipXToDesignXPx(10), 40 * 720.0 / 1440);
  EXPECT_DOUBLE_EQ(gAppMiddleMgr->getDipYToDesignYPx(10), 40 * 1280.0 / 3200);
}

TEST_F(Bridge, AChangeOfNetworkIsAnnouncedOnce) {
  launchOnAndroid();
  std::vector<NetworkStatus> changes;
  MsgListener listener;
  listener.regMsg(EVENT_NETWORK_STATUS_CHANGE,
                  [&](NetworkChange change) { changes.push_back(change.status); });
  player.wait(2.1);
  // Without an answer the network counts as not reachable. The state then lasts for 4.1 seconds
  // and is still announced once; the 2.1 seconds before, without a change, announced nothing.
  native.answers.erase("app_getNetworkType");
  player.wait(4.1);
  EXPECT_THAT(changes, ElementsAre(kCCNetworkStatusNotReachable));
}

TEST_F(Bridge, ParametersComeFromThePackageOnceAndOtherwiseFromTheirDefaults) {
  launchOnAndroid();
  EXPECT_EQ(gParamsManager->getNormalValue(kConfigAuthorizeName), "账号");

  // The first parameter was read above and keeps its value, so the new answer does not reach it.
  // The next one is read for the first time and takes "TRUE"; for the variant with a version code
  // the bare "TRUE" is not enough.
  native.answers["config_getStringForKey"] = "TRUE";
  EXPECT_EQ(gParamsManager->getNormalValue(kConfigAuthorizeName), "账号");
  EXPECT_TRUE(gParamsManager->getBoolValue(kConfigShowTestAd));
  EXPECT_FALSE(gParamsManager->getBoolValueWithVersionCode(kConfigShenHeOpen));
  // "yes" does not read as true.
  native.answers["config_getStringForKey"] = "yes";
  EXPECT_FALSE(gParamsManager->getBoolValue(kConfigAdOpen));
}

TEST_F(Bridge, AndroidIsCalledInItsOwnOrderAndNotForWhatItLacksOrTheTestSwitchTakesOver) {
  launchOnAndroid();
  native.androidCalls.clear();
  gAppMiddleMgr->st_pay(1, 2, 3, 4, 5);
  ASSERT_EQ(native.androidCalls.size(), 1);
  // The second argument moves to the end on the way: 1, 2, 3, 4, 5 arrive as 1, 3, 4, 5, 2. All
  // five are integers, so the signature would not reveal a wrong order.
  EXPECT_EQ(native.androidCalls[0].signature, "(IIIII)V");
  EXPECT_THAT(native.androidCalls[0].arguments,
              ElementsAre(int64_t{1}, int64_t{3}, int64_t{4}, int64_t{5}, int64_t{2}));

  // WeChat is missing: the moments hear of it at once, and its share is never asked for.
  std::vector<int> moments;
  MsgListener listener;
  listener.regMsg(kMiddlePyqShareResult, [&](const BridgeCode& result) { moments.push_back(result.code); });
  native.androidCalls.clear();
  const ShareStart share = gAppMiddleMgr->share_web2WX({.url = "u", .title = "t"}, 0);
  EXPECT_FALSE(share.isStarted || share.isInstalled);
  EXPECT_THAT(moments, ElementsAre(404));
  ASSERT_EQ(native.androidCalls.size(), 1);
  EXPECT_EQ(native.androidCalls[0].method, "apk_checkInstall");

  // Turns the test switch on: showing a video now opens the game's own popup, while loading one
  // still goes to the phone.
  native.answers["config_getStringForKey"] = "TRUE";
  native.androidCalls.clear();
  const VideoRequest video{.positionId = 4, .adId = "v", .taskId = 1, .sdkId = 5};
  gAppMiddleMgr->ad_loadAndShowVideo(video);
  gAppMiddleMgr->ad_loadVideo(video);
  player.wait(0.5);
  EXPECT_TRUE(app->isAlertOpen(AlertId::kAdAlertLayer));
  std::vector<std::string> videoCalls;
  // Other calls may be made during the wait, so just those for advertisements are compared.
  for (const AndroidCall& call : native.androidCalls) {
    if (call.method.starts_with("ad_")) videoCalls.push_back(call.method);
  }
  EXPECT_THAT(videoCalls, ElementsAre("ad_loadVideo"));
}

// iOS asks for the install id with an empty record, and a failed call for the push token or the advertisement
// networks answers no value, where the desktop has its own answers.
TEST_F(Bridge, IosAsksWithAnEmptyRecordAndAFailedAnswerIsNoValue) {
  player.start();
  EXPECT_EQ(gAppMiddleMgr->device_getPushToken(), "");
  EXPECT_EQ(gAppMiddleMgr->ad_getSurportSdkIds(), "1,2,3,4,5,6,7,8,9,99");
  player.quit();

  player.platform = Platform::Ios;
  player.launch();
  ASSERT_TRUE(player.waitFor([] { return gAppMiddleMgr != nullptr; }));
  // Drops the calls made during the launch, so the first entry is the one asked for next.
  native.iosCalls.clear();
  EXPECT_THAT(gAppMiddleMgr->device_getUUID(), testing::StartsWith("ios_mac_"));
  ASSERT_FALSE(native.iosCalls.empty());
  EXPECT_EQ(native.iosCalls[0].method, "device_getUUID");
  EXPECT_THAT(native.iosCalls[0].arguments, IsEmpty());
  EXPECT_EQ(gAppMiddleMgr->device_getPushToken(), nullopt);
  EXPECT_EQ(gAppMiddleMgr->ad_getSurportSdkIds(), nullopt);

  // A failed answer is not remembered: as soon as the phone has one, it is passed on as it is.
  native.answers["device_getPushToken"] = std::string("token");
  native.answers["ad_getSurportSdkIds"] = std::string("1,5");
  EXPECT_EQ(gAppMiddleMgr->device_getPushToken(), "token");
  EXPECT_EQ(gAppMiddleMgr->ad_getSurportSdkIds(), "1,5");
}

TEST_F(Bridge, AnAndroidDataFolderGivenWithoutItsSlashStillHoldsTheSavedFiles) {
  const TempDir saves;
  player.isRelease = false;
  player.platform = Platform::Android;
  native.answers = {{"device_getChannelId", int64_t{997}},
                    {"app_getNetworkType", int64_t{1}},
                    {"device_getUserDataSavePath", saves.path().string()}};
  player.launch();
  ASSERT_TRUE(player.waitFor([] { return gAppMiddleMgr != nullptr; }));

  // Each saved file's path is the folder's followed by its name.
  EXPECT_EQ(gAppMiddleMgr->device_getUserDataSavePath(), saves.path().string() + "/");
  setValue(kDebugChannelId, 12);
  // Writes the store at once, so the file can be looked for without a wait. If folder and name
  // were joined without the slash, it would not be inside the folder.
  gUserDefaultMgr->flush();
  EXPECT_TRUE(std::filesystem::exists(saves / kUserDefaultFileName));
}

}  // namespace
}  // namespace sg
