/*
 * Exercises what is laid over a scene: toasts, loading overlays, the block layer, guide overlays
 * and the marquee strip. The tests act through the root layers and the managers of gMgr, move time
 * on with the player, and then read the texts and boxes on the screen. The stage beneath counts
 * the touches that reach it in touchesOnStage, which tells whether an overlay blocks them or lets
 * them through.
 */
#include <algorithm>
#include <set>
#include <string>

#include "app/models/ManagerRegistry.h"
#include "app/models/marquee/MarqueeManager.h"
#include "app/models/toast/ToastManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/GuideRootLayer.h"
#include "app/views/LoadingRootLayer.h"
#include "app/views/ToastRootLayer.h"
#include "app/views/guide/MainGuideLayer.h"
#include "app/views/public/MarqueeBox.h"
#include "engine/scene/Director.h"
#include "support/BlankStage.h"

namespace sg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Overlays = BlankStage;

// The index follows the order in which the toasts are found, the newest last; at() throws if there
// are fewer.
Rect toastBox(size_t index) {
  return screen::findAll("ToastNode").at(index)->getWorldBoundingBox();
}

TEST(Placeholders, AreFilledOnceAndUnknownOnesStay) {
  // The value put in for a is itself "#b#" and is not filled again, whereas the #b# of the text
  // becomes 2. The unknown #c# and the lone # of the colour stay as they are.
  EXPECT_EQ(convertFormatTxt("#a##b# #c# <div fontcolor=#ff0000>#a#", {{"a", "#b#"}, {"b", "2"}}),
            "#b#2 #c# <div fontcolor=#ff0000>#b#");
  EXPECT_EQ(replaceStr("得到#n#个", {{"n", "3"}}), "得到3个");

  // The capture has to begin before the call, as the missing text is reported on the standard
  // output as well as returned as nullopt.
  testing::internal::CaptureStdout();
  EXPECT_EQ(replaceStr(std::nullopt, {{"n", "3"}}), std::nullopt);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR not found alert config\n");
}

TEST_F(Overlays, ToastsStackUpFromTheCentreLineLetTouchesThroughAndGo) {
  toastRoot().addToast("钻石不足", 1);
  player.wait(0.1);
  toastRoot().addToastByConfigId(ToastId::kReceiveFreeEggs, {{"count", "5"}});
  toastRoot().addToast("当前未连接网络或网络异常，可先去单机挑战一下哦");
  player.wait(0.5);
  player.snapshot("toasts");
  EXPECT_TRUE(player.reads("获得了5把免费枪械"));
  // The newest toast, index 2, stands with its lower edge on the centre line at 640, and the one
  // before it rests on its top.
  EXPECT_NEAR(toastBox(2).y, 640, 0.01);
  EXPECT_NEAR(toastBox(2).width, 720, 0.01);
  EXPECT_NEAR(toastBox(1).y, toastBox(2).maxY(), 0.01);
  // This point lies on the newest toast, just above the line, yet the touch is counted by the
  // stage.
  player.tap("360,660");
  EXPECT_EQ(touchesOnStage, 1);

  // The first toast, asked to last 1 second, is now 1.6 seconds old and gone, while the two later
  // ones remain.
  player.wait(1);
  EXPECT_EQ(player.texts().size(), 2);
  player.wait(2);
  EXPECT_THAT(player.texts(), IsEmpty());
  toastRoot().addToast("再来");
  player.wait(0.5);
  // Once the stack is empty, the next toast starts from the centre line again.
  EXPECT_NEAR(toastBox(0).y, 640, 0.01);
}

// A fill changes the text that later calls without parameters return, but not the text it was made
// from. So the count 2 can still be filled in after the count 5.
TEST_F(Overlays, AToastTextAskedForWithoutParametersIsWhatItsLastFillLeft) {
  ToastManager& toasts = gMgr->getToastManager();
  const std::string stored = toasts.getToastData(ToastId::kReceiveFreeEggs)->content;
  EXPECT_NE(stored.find("#count#"), std::string::npos);
  EXPECT_EQ(toasts.getToastData(ToastId::kReceiveFreeEggs, {{"count", "5"}})->content, "获得了5把免费枪械！");
  EXPECT_EQ(toasts.getToastData(ToastId::kReceiveFreeEggs)->content, "获得了5把免费枪械！");
  EXPECT_EQ(toasts.getToastData(ToastId::kReceiveFreeEggs, {{"count", "2"}})->content, "获得了2把免费枪械！")
      << "a fill starts again from the stored text";
}

