/*
 * Tests how advertisements are framed, placed and cleared, from two sides. AdFrames opens a debug
 * page in a debug build and plays the network's part by sending kMiddleAd messages, then watches
 * the frame and gathers the kMiddleAdClear messages that come out. AdSlots logs in on Android,
 * where the game hands the drawing over, and examines the recorded native calls and their
 * arguments. Most steps depend on time, so the tests wait to just before and just after a limit to
 * pin it down.
 */
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/utils/AppBase.h"
#include "app/utils/MsgManager.h"
#include "app/utils/bridge/AdRequests.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/GuideRootLayer.h"
#include "app/views/SceneRootLayer.h"
#include "app/views/advertisement/ADAlertLayer.h"
#include "app/views/advertisement/ADNormalLayer.h"
#include "app/views/advertisement/ADTestNode.h"
#include "app/views/advertisement/AdPopups.h"
#include "app/views/test/TestPages.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

using namespace testing;

// The defaults describe a native advertisement with code 200. The tests pass 201 for a showing
// that ends an interstitial's frame instead of keeping it.
AdEventMsg eventOf(PositionId position, int code = 200, AdType kind = AdType::kNative) {
  return {.adType = kind, .code = code, .positionId = static_cast<int>(position)};
}

/// The frames that the game draws around a network's advertisements, opened from the debug panel's page.
class AdFrames : public Journey {
 protected:
  void openPage() {
    // Chosen before the game starts, like the other build options.
    player.isRelease = false;
    player.startPlaying(asVeteran());
    alerts().pushAlertLayer(
        createTestPage({.name = "广告框架", .viewName = "app.views.test.layers.public.TestAdFrameLayer"}));
    player.until("TestAdFrameLayer");
    // The bus is the running game's.
    listener.emplace();
    // Every clear is noted by its position, or as 0 if it names none, so the tests can check which
    // ones came and how many.
    listener->regMsg(kMiddleAdClear,
                     [this](const AdClear& clear) { clears.push_back(clear.positionId.value_or(0)); });
  }

  static AlertRootLayer& alerts() { return *app->getController()->getAlertRootLayer(); }
  // Looked up afresh on each call and null when no such popup is open, so the tests also use it to
  // ask whether the frame is still there.
  static ADAlertLayer* frame() {
    return dynamic_cast<ADAlertLayer*>(alerts().getAlertLayerWithId(AlertId::kAdAlertLayer));
  }
  // Also false when there is no frame at all. A test that expects false therefore has to make sure
  // of the frame separately.
  static bool isBackgroundShown() { return frame() && frame()->getBackground()->isVisible(); }

  std::optional<MsgListener> listener;
  std::vector<int> clears;
};

TEST_F(AdFrames, TheNativeFrameWaitsForItsAdvertisementAndAsksBeforeAnEarlyCloseOfAPayingOne) {
  openPage();
  player.press("btnNative");
  ASSERT_NE(frame(), nullptr);
  // The frame exists but stays unseen until the advertisement of its own position reports that it
  // is showing.
  EXPECT_FALSE(isBackgroundShown());
  sendMsg(kMiddleAdShowed, eventOf(kAdPosFreeGuns));
  EXPECT_FALSE(isBackgroundShown()) << "another position's advertisement";
  sendMsg(kMiddleAdShowed, eventOf(kAdPosOffline));
  EXPECT_TRUE(isBackgroundShown());
  player.wait(0.5);
  EXPECT_TRUE(player.reads("看完广告再领"));
  EXPECT_THAT(app->getController()->getPlistArr(), Contains(EndsWith("/texture/package_public.plist")))
      << "the frame's own sheet, with its title";
  player.snapshot("ad-frame-native");

  // This advertisement pays a reward, so closing it early first brings a warning, and the frame
  // stays behind it.
  player.press("ADAlertLayer/btnAdClose");
  EXPECT_TRUE(player.reads("看完视频才能领取奖励，"));
  player.snapshot("ad-frame-native-warning");
  player.press("NormalAlertLayer/btnClose");
  player.untilGone("NormalAlertLayer");
  EXPECT_NE(frame(), nullptr) << "a second thought keeps the frame";

  player.press("ADAlertLayer/btnAdClose");
  // The right button confirms the early close: the frame goes and its position is cleared once.
  player.press("NormalAlertLayer/btnRight");
  player.untilGone("ADAlertLayer");
  EXPECT_THAT(clears, ElementsAre(static_cast<int>(kAdPosOffline)));
  // A cooldown would start only after a success, so it must still be 0 here.
  EXPECT_EQ(gMgr->getAdManager().positions().getPositionCdTime(kAdPosOffline), 0)
      << "an advertisement given up is no success";
}

