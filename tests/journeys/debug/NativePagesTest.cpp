#include <set>
#include <string>
#include <vector>

#include "app/controllers/ControllerBase.h"
#include "app/utils/AppBase.h"
#include "app/utils/MsgManager.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/test/TestPages.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

/// The debug pages that call the native bridge by hand, on the desktop's bridge.
class NativePages : public Journey {
 protected:
  void openPage(const std::string& className, const std::string& title) {
    if (!player.isRunning()) {
      player.isRelease = false;
      player.startPlaying(asVeteran());
    }
    app->getController()->getAlertRootLayer()->pushAlertLayer(
        createTestPage({.name = title, .viewName = "app.views.test.layers." + className}));
    player.until(className);
  }

  void closePage(const std::string& className) {
    player.press(className + "/btnTestClose");
    player.untilGone(className);
  }
};

TEST_F(NativePages, TheDevicePageToastsWhatTheDesktopCannotDoAndEchoesCallbacks) {
  openPage("TestMiddleDeviceLayer", "设备");
  player.press("deviceData/btnClose");
  player.untilGone("deviceData");
  player.press("TestMiddleDeviceLayer/text:拨打电话（ID100万，10086）");
  EXPECT_TRUE(player.reads("找客服")) << "the bridge's own toast";
  EXPECT_TRUE(player.reads("不支持拨打电话"));
  player.press("TestMiddleDeviceLayer/text:上传头像");
  EXPECT_TRUE(player.reads("不支持上传头像"));

  sendMsg(kCallBackEvent, {.data = "shot"});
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
  Listener listener(*gMsgBus);
  listener.regMsg(kMiddleDidPay, [&](const PayResult& result) { payments.push_back(result); });
  player.snapshot("debug-native-pay");
  player.press("TestMiddlePayLayer/text:短信支付(1000000, 1, 1, 1, 测试商品)");
  EXPECT_TRUE(player.reads("不支持短信支付"));
  player.press("TestMiddlePayLayer/text:其他方式支付(1000000, 1, 1, 16, 测试商品)");
  EXPECT_TRUE(player.reads("不支持其他方式支付"));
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
  for (const char* button :
       {"分享文本到微信", "分享图片到微信", "分享链接到微信", "分享链接到QQ好友", "分享链接到QQ空间"}) {
    player.press(std::string("TestMiddleShareLayer/text:") + button);
  }
  EXPECT_FALSE(player.reads("不支持分享")) << "no app is installed on the desktop";
  player.press("TestMiddleShareLayer/btnInstallApk");
  EXPECT_TRUE(player.reads("不支持安装"));
  player.press("TestMiddleShareLayer/btnCheckApk");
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
    return screen::find(std::string("TestMiddleStLayer/text:") + button)->getWorldBoundingBox().center();
  };
  const Vec2 first = middleOf("显示某页面开始(test_st_scene)");
  const Vec2 second = middleOf("显示某页面结束(test_st_scene)");
  const Vec2 last = middleOf("统计玩家账号(123, 111)");
  EXPECT_FLOAT_EQ(first.y - second.y, 50);
  EXPECT_FLOAT_EQ(first.y - last.y, 11 * 50);
  EXPECT_FLOAT_EQ(first.x, last.x);
}

}  // namespace
}  // namespace sg
