/*
 * Drives the debug pages that load, show, hide and clear advertisements by hand. On the desktop
 * the tests check the pages' fields, frame and toasts; on a simulated Android phone they compare
 * the recorded calls to native code, argument by argument. The chosen unit is the state that the
 * buttons share: it sets the size, decides which buttons are in sight and is cleared before
 * another one takes its place.
 */
#include <cmath>
#include <string>
#include <vector>

#include "app/controllers/ControllerBase.h"
#include "app/utils/AppBase.h"
#include "app/utils/MsgManager.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/test/TestPages.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

using testing::ElementsAre;

// Matchers for the arguments of native calls. The arguments are variants, so each matcher checks
// the type held as well as the value: number(1) does not match true or 1.0.
auto text(const char* value) {
  return testing::VariantWith<std::string>(value);
}
auto number(int64_t value) {
  return testing::VariantWith<int64_t>(value);
}
auto flag(bool value) {
  return testing::VariantWith<bool>(value);
}
/// A fraction of the screen, which the page works out in single precision.
auto fraction(double value) {
  // A float keeps about seven digits, so 600 / 720 in single precision is off by less than 1e-7.
  // The tolerance of 1e-6 covers that and still tells one pixel from the next.
  return testing::VariantWith<double>(testing::DoubleNear(value, 1e-6));
}

/// The debug pages that load and show advertisements of the native bridge by hand.
class AdTestPages : public Journey {
 protected:
  // Logs in on the Android bridge, which records its calls in native.androidCalls. It has to run
  // before openPage(), which would otherwise start a desktop game.
  void startOnAndroid() {
    player.isRelease = false;
    logInOnAndroid(asVeteran());
    player.dismissPopups();
  }

  void openPage(const std::string& className) {
    // Starts a debug game if none is running yet, and leaves one begun by startOnAndroid() alone.
    if (!player.isRunning()) {
      player.isRelease = false;
      player.startPlaying(asVeteran());
    }
    app->getController()->getAlertRootLayer()->pushAlertLayer(
        createTestPage({.name = "广告测试", .viewName = "app.views.test.layers." + className}));
    player.until(className);
  }

  /// Erases so many characters from the end of the field, and types the text.
  void typeInto(const std::string& field, const std::string& text, size_t erase = 0) {
    // The caret goes to the end first, so the backspaces take the last characters and the new text
    // is appended to what remains. An empty text types nothing, so one step is run for the page to
    // take in the erasing.
    player.tap(field + "/input");
    player.key(Key::kEnd);
    for (size_t i = 0; i < erase; ++i) player.key(Key::kBackspace);
    if (text.empty()) {
      player.step();
    } else {
      player.type(text);
    }
  }

  /// The calls of one method, each with its arguments.
  std::vector<std::vector<NativeValue>> callsOf(std::string_view method) const {
    // Keeps the order of the calls. ElementsAre on the result therefore fails on an extra call as
    // well as on a missing one.
    std::vector<std::vector<NativeValue>> calls;
    for (const AndroidCall& call : native.androidCalls) {
      if (call.method == method) calls.push_back(call.arguments);
    }
    return calls;
  }

  void pressAndRead(const std::string& button, const std::string& toast) {
    player.press(button);
    EXPECT_TRUE(player.reads(toast)) << button << " should say " << toast;
    // Lets the toast go before the next press. Two buttons in a row may give the same words, and
    // an old toast would answer for a missing one.
    player.wait(5.5);
  }
};