TEST_F(AdFrames, EachFrameClosesOnItsAdvertisementsOwnEndOrFailureAndShowsAfterTwoSecondsAtTheLatest) {
  openPage();
  EXPECT_EQ(alerts().ads().showADAlertLayer({.positionId = kAdPosRelieve}), nullptr)
      << "a position without a frame";

  const struct {
    const char* button;
    // The message that should close the frame. The interstitial gets a showing with code 201, and
    // the other two get a click with code 200.
    AdEventMsg ends;
  } cases[] = {{"btnInterstitial", eventOf(kAdPosDiamondStore1, 201)},
               {"btnBanner", eventOf(kAdPosDiamondStore1, 200)},
               {"btnWhole", eventOf(kAdPosDiamondStore1, 200)}};
  for (const auto& [button, ends] : cases) {
    player.press(button);
    // The press itself takes a moment after the popup has opened.
    player.wait(ADAlertLayer::kLongestWait - 0.8);
    EXPECT_FALSE(isBackgroundShown()) << button;
    player.wait(1);
    EXPECT_TRUE(isBackgroundShown()) << button;
    player.snapshot(std::string("ad-frame-") + button);
    // The code picks the event: 200 is sent as a click and 201 as a showing.
    sendMsg(ends.code == 200 ? kMiddleAdClicked : kMiddleAdShowed, ends);
    player.untilGone("ADAlertLayer");
  }

  // Its own close button is a success, which cools the position down.
  player.press("btnInterstitial");
  // The interstitial closes at once without a warning, unlike the paying one in the test above.
  player.press("ADAlertLayer/btnAdClose");
  player.untilGone("ADAlertLayer");
  EXPECT_GT(gMgr->getAdManager().positions().getPositionCdTime(kAdPosDiamondStore1), 0);
  EXPECT_THAT(clears, Each(static_cast<int>(kAdPosDiamondStore1)));
  // Three frames from the loop and the one closed by its button make four clears, so none was sent
  // twice.
  EXPECT_THAT(clears, SizeIs(4));
}

TEST_F(AdFrames, AVideoFrameShowsAtOnceAndItsButtonPlaysThePositionsVideoToTheEnd) {
  openPage();
  player.press("btnVideo");
  // No message has been sent yet: a video frame doesn't wait for an advertisement before it
  // appears.
  EXPECT_TRUE(isBackgroundShown());
  EXPECT_TRUE(player.reads("免费枪支"));
  player.snapshot("ad-frame-video");
  // The same code 201 closed the interstitial's frame, but here the frame must stay, since its
  // button can still play the video.
  sendMsg(kMiddleAdShowed, eventOf(kAdPosFreeGuns, 201, AdType::kVideo));
  EXPECT_NE(frame(), nullptr) << "a video's frame waits for the video";

  player.press("ADAlertLayer/btnVideo");
  player.watchVideo();
  // Watching to the end closes the frame without a press on its close button.
  player.untilGone("ADAlertLayer");

  // The whole-screen background leaves its panel as it is and offers no video of its own.
  ASSERT_NE(alerts().ads().showADAlertLayer({.positionId = kAdPosFreeGuns, .uiId = 4}), nullptr);
  player.step();
  EXPECT_TRUE(isBackgroundShown());
  EXPECT_TRUE(player.sees("ADAlertLayer/panel_ad"));
  // This background has the panel but not the button, so it can only be closed.
  EXPECT_FALSE(player.sees("ADAlertLayer/btnVideo"));
  player.press("ADAlertLayer/btnAdClose");
  player.untilGone("ADAlertLayer");
}