TEST_F(Overlays, TheToastTableIsReadWithItsLastFillsAndReplacedWhole) {
  ToastManager& toasts = gMgr->getToastManager();
  toasts.getToastData(ToastId::kReceiveFreeEggs, {{"count", "5"}});
  const ToastRow& filled = toasts.getToastDataDict().at(ToastId::kReceiveFreeEggs);
  EXPECT_EQ(filled.data.content, "获得了5把免费枪械！");
  EXPECT_NE(filled.tmpContent.find("#count#"), std::string::npos);

  // The new table has a single row, so the toast for kReceiveFreeEggs below finds no text and
  // shows nothing, and only the filled kAwardGot appears.
  toasts.setToastDataDict({{ToastId::kAwardGot, {"第#day#天已领", {"第#day#天已领", 1}}}});
  EXPECT_THAT(toasts.getToastDataDict(), SizeIs(1));
  toastRoot().addToastByConfigId(ToastId::kReceiveFreeEggs, {{"count", "5"}});
  toastRoot().addToastByConfigId(ToastId::kAwardGot, {{"day", "3"}});
  EXPECT_THAT(player.texts(), ElementsAre("第3天已领"));
  player.wait(1.5);
  EXPECT_THAT(player.texts(), IsEmpty());
}

TEST_F(Overlays, EveryToastIdHasAText) {
  // Ids that have no text in the table. The loop wants every other id from 1 to kChangeNameFail to
  // have one, so a new id without a text fails here.
  const std::set<int> unnamed{24, 32, 37, 38, 48, 49};
  for (int id = 1; id <= static_cast<int>(ToastId::kChangeNameFail); ++id) {
    EXPECT_EQ(gMgr->getToastManager().getToastData(ToastId{id}).has_value(), !unnamed.contains(id)) << id;
  }
}

TEST_F(Overlays, ALoadingOverlayBlocksOnlyWhenAskedAndBeforeItShows) {
  loadingRoot().showLoading({.text = "正在验证数据...", .delayShowTime = 0.5, .needBlock = true});
  // The overlay waits half a second before it shows, but it must already hold back touches in that
  // time.
  player.tap("10,10");
  EXPECT_THAT(player.texts(), IsEmpty());
  EXPECT_EQ(touchesOnStage, 0);
  player.wait(0.6);
  player.snapshot("loading");

  // Takes the place of the first overlay: its text shows without delay, and without needBlock the
  // touch goes through to the stage.
  loadingRoot().showLoading({.text = "正在连接服务器..."});
  player.tap("360,640");
  EXPECT_THAT(player.texts(), ElementsAre("正在连接服务器..."));
  EXPECT_EQ(touchesOnStage, 1);
}

TEST_F(Overlays, ALoadingOverlaysSpinnerStandsOnItsPlaceWithTheHintJustBelow) {
  loadingRoot().showLoading({.text = "正在登录..."});
  ASSERT_NE(screen::find("imgSpinner"), nullptr);
  // A position is relative to the node's parent, so the parent has to convert it before two nodes
  // can be compared.
  const auto centreOf = [](std::string_view name) {
    const Node* node = screen::find(name);
    return node->getParent()->convertToWorldSpace(node->getPosition());
  };
  const Vec2 spinner = centreOf("imgSpinner");
  const float spinnerHeight = screen::find("imgSpinner")->getContentSize().height;
  const Vec2 middle = gDirector->getVisibleSize().center();
  EXPECT_NEAR(spinner.x, middle.x, 0.5);
  EXPECT_NEAR(spinner.y, middle.y, 0.5);
  EXPECT_NEAR(centreOf("labHint").x, middle.x, 0.5);
  EXPECT_NEAR(centreOf("labHint").y, spinner.y - spinnerHeight / 2 - 14, 0.5);
  player.wait(0.5);
  player.snapshot("loading-hint");
}

TEST_F(Overlays, ALoadingOverlayTakesTheBackKeyBeforeAnyPopup) {
  alertRoot().showExit();
  // This overlay uses up the back key without closing. The next one closes at it, and in both
  // cases the exit popup beneath stays open.
  loadingRoot().showNetworkLoading("请稍候");
  player.back();
  EXPECT_TRUE(player.reads("请稍候"));
  loadingRoot().showLoading({.enableBackKeyToClose = true});
  player.back();
  EXPECT_EQ(loadingRoot().getLoadingLayer(), nullptr);
  EXPECT_EQ(controller().getAlertCount(), 1);
}

TEST_F(Overlays, ALoginOverlayTimesOutIntoTheNetworkErrorUnlessHidden) {
  loadingRoot().showLoginAgain();
  player.wait(14);
  // Hiding must cancel the first countdown, otherwise it would end during the second wait of 14
  // seconds.
  loadingRoot().hideLoading();
  loadingRoot().showLoginAgain();
  // Changing the text keeps the countdown of the login overlay running: no error 14 seconds after
  // it began, but one after 16.
  loadingRoot().showLoading({.text = "还在登录"});
  player.wait(14);
  EXPECT_EQ(controller().getAlertCount(), 0);
  player.wait(2);
  EXPECT_NE(alertRoot().getAlertLayerWithId(AlertId::kNetworkError), nullptr);
  EXPECT_EQ(loadingRoot().getLoadingLayer(), nullptr);
}