TEST_F(AdTestPages, TheGenericPageRefusesWhatIsMissingAndFramesTheChosenUnit) {
  openPage("TestOppoAdLayer");
  // A field's grey box is its typing box and 2 on each side.
  const auto fieldWidth = [](const std::string& field) {
    return screen::find("TestOppoAdLayer/" + field + "/input")->getContentSize().width + 4;
  };
  // The picker's own title, with the field after it.
  const Node* title = screen::find("TestOppoAdLayer/adPicker/text:广告位ID");
  ASSERT_NE(title, nullptr);
  EXPECT_LT(title->getWorldBoundingBox().maxX(),
            screen::find("TestOppoAdLayer/adPicker/input")->getWorldBoundingBox().x);
  // 600 wide where that leaves room for "选择"; on a narrower screen the field gives way.
  const Node* pickButton = screen::find("TestOppoAdLayer/adPicker/btnPick");
  ASSERT_NE(pickButton, nullptr) << "\"选择\" is in sight";
  const Rect pick = pickButton->getWorldBoundingBox();
  EXPECT_LE(pick.maxX(), gDirector->getVisibleSize().width);
  EXPECT_LE(fieldWidth("adPicker"), 600);
  // Either the field has its full width, or the button beside it ends 20 short of the right edge,
  // within half a unit. A field narrower than necessary fails both.
  EXPECT_TRUE(fieldWidth("adPicker") == 600 ||
              std::abs(pick.maxX() - (gDirector->getVisibleSize().width - 20)) < 0.5)
      << "it gives way only as far as it must";
  EXPECT_FLOAT_EQ(fieldWidth("inputPosition"), 76);
  EXPECT_EQ(player.textOf("adPicker/input"), "") << "no unit before one is chosen";
  pressAndRead("btnLoadAndShow", "没有选择广告位ID");
  pressAndRead("btnClear", "没有选择广告位ID");
  EXPECT_FALSE(player.sees("adFrame"));
  EXPECT_FALSE(player.sees("btnHide"));

  // A typed unit id that names a row chooses it.
  typeInto("adPicker", "20531");
  EXPECT_TRUE(player.reads("oppo原生-1号"));
  // The chosen row brings its own size, which fills the two size fields and the frame's label.
  EXPECT_EQ(player.textOf("labAdSize"), "540 x 90");
  EXPECT_EQ(player.textOf("inputWidth/input"), "540");
  EXPECT_FLOAT_EQ(fieldWidth("inputWidth"), 76);
  EXPECT_FLOAT_EQ(fieldWidth("inputHeight"), 76);
  EXPECT_EQ(player.textOf("btnNeedClose"), "[没关闭]");
  EXPECT_EQ(player.textOf("btnShowLastAd"), "[showLastAd]");
  EXPECT_TRUE(player.sees("btnHide"));
  player.snapshot("debug-ad-native");

  player.press("btnNeedClose");
  EXPECT_EQ(player.textOf("btnNeedClose"), "[有关闭]");

  // A size that is not a number keeps the frame and refuses the load.
  typeInto("inputWidth", "x", 3);
  EXPECT_EQ(player.textOf("labAdSize"), "540 x 90");
  pressAndRead("btnLoadAndShow", "展示原生广告需要选择尺寸");
  // The one character erased is the "x". The height field was not touched, so the frame becomes
  // 300 x 90.
  typeInto("inputWidth", "300", 1);
  EXPECT_EQ(player.textOf("inputWidth/input"), "300");
  EXPECT_EQ(player.textOf("labAdSize"), "300 x 90");
  typeInto("inputWidth", "", 3);
  EXPECT_EQ(player.textOf("labAdSize"), "540 x 90") << "an empty size is the row's";

  // A position that is no number is none, and a new row is chosen even when the old one can't be cleared.
  typeInto("inputPosition", "a", 1);
  // The "a" has replaced the position's single digit, so the unit and its size are fine and the
  // position alone is refused.
  pressAndRead("btnLoadAndShow", "没有设置广告位置ID");
  typeInto("adPicker", "20535", 5);
  // Choosing a unit clears the one before it, which needs a position too. The clearing fails with
  // its toast, and the new unit's name shows all the same.
  EXPECT_TRUE(player.reads("没有设置广告位置ID"));
  EXPECT_TRUE(player.reads("oppo插屏-1号"));
  // This unit is not drawn in a frame of its own size, so the frame and the buttons for closing
  // and hiding go.
  EXPECT_FALSE(player.sees("adFrame"));
  EXPECT_FALSE(player.sees("btnNeedClose"));
  EXPECT_FALSE(player.sees("btnHide"));
}

TEST_F(AdTestPages, TheGenericPageToastsTheAdvertisementEventsOfTheWholeGameWhileItIsOpen) {
  openPage("TestVivoAdLayer");
  player.snapshot("debug-ad-vivo");
  // Sent as game-wide messages and not through the page's buttons, so the page must be listening
  // to them. Code 200 reads as success, the 500 of the banner as failure.
  sendMsg(kMiddleAdLoaded, {.adType = AdType::kNative, .code = 200});
  sendMsg(kMiddleAdShowed, {.adType = AdType::kBanner, .code = 500});
  sendMsg(kMiddleAdClicked, {.adType = AdType::kInterstitial, .code = 200});
  sendMsg(kMiddleAdClosed, {.adType = AdType::kNativeExpress, .code = 200});
  sendMsg(kMiddleAdLoaded, {.adType = AdType::kAll, .code = 404});
  player.wait(0.1);
  EXPECT_TRUE(player.reads("原生广告加载成功200"));
  EXPECT_TRUE(player.reads("横幅广告展示失败500"));
  EXPECT_TRUE(player.reads("原生模板关闭成功200"));
  EXPECT_FALSE(player.reads("插屏广告")) << "a click that went well says nothing";
  // An event for all types at once has no type to name, and is not toasted.
  EXPECT_FALSE(player.reads("404"));

  player.press("btnTestClose");
  player.untilGone("TestVivoAdLayer");
  // The earlier toasts must be gone and the page closed before the next message, which should find
  // no listener.
  player.wait(5.5);
  sendMsg(kMiddleAdLoaded, {.adType = AdType::kVideo, .code = 201});
  player.wait(0.1);
  EXPECT_FALSE(player.reads("视频广告加载失败201"));
}