TEST_F(AdFrames, TheSimulatedBannerReportsLikeANetworkAndGoesWhenItsPositionIsCleared) {
  openPage();
  std::vector<std::string> events;
  for (const auto& event :
       {kMiddleAdShowed, kMiddleAdClicked, kMiddleAdClosed, kMiddleAdPlayEnd, kMiddleAdRewarded}) {
    // The name is copied into the lambda, because the lambda is called long after the loop has
    // ended.
    listener->regMsg(event, [&events, name = std::string(event.name)](const AdEventMsg& message) {
      // Other positions are left out. What is kept is the event's name with its message behind it,
      // as in "e_middle_ad_showed ## ## ##14".
      if (message.positionId == 14) events.push_back(name + message.msg);
    });
  }
  player.press("btnSlot");
  player.wait(0.5);
  EXPECT_TRUE(player.reads("展位14 我是广告"));
  player.snapshot("ad-frame-slot");
  const auto centreOf = [](const char* name) {
    const Node* node = screen::find(name);
    // A missing node gives a point off the screen, so the comparison fails with readable values
    // instead of using a null pointer.
    return node ? node->convertToWorldSpace(node->getContentSize().center()) : Vec2{-1, -1};
  };
  const Size screen = gDirector->getVisibleSize();
  // The y axis points up, so this is the top right corner, 50 in from both edges.
  EXPECT_EQ(centreOf("adTestNode/btnAdClose"), (Vec2{screen.width - 50, screen.height - 50}));
  EXPECT_EQ(centreOf("adTestNode/pnlAd"), screen.center());
  player.press("adTestNode/pnlAd");
  // Hiding and showing is checked before the close, and neither may add an event to the list
  // below.
  gAppMiddleMgr->ad_setBannerVisible(14, false);
  EXPECT_FALSE(player.sees("adTestNode/pnlAd"));
  gAppMiddleMgr->ad_setBannerVisible(14, true);
  player.press("adTestNode/btnAdClose");
  EXPECT_FALSE(player.sees("adTestNode"));
  // A banner closed by hand reports neither an end of play nor a reward, though both are listened
  // for.
  EXPECT_THAT(events, ElementsAre("e_middle_ad_showed ## ## ##14", "e_middle_ad_clicked ## ## ##14",
                                  "e_middle_ad_closed ## ## ##14"));

  const struct {
    AdType kind;
    AdClear clear;
    // Every node stands at position 14. A clear for all kinds removes it, and so does one that
    // names its position even with another kind. A banner also goes when a clear of its own kind
    // names position 5, but a native one stays then. A clear of the same kind without a position
    // removes the video.
    bool goes;
  } clears[] = {{AdType::kBanner, {.adType = AdType::kAll}, true},
                {AdType::kBanner, {.adType = AdType::kNative, .positionId = 14}, true},
                {AdType::kBanner, {.adType = AdType::kBanner, .positionId = 5}, true},
                {AdType::kNative, {.adType = AdType::kNative, .positionId = 5}, false},
                {AdType::kVideo, {.adType = AdType::kVideo}, true}};
  for (const auto& [kind, clear, goes] : clears) {
    auto* node = app->getController()->getSceneRootLayer()->add<ADTestNode>(kAdPosRelieve, kind);
    node->setName("clearedNode");
    player.step();
    sendMsg(kMiddleAdClear, clear);
    // The check comes a step after the message, so that the node has had time to leave.
    player.step();
    EXPECT_EQ(player.sees("clearedNode"), !goes) << static_cast<int>(kind);
    // The survivor is removed by hand, or the next pass would find it under the same name.
    if (!goes) node->removeFromParent();
    player.step();
  }

  // The listeners are still registered, so the events of the banner must go before the video is
  // watched.
  events.clear();
  app->getController()->getSceneRootLayer()->add<ADTestNode>(kAdPosRelieve, AdType::kVideo);
  // The video runs out by itself after kSeconds and reports an end of play, not a close.
  player.wait(ADTestNode::kSeconds + 0.5);
  EXPECT_THAT(events, ElementsAre("e_middle_ad_showed ## ## ##14", "e_middle_ad_play_end ## ## ##14"));
}