TEST_F(Overlays, ABlockLayerTellsAHoldFromAPressAndBlocksAtNoOpacity) {
  struct Recorder final : BlockLayerDelegate {
    void blockLayerDidClicked(BlockLayer&) override { reports += "click "; }
    void blockLayerDidLongClicked(BlockLayer&) override { reports += "hold "; }
    void blockLayerTouchEnd(BlockLayer&) override { reports += "end "; }
    std::string reports;
  } target;
  auto* block = stage().add<BlockLayer>(Color::rgb(0, 0), &target);
  block->setIsCanLongClick(true);
  // Half a second is still a click, 0.7 seconds a hold. A hold reports its start and its end, but
  // no click.
  for (const double seconds : {0.5, 0.7}) {
    gInput->touchBegan({10, 10});
    player.wait(seconds);
    gInput->touchEnded({10, 10});
  }
  EXPECT_EQ(target.reports, "click hold end ");
  EXPECT_EQ(touchesOnStage, 0);
}

TEST_F(Overlays, AGuideOverlayCountsAtOnceAndShowsAMomentLater) {
  GuideRootLayer& guide = *controller().getGuideRootLayer();
  // The test's own pointer keeps the node alive, so its parent can still be asked for after the
  // guide has dropped it.
  const NodePtr overlay = create();
  guide.showGuideLayer(11, overlay);
  EXPECT_EQ(guide.getGuideLayer(), overlay.get());
  // Under the tutorial's pages, which stand at 100.
  EXPECT_EQ(overlay->getLocalZOrder(), 10);
  EXPECT_FALSE(overlay->isVisible());
  player.wait(0.3);
  EXPECT_TRUE(overlay->isVisible());

  // The network error clears the guide as well.
  alertRoot().showNetworkError("test");
  EXPECT_EQ(guide.getGuideLayer(), nullptr);
  EXPECT_EQ(overlay->getParent(), nullptr);
}

TEST_F(Overlays, ANewGuideOverlayTakesTheOldOnesPlaceSoThatNoHiddenOneHoldsTheScreen) {
  GuideRootLayer& guide = *controller().getGuideRootLayer();
  const auto target = [](Vec2 place) {
    auto* node = stage().add<Node>();
    node->setContentSize({100, 100});
    node->setPosition(place);
    return node;
  };
  guide.executeHomeGuide(11, {.node = target({0, 0})});
  Node* first = guide.getGuideLayer();
  ASSERT_NE(first, nullptr);
  // Short enough that the first overlay is replaced before it becomes visible.
  player.wait(0.1);
  guide.executeHomeGuide(12, {.node = target({300, 300})});
  EXPECT_NE(guide.getGuideLayer(), first);
  EXPECT_EQ(
      std::ranges::count_if(guide.getChildren(),
                            [](const NodePtr& child) { return dynamic_cast<MainGuideLayer*>(child.get()); }),
      1);

  // The first overlay never showed; it must not swallow the touches that the second one lets through.
  player.wait(1.5);
  gInput->touchBegan({350, 350});
  gInput->touchEnded({350, 350});
  EXPECT_EQ(touchesOnStage, 1);
}

TEST_F(Overlays, TheMarqueeScrollsAnnouncementsFirstAndShowsNamesLiterally) {
  MarqueeManager& lines = gMgr->getMarqueeManager();
  // Fields are parted by bars: name, level, amount. A fourth is ignored, and "short|1" has too few
  // and is dropped. The markup in the first name must come out as plain characters.
  lines.addInfo({"<img src=x />&lt;|12|0.3|extra", "short|1", "小明|8|5"});
  lines.addSysInfo({"甲", "乙"});
  auto* strip = stage().add<MarqueeBox>(MarqueeOptions{.speed = 10});
  strip->setPosition(120, 1080);
  strip->showMessage();
  // The first run joins the two system lines and the first name into one text; the line for 小明
  // follows only in a later run.
  player.wait(1.5);
  player.snapshot("marquee");
  EXPECT_EQ(player.textOf("MarqueeBox"),
            "甲　　　　　乙　　　　　恭喜<img src=x />&lt;升级到12级，兑换了0.3元红包");
  // The whole height of the text stays inside the strip, which clips it.
  const Rect box = screen::find("MarqueeBox")->getWorldBoundingBox();
  const Rect text = screen::find("MarqueeBox/RichLabel")->getWorldBoundingBox();
  EXPECT_GE(text.y, box.y);
  EXPECT_LE(text.maxY(), box.maxY());

  EXPECT_TRUE(player.waitFor([&] { return !strip->isShowing(); }));
  player.until("text:恭喜小明升级到8级", 21);
  EXPECT_EQ(lines.getMessageCount(), 0);
}

TEST_F(Overlays, AMarqueeRequestThatNeverLeftIsNotPending) {
  // No request goes out here, so the flag must not stay set, as nothing would come to clear it.
  EXPECT_FALSE(gMgr->getMarqueeManager().requestMarqueeInfo());
  EXPECT_FALSE(gMgr->getMarqueeManager().isRequestPending());
}

}  // namespace
}  // namespace sg
