#include <functional>
#include <string>

#include <fmt/format.h>

#include "app/controllers/ControllerBase.h"
#include "app/utils/AppBase.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/utils/bridge/PayOrderNumber.h"
#include "app/views/test/TestPages.h"
#include "engine/base/Strings.h"
#include "engine/files/Files.h"

namespace sg {
namespace {

constexpr float kButtonSize = 32;

std::string dataText(const CallBackData& event) {
  return event.data.value_or("nil");
}

/// The pages below are one column of buttons, from the top down.
class TestMiddleColumnLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 protected:
  XKButton* addButton(const std::string& title, float gap, std::function<void()> action) {
    auto button = newButton(title, kButtonSize);
    button->setClickedListener(std::move(action));
    y_ -= gap;
    return place(button, {screenSize().width / 2, y_});
  }

 private:
  float y_ = screenSize().height - 120;
};

struct PayButton {
  const char* name;
  int payType;
  const char* unsupported;
};

constexpr PayButton kPayButtons[] = {
    {"短信支付", 1, "不支持短信支付"},          {"支付宝支付", 2, "不支持支付宝支付"},
    {"微信宝支付", 4, "不支持微信支付"},        {"手机银行支付", 8, "不支持手机银行支付"},
    {"其他方式支付", 16, "不支持其他方式支付"},
};

/// Starts one payment of each kind through the native bridge.
class TestMiddlePayLayer : public TestMiddleColumnLayer {
 public:
  using TestMiddleColumnLayer::TestMiddleColumnLayer;

 private:
  static constexpr int64_t kUid = 1000000;
  static constexpr const char* kProduct = "测试商品";

  void initLayout() override {
    // Heard from the start, so that no answer to a tap is missed.
    regMsg(kPayCallBackEvent, [](const CallBackData& event) { toast("支付回调:" + dataText(event)); });
    for (const PayButton& pay : kPayButtons) {
      addButton(fmt::format("{}({}, 1, 1, {}, {})", pay.name, kUid, pay.payType, kProduct), 120,
                [pay] { startPayment(pay); });
    }
  }

  static void startPayment(const PayButton& pay) {
    const std::string orderRandNum = getOrderRandNum();
    const std::string order = gAppMiddleMgr->pay_pay({.uid = kUid,
                                                      .gid = 1,
                                                      .price = 1,
                                                      .payType = pay.payType,
                                                      .productName = kProduct,
                                                      .productDesc = kProduct,
                                                      .orderRandNum = orderRandNum});
    // An empty order is the bridge's answer when native code could not start the payment.
    if (order.empty()) toast(pay.unsupported);
  }
};

constexpr const char* kTestUrl = "https://example.com/share";
constexpr const char* kTestTitle = "Test title";
constexpr const char* kTestDescription = "Test description";
constexpr const char* kApkUrl = "https://example.com/sixteen-guns/test.apk";
constexpr const char* kApkPackage = "com.example.sixteenguns.test";
constexpr int kChat = 1;

/// Shares to WeChat and QQ, and installs an app package, through the native bridge.
class TestMiddleShareLayer : public TestMiddleColumnLayer {
 public:
  using TestMiddleColumnLayer::TestMiddleColumnLayer;

 private:
  void initLayout() override {
    regMsg(kCallBackEvent, [](const CallBackData& event) { toast("事件回调:" + dataText(event)); });
    const std::string logo = "image/logo/logo_2.png";
    const SharedPage page{.url = kTestUrl,
                          .title = kTestTitle,
                          .description = kTestDescription,
                          .fileName = gFiles->fullPath(logo).value_or(logo)};
    // The arguments are too long for one line.
    const std::string pageArgs =
        fmt::format("\n({},\n{}, {},\n{}", page.url, page.title, page.description, logo);

    addButton("分享文本到微信(Test share text, 1)", 120, [] {
      whenFailed(gAppMiddleMgr->share_text2WX("Test share text", kChat), "不支持分享文本到微信");
    });
    addButton("分享图片到微信(fileName, 1)", 120, [] { app->getController()->shareScreenToWX(); });
    addButton(fmt::format("分享链接到微信{}, {})", pageArgs, kChat), 130,
              [page] { whenFailed(gAppMiddleMgr->share_web2WX(page, kChat), "不支持分享链接到微信"); });
    addButton(fmt::format("分享链接到QQ好友{})", pageArgs), 190,
              [page] { whenFailed(gAppMiddleMgr->share_web2QQ(page), "不支持分享链接到QQ好友"); });
    addButton(fmt::format("分享链接到QQ空间{})", pageArgs), 190,
              [page] { whenFailed(gAppMiddleMgr->share_web2QZone(page), "不支持分享链接到QQ空间"); });
    addButton("安装apk", 150, [] {
      if (!gAppMiddleMgr->apk_install(kApkUrl, kApkPackage)) toast("不支持安装");
    })->setName("btnInstallApk");
    addButton("检测是否安装apk", 100, [] {
      toast(gAppMiddleMgr->apk_checkInstall(kApkPackage) ? "true" : "false");
    })->setName("btnCheckApk");
  }