TEST_F(AdFrames, TheBannerBackgroundPlacesItsRectangleByPosition) {
  openPage();
  const Size screen = gDirector->getVisibleSize();
  const float midX = screen.width / 2;
  const float midY = screen.height / 2;
  const struct {
    int position;
    // The lower left corner. With a width of 540, midX - 270 centres the rectangle; screen.height
    // - 90 sets its height of 90 against the top edge, 0 sets it on the bottom, and midY - 45
    // centres it. Position 9 alone is narrower and starts at the left edge.
    Vec2 corner;
    Size size;
  } cases[] = {
      {5, {midX - 270, screen.height - 90}, {540, 90}}, {6, {midX - 270, screen.height - 90}, {540, 90}},
      {9, {0, screen.height - 86}, {520, 86}},          {10, {midX - 270, midY - 252}, {540, 90}},
      {12, {midX - 270, midY - 236}, {540, 90}},        {14, {midX - 270, 0}, {540, 90}},
      {4, {midX - 270, midY - 45}, {540, 90}}};
  for (const auto& [position, corner, size] : cases) {
    // The background is made alone, without a frame or a page around it, since only its panel's
    // numbers are wanted.
    const AdPanelInfo panel = create<ADUiBg3Layer>(PositionId{position}, AdFrameInfo{})->getAdPanelInfo();
    EXPECT_EQ(panel.adPos, corner) << position;
    EXPECT_EQ(panel.adSize, size) << position;
    EXPECT_EQ(panel.adStyle, 1);
  }
}

/// On a phone, where the network does the drawing.
class AdSlots : public Journey {
 protected:
  void SetUp() override {
    logInOnAndroid(asVeteran());
    player.dismissPopups();
    // Login and the first popups may have made calls of their own. They are dropped so that the
    // counts in the tests start at zero.
    native.androidCalls.clear();
  }

  // Gives the arguments of each call to one method, oldest first, so size() counts the calls and
  // back() is the latest.
  std::vector<std::vector<NativeValue>> callsOf(std::string_view method) const {
    std::vector<std::vector<NativeValue>> calls;
    for (const AndroidCall& call : native.androidCalls) {
      if (call.method == method) calls.push_back(call.arguments);
    }
    return calls;
  }
  static Node& scene() { return *app->getController()->getSceneRootLayer(); }
  static AlertRootLayer& alerts() { return *app->getController()->getAlertRootLayer(); }
};

