/*
 * Opens debug pages that call the native bridge, presses their buttons and compares the toasts,
 * messages, log lines and recorded native calls that result. On the desktop a page is pushed
 * straight into a veteran's game; for Android and iOS the game is launched on that platform first
 * and the same page is then opened in it. The phone tests empty the recorded calls after the page
 * has opened, so what they compare comes from their own steps.
 */
#include <set>
#include <string>
#include <vector>

#include "app/controllers/ControllerBase.h"
#include "app/utils/AppBase.h"
#include "app/utils/MsgManager.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/test/TestPages.h"
#include "engine/files/Files.h"
#include "support/DebugLog.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

/// The debug pages that call the native bridge by hand, on the desktop's bridge.
class NativePages : public Journey {
 protected:
  // Starts a game only when none is running. A test can therefore open a second page in the same
  // game, and openPageOn can launch on its own platform first without being started over here.
  void openPage(const std::string& className, const std::string& title) {
    if (!player.isRunning()) {
      player.isRelease = false;
      player.startPlaying(asVeteran());
    }
    app->getController()->getAlertRootLayer()->pushAlertLayer(
        createTestPage({.name = title, .viewName = "app.views.test.layers." + className}));
    player.until(className);
  }

  /// The page on a phone, in the scene where the start ends without the platform's answers.
  void openPageOn(Platform platform, const std::string& className, const std::string& title) {
    // Flag, platform and canned answers must all be set before launch, because the start already
    // runs with them. Once launched, openPage finds the player running and only pushes the page.
    player.isRelease = false;
    player.platform = platform;
    native.answers = {{"app_getNetworkType", int64_t{1}}};
    player.launch();
    player.wait(5);
    // Popups are cleared only if the start got as far as the home scene.
    if (player.scene() == "HomeScene") player.dismissPopups();
    openPage(className, title);
  }

  // Waits until the page is gone, so a message sent afterwards finds its listeners already
  // removed.
  void closePage(const std::string& className) {
    player.press(className + "/btnTestClose");
    player.untilGone(className);
  }
};

TEST_F(NativePages, TheDevicePageToastsWhatTheDesktopCannotDoAndEchoesCallbacks) {
  openPage("TestMiddleDeviceLayer", "设备");
  // The device data layer comes up together with the page and is closed first, since the buttons
  // pressed next belong to the page below it.
  player.press("deviceData/btnClose");
  player.untilGone("deviceData");
  player.press("TestMiddleDeviceLayer/text:拨打电话（ID100万，10086）");
  EXPECT_TRUE(player.reads("找客服")) << "the bridge's own toast";
  EXPECT_TRUE(player.reads("不支持拨打电话"));
  player.press("TestMiddleDeviceLayer/text:上传头像");
  EXPECT_TRUE(player.reads("不支持上传头像"));

  sendMsg(kCallBackEvent, {.data = "shot"});
  // A message without data is echoed as "nil", so the page must cope with an empty payload.
  sendMsg(kCallBackEvent, {});
  player.wait(0.1);
  EXPECT_TRUE(player.reads("事件回调:shot"));
  EXPECT_TRUE(player.reads("事件回调:nil"));

  closePage("TestMiddleDeviceLayer");
  sendMsg(kCallBackEvent, {.data = "after"});
  player.wait(0.1);
  EXPECT_FALSE(player.reads("事件回调:after")) << "the closed page no longer listens";
}

TEST_F(NativePages, EachPaymentButtonAsksForItsOwnOrderAndToastsTheDesktopsRefusal) {
  openPage("TestMiddlePayLayer", "支付");
  std::vector<PayResult> payments;
  // Declared after the vector, so it is destroyed before the vector that its callback fills
  // through a reference.
  Listener listener(*gMsgBus);
  listener.regMsg(kMiddleDidPay, [&](const PayResult& result) { payments.push_back(result); });
  player.snapshot("debug-native-pay");
  player.press("TestMiddlePayLayer/text:短信支付(1000000, 1, 1, 1, 测试商品)");
  EXPECT_TRUE(player.reads("不支持短信支付"));
  player.press("TestMiddlePayLayer/text:其他方式支付(1000000, 1, 1, 16, 测试商品)");
  EXPECT_TRUE(player.reads("不支持其他方式支付"));
  // The same button a second time makes three payments from two buttons. Three different order
  // numbers then prove that the number is made for each tap and not fixed for each button.
  player.press("TestMiddlePayLayer/text:其他方式支付(1000000, 1, 1, 16, 测试商品)");
  player.wait(0.1);
  ASSERT_EQ(payments.size(), 3U);
  std::set<std::string> orders;
  for (const PayResult& payment : payments) {
    EXPECT_EQ(payment.uid, 1000000);
    EXPECT_EQ(payment.gid, 1);
    EXPECT_EQ(payment.price, 1);
    EXPECT_FALSE(payment.orderId.empty());
    orders.insert(payment.orderId);
  }
  EXPECT_EQ(orders.size(), 3U) << "a fresh order number for every tap";

  sendMsg(kPayCallBackEvent, {.data = "paid"});
  player.wait(0.1);
  EXPECT_TRUE(player.reads("支付回调:paid"));
}