  /// A missing app is the bridge's to report.
  static void whenFailed(ShareStart start, const char* text) {
    if (start.isInstalled && !start.isStarted) toast(text);
  }
};

constexpr float kStatisticsGap = 50;

/// Calls each analytics operation of the native bridge once.
class TestMiddleStLayer : public TestMiddleColumnLayer {
 public:
  using TestMiddleColumnLayer::TestMiddleColumnLayer;

 private:
  void initLayout() override {
    const auto add = [this](const char* title, const char* done, std::function<void()> call) {
      addButton(title, kStatisticsGap, [call = std::move(call), done] {
        call();
        toast(done);
      });
    };
    add("显示某页面开始(test_st_scene)", "st_beginLogPageView",
        [] { gAppMiddleMgr->st_beginLogPageView("test_st_scene"); });
    add("显示某页面结束(test_st_scene)", "st_endLogPageView",
        [] { gAppMiddleMgr->st_endLogPageView("test_st_scene"); });
    add("统计事件(test_eventId)", "st_event", [] { gAppMiddleMgr->st_event("test_eventId"); });
    add("统计事件(test_eventId, 测试_label)", "st_event label",
        [] { gAppMiddleMgr->st_event("test_eventId", "测试_label"); });
    add("统计事件开始(test_eventId_time, 测试_label)", "st_beginEvent",
        [] { gAppMiddleMgr->st_beginEvent("test_eventId_time", "测试_label"); });
    add("统计事件结束(test_eventId_time, 测试_label)", "st_endEvent",
        [] { gAppMiddleMgr->st_endEvent("test_eventId_time", "测试_label"); });
    add("统计付费(0.02, 10086, 测试道具, 2, 0.01)", "st_pay",
        [] { gAppMiddleMgr->st_pay(0.02, 10086, std::string("测试道具"), 2, 0.01); });
    add("统计虚拟币购买(测试道具（虚拟币）, 2, 2)", "st_buy",
        [] { gAppMiddleMgr->st_buy(std::string("测试道具（虚拟币）"), 2, 2); });
    add("统计道具消耗(测试道具（消耗）, 2, 2)", "st_use",
        [] { gAppMiddleMgr->st_use(std::string("测试道具（消耗）"), 2, 2); });
    add("统计道具奖励(测试奖励道具, 2, 2, 10010)", "st_bonus",
        [] { gAppMiddleMgr->st_bonus(std::string("测试奖励道具"), 2, 2, 10010); });
    add("统计等级(1)", "st_setUserLevel", [] { gAppMiddleMgr->st_setUserLevel(1); });
    add("统计玩家账号(123, 111)", "st_onProfileSignIn",
        [] { gAppMiddleMgr->st_onProfileSignIn("123", "111"); });
  }
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestMiddlePayLayer(const TestEntry& entry) {
  return create<TestMiddlePayLayer>(entry);
}

std::shared_ptr<TestLayerBase> createTestMiddleShareLayer(const TestEntry& entry) {
  return create<TestMiddleShareLayer>(entry);
}

std::shared_ptr<TestLayerBase> createTestMiddleStLayer(const TestEntry& entry) {
  return create<TestMiddleStLayer>(entry);
}

}  // namespace sg