TEST_F(AdSlots, ADiamondSlotRefreshesItsNativeAdvertisementAndGivesWayToPopups) {
  auto* slot = scene().add<ADNormalLayer>(
      ADNormalParams{.positionId = kAdPosDiamondStore1, .adType = AdType::kNative});
  player.step();
  EXPECT_EQ(slot->getContentSize(), (Size{540, 90}));
  ASSERT_THAT(callsOf("ad_loadAndShowNative"), SizeIs(1));
  const std::vector<NativeValue> first = callsOf("ad_loadAndShowNative").at(0);
  // The position goes out as a 64-bit integer, and the comparison needs the same type as well as
  // the same number.
  EXPECT_EQ(first.at(1), NativeValue(int64_t{5}));
  // The width is passed as a share of 720, so 540 becomes 0.75. It is a floating-point number,
  // hence the small tolerance.
  EXPECT_THAT(first.at(2), VariantWith<double>(DoubleNear(540.0 / 720, 1e-6)));
  player.wait(ADNormalLayer::kRefreshInterval + 0.5);
  // One call came when the slot was added and one after the interval.
  EXPECT_THAT(callsOf("ad_loadAndShowNative"), SizeIs(2));

  alerts().showExit();
  player.step();
  // Hiding happens within a step, with no delay, so the advertisement is out of the popup's way at
  // once.
  EXPECT_THAT(callsOf("ad_setNativeVisible"),
              ElementsAre(ElementsAre(NativeValue(int64_t{5}), NativeValue(false))));
  alerts().popAllAlertLayer();
  player.wait(ADNormalLayer::kShowDelay / 2);
  EXPECT_THAT(callsOf("ad_setNativeVisible"), SizeIs(1)) << "showing waits half a second";
  // Together the two waits make one and a half times the delay, so the second call must have come
  // by now.
  player.wait(ADNormalLayer::kShowDelay);
  EXPECT_THAT(callsOf("ad_setNativeVisible"), SizeIs(2));
  EXPECT_EQ(callsOf("ad_setNativeVisible").back().at(1), NativeValue(true));

  // A popup that comes and goes within the delay leaves the advertisement hidden.
  alerts().showExit();
  player.step();
  alerts().popAllAlertLayer();
  player.step();
  alerts().showExit();
  player.wait(1);
  // Only the latest call is read, because what counts is the state in which the advertisement is
  // left.
  EXPECT_EQ(callsOf("ad_setNativeVisible").back().at(1), NativeValue(false));

  slot->removeFromParent();
  player.wait(ADNormalLayer::kRefreshInterval);
  EXPECT_THAT(callsOf("ad_loadAndShowNative"), SizeIs(2)) << "a slot that has left asks no more";
}

TEST_F(AdSlots, TheTaskSlotStaysOverPopupsAndABannerSlotNeverRefreshes) {
  // The popup is opened first, so both slots start their life under it.
  alerts().showExit();
  player.step();
  scene().add<ADNormalLayer>(ADNormalParams{.positionId = kAdPosTaskAward, .adType = AdType::kBanner});
  scene().add<ADNormalLayer>(ADNormalParams{.positionId = kAdPosRelieve, .adType = AdType::kBanner});
  player.wait(ADNormalLayer::kRefreshInterval + 1);
  // One call for each of the two slots, although the wait is longer than the interval after which
  // a native slot asks again.
  EXPECT_THAT(callsOf("ad_loadAndShowBanner"), SizeIs(2));
  EXPECT_THAT(callsOf("ad_setBannerVisible"),
              ElementsAre(ElementsAre(NativeValue(int64_t{14}), NativeValue(false))))
      << "only the relief slot starts hidden under the open popup";
}

TEST_F(AdSlots, AFramedNativeAdvertisementIsDrawnInItsBackgroundsPanel) {
  player.wait(1);
  ASSERT_NE(alerts().ads().showADAlertLayer({.positionId = kAdPosOffline, .uiId = 1}), nullptr);
  player.step();
  const auto calls = callsOf("ad_loadAndShowNative");
  // The frame asks for its advertisement exactly once.
  ASSERT_THAT(calls, SizeIs(1));
  EXPECT_EQ(calls.at(0).at(0), NativeValue(std::string("native_offline")));
  // The panel of this background is 540 wide too, which gives 0.75 again.
  EXPECT_THAT(calls.at(0).at(2), VariantWith<double>(DoubleNear(540.0 / 720, 1e-6)));
  // Counted from the end of the list: the last argument but one is false for a framed
  // advertisement.
  EXPECT_EQ(calls.at(0).at(calls.at(0).size() - 2), NativeValue(false))
      << "the frame has its own close button";
}

}  // namespace
}  // namespace sg