TEST_F(NativePages, TheSharingPageLeavesMissingAppsToTheBridge) {
  openPage("TestMiddleShareLayer", "分享");
  player.snapshot("debug-native-share");
  // These five presses must bring no refusal toast from the page; the install button below does
  // bring one.
  for (const char* button :
       {"分享文本到微信", "分享图片到微信", "分享链接到微信", "分享链接到QQ好友", "分享链接到QQ空间"}) {
    player.press(std::string("TestMiddleShareLayer/text:") + button);
  }
  EXPECT_FALSE(player.reads("不支持分享")) << "no app is installed on the desktop";
  player.press("TestMiddleShareLayer/btnInstallApk");
  EXPECT_TRUE(player.reads("不支持安装"));
  player.press("TestMiddleShareLayer/btnCheckApk");
  // The check button toasts its boolean result as text, here "false".
  EXPECT_TRUE(player.reads("false"));
  sendMsg(kCallBackEvent, {.data = "shared"});
  player.wait(0.1);
  EXPECT_TRUE(player.reads("事件回调:shared"));
}

TEST_F(NativePages, EveryStatisticsButtonToastsItsOperation) {
  openPage("TestMiddleStLayer", "统计");
  player.snapshot("debug-native-statistics");
  const std::pair<const char*, const char*> kButtons[] = {
      {"显示某页面开始(test_st_scene)", "st_beginLogPageView"},
      {"统计事件(test_eventId, 测试_label)", "st_event label"},
      {"统计付费(0.02, 10086, 测试道具, 2, 0.01)", "st_pay"},
      {"统计道具奖励(测试奖励道具, 2, 2, 10010)", "st_bonus"},
      {"统计玩家账号(123, 111)", "st_onProfileSignIn"},
  };
  for (const auto& [button, toast] : kButtons) {
    player.press(std::string("TestMiddleStLayer/text:") + button);
    EXPECT_TRUE(player.reads(toast)) << button;
  }
  // One column, 50 apart.
  const auto middleOf = [](const char* button) {
    // World coordinates make the centres comparable whichever parent holds the buttons.
    return screen::find(std::string("TestMiddleStLayer/text:") + button)->getWorldBoundingBox().center();
  };
  const Vec2 first = middleOf("显示某页面开始(test_st_scene)");
  const Vec2 second = middleOf("显示某页面结束(test_st_scene)");
  const Vec2 last = middleOf("统计玩家账号(123, 111)");
  EXPECT_FLOAT_EQ(first.y - second.y, 50);
  // Eleven steps of 50 put the last button 550 below the first. The differences are positive
  // because y grows upwards.
  EXPECT_FLOAT_EQ(first.y - last.y, 11 * 50);
  EXPECT_FLOAT_EQ(first.x, last.x);
}

// The values go to the bridge as the page writes them: the desktop logs them so, iOS is handed them so, and
// Android, whose methods take whole numbers, gets each number's whole part and 0 for a name.
TEST_F(NativePages, TheStatisticsPageHandsItsValuesOverAsWritten) {
  openPage("TestMiddleStLayer", "统计");
  player.press("TestMiddleStLayer/text:统计付费(0.02, 10086, 测试道具, 2, 0.01)");
  player.press("TestMiddleStLayer/text:统计虚拟币购买(测试道具（虚拟币）, 2, 2)");
  // Read after both presses, so one copy of the log holds both lines. The closing newline in each
  // pattern makes sure that nothing follows the last value.
  const std::string log = debugLogIn(gFiles->getWritablePath());
  EXPECT_THAT(log, testing::HasSubstr(" APP] AppMiddleManager:st_pay: 0.02 10086 测试道具 2 0.01\n"));
  EXPECT_THAT(log, testing::HasSubstr(" APP] AppMiddleManager:st_buy: 测试道具（虚拟币） 2 2\n"));
}