TEST_F(AdTestPages, OnAPhoneTheChosenUnitGoesToNativeCodeWithItsPlaceOnTheScreen) {
  startOnAndroid();
  openPage("TestGdtAdLayer");
  // The picker's "选择" stays on the screen, whatever its width.
  player.press("adPicker/btnPick");
  player.until("TestPickerLayer");
  player.press("TestPickerLayer/text:广点通-测试模板-纯图片");
  player.untilGone("TestPickerLayer");
  EXPECT_EQ(player.textOf("adPicker/input"), "7010791130452706");
  EXPECT_TRUE(player.reads("广点通-测试模板-纯图片"));
  EXPECT_EQ(player.textOf("labAdSize"), "600 x 337");
  EXPECT_EQ(player.textOf("btnNeedClose"), "[有关闭]");
  // Drops the calls made while logging in and opening the page, so exactly one load is expected
  // below.
  native.androidCalls.clear();
  player.press("btnLoadAndShow");
  const double width = gDirector->getVisibleSize().width;
  const double height = gDirector->getVisibleSize().height;
  // Sizes and places go out as fractions of the screen. On a screen 720 wide the unit's 600
  // becomes 0.833, and its left edge (720 - 600) / 2 / 720 = 0.083, which centres it.
  EXPECT_THAT(callsOf("ad_loadAndShowNativeExpress"),
              ElementsAre(ElementsAre(text("7010791130452706"), number(1), fraction(600 / width),
                                      fraction(337 / height), fraction((width - 600) / 2 / width),
                                      fraction(50 / height), flag(true), flag(true))));
  EXPECT_EQ(player.textOf("labAdUnit"), "7010791130452706");
  EXPECT_EQ(player.textOf("labAdPosition"), "1");
  player.press("btnHide");
  // Hiding names the position and leaves the unit loaded, so it can still be cleared afterwards.
  EXPECT_THAT(callsOf("ad_setNativeExpressVisible"), ElementsAre(ElementsAre(number(1), flag(false))));

  // Another unit first clears the one on the screen.
  typeInto("adPicker", "12", 2);
  // Replacing the last two characters with "12" turns the id in the field into that of the banner,
  // which is chosen as soon as the text names a row.
  EXPECT_TRUE(player.reads("广点通-测试横幅"));
  // The clearing names the old unit and its position, and goes out through the method of the old
  // unit's type.
  EXPECT_THAT(callsOf("ad_clearNativeExpress"),
              ElementsAre(ElementsAre(text("7010791130452706"), number(1))));
  EXPECT_EQ(player.textOf("labAdSize"), "500 x 100") << "a banner without a size of its own";
  EXPECT_FALSE(player.sees("btnShowLastAd"));
  player.press("btnLoadAndShow");
  // With 500 x 100 the banner's left edge is (width - 500) / 2, worked out from its own width and
  // not from the earlier unit's.
  EXPECT_THAT(callsOf("ad_loadAndShowBanner"),
              ElementsAre(ElementsAre(text("7010791130452712"), number(1), fraction(500 / width),
                                      fraction(100 / height), fraction((width - 500) / 2 / width),
                                      fraction(50 / height), flag(false))));

  // Empties the record, so that the single call counted below was made by leaving the page.
  native.androidCalls.clear();
  player.press("btnTestClose");
  player.untilGone("TestGdtAdLayer");
  EXPECT_EQ(callsOf("ad_clearAll").size(), 1U) << "leaving drops every advertisement";
}

TEST_F(AdTestPages, TheFixedPageCallsTheVideoAndSplashOfNetworkTwo) {
  startOnAndroid();
  openPage("TestNormalAdLayer");
  player.snapshot("debug-ad-fixed");
  native.androidCalls.clear();
  player.press("text:加载广告");
  player.press("text:开屏广告");
  // One press must make one call, with these arguments in this order and of these types.
  EXPECT_THAT(callsOf("ad_loadVideo"),
              ElementsAre(ElementsAre(number(1), number(2), number(2), text("945123701"))));
  EXPECT_THAT(callsOf("ad_loadAndShowSplash"), ElementsAre(ElementsAre(number(2), text("887654302"))));
  player.press("btnTestClose");
  player.untilGone("TestNormalAdLayer");
  EXPECT_EQ(callsOf("ad_clearAll").size(), 1U);
}

}  // namespace
}  // namespace sg