TEST_F(NativePages, AndroidTakesTheWholePartOfEachStatisticsValue) {
  openPageOn(Platform::Android, "TestMiddleStLayer", "统计");
  // Drops what the start and the opening of the page recorded; the exact count of 2 below depends
  // on it.
  native.androidCalls.clear();
  player.press("TestMiddleStLayer/text:统计付费(0.02, 10086, 测试道具, 2, 0.01)");
  player.press("TestMiddleStLayer/text:统计虚拟币购买(测试道具（虚拟币）, 2, 2)");
  ASSERT_EQ(native.androidCalls.size(), 2U);
  EXPECT_EQ(native.androidCalls[0].method, "st_pay");
  // The order differs from the button's text: 0.02 becomes 0, the item name 0, the amount stays 2,
  // the price 0.01 becomes 0, and the source 10086 comes last.
  EXPECT_THAT(native.androidCalls[0].arguments,
              testing::ElementsAre(int64_t{0}, int64_t{0}, int64_t{2}, int64_t{0}, int64_t{10086}));
  // The item name becomes 0 and the two whole numbers pass unchanged.
  EXPECT_THAT(native.androidCalls[1].arguments, testing::ElementsAre(int64_t{0}, int64_t{2}, int64_t{2}));
}

TEST_F(NativePages, IosIsHandedEachStatisticsValueAsWritten) {
  openPageOn(Platform::Ios, "TestMiddleStLayer", "统计");
  native.iosCalls.clear();
  player.press("TestMiddleStLayer/text:统计付费(0.02, 10086, 测试道具, 2, 0.01)");
  ASSERT_EQ(native.iosCalls.size(), 1U);
  // iOS takes a record with named keys, so fractions and text survive. Whole numbers must be
  // int64_t and fractions double, because the comparison covers the held type as well as the
  // value.
  EXPECT_EQ(native.iosCalls[0].arguments, (NativeRecord{{"cash", 0.02},
                                                        {"itemId", std::string("测试道具")},
                                                        {"amount", int64_t{2}},
                                                        {"price", 0.01},
                                                        {"source", int64_t{10086}}}));
}

// A value that the page does not give is left to the platform: iOS is handed no such key, Android a 0.
TEST_F(NativePages, TheCameraAndADelayThatIsNoNumberGoWithoutAValue) {
  // Both platforms go through the same steps in one test; the trace names the platform in a
  // failure message.
  for (const Platform platform : {Platform::Android, Platform::Ios}) {
    SCOPED_TRACE(platform == Platform::Android ? "Android" : "iOS");
    openPageOn(platform, "TestMiddleDeviceLayer", "设备");
    native.androidCalls.clear();
    native.iosCalls.clear();
    player.press("deviceData/btnClose");
    player.untilGone("deviceData");
    player.press("TestMiddleDeviceLayer/text:上传头像");
    // The game is running by now, so this only pushes the push page over the device page.
    openPage("TestPushLayer", "推送");
    player.tap("inputDelay/input");
    // "x" cannot be read as a number, so the page has no delay to hand over.
    player.type("x");
    player.press("TestPushLayer/text:推送本地消息");
    if (platform == Platform::Android) {
      std::vector<AndroidCall> asked;
      // Other bridge calls may be recorded between the presses. Picking the two methods by name
      // keeps their order: camera first, notification second.
      for (const AndroidCall& call : native.androidCalls) {
        if (call.method == "device_camera" || call.method == "device_notification") asked.push_back(call);
      }
      ASSERT_EQ(asked.size(), 2U);
      EXPECT_THAT(asked[0].arguments, testing::ElementsAre(int64_t{0}));
      // Title, an unchecked middle argument, then the delay, which arrives as 0.
      EXPECT_THAT(asked[1].arguments, testing::ElementsAre(std::string("测试"), testing::_, int64_t{0}));
    } else {
      std::vector<IosCall> asked;
      for (const IosCall& call : native.iosCalls) {
        if (call.method == "device_camera" || call.method == "device_notification") asked.push_back(call);
      }
      ASSERT_EQ(asked.size(), 2U);
      // The camera call carries no keys at all, while the notification still has its title and
      // lacks only the delay.
      EXPECT_TRUE(asked[0].arguments.empty());
      EXPECT_FALSE(asked[1].arguments.contains("delay"));
      EXPECT_TRUE(asked[1].arguments.contains("title"));
    }
    // Ends this game so that the next round launches afresh on the other platform.
    player.quit();
  }
}

}  // namespace
}  // namespace sg
