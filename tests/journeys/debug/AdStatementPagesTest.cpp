/*
 * Opens two debug pages over a running debug game and compares their labels with the positions
 * table, the ad manager and the server's counts. One page lists the configured limits; the other
 * counts watched videos in its rows and has a panel of days that slides. The tests push a page,
 * press a row's button, let the video play and read the same labels again.
 */
#include <string>

#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/uikit/GridViewLayer.h"
#include "app/utils/AppBase.h"
#include "app/utils/XKTime.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/test/TestPages.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ScrollView.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

/// The pages that tell of the positions table and of the player's advertisements.
class AdStatementPages : public Journey {
 protected:
  // The release flag has to be cleared before the game starts. The page is then pushed by its
  // module name, whose last part is also the name to wait for.
  void openPage(const std::string& className, Veteran veteran = {}) {
    player.isRelease = false;
    player.startPlaying(asVeteran(veteran));
    app->getController()->getAlertRootLayer()->pushAlertLayer(
        createTestPage({.name = "广告信息", .viewName = "app.views.test.layers." + className}));
    player.until(className);
    player.wait(0.5);
  }

  // Rows are named by position id and not by their place in the list, so cell(9, ...) reads a
  // label of "row_9".
  std::string cell(int position, const std::string& name) const {
    return player.textOf("row_" + std::to_string(position) + "/" + name);
  }
};

TEST_F(AdStatementPages, TheSlotPageListsEachPositionAsTheTableConfiguresIt) {
  openPage("TestAdIdLayer");
  EXPECT_TRUE(player.reads("广告位信息"));
  // The desktop channel plays our own advertisements, and none has cooled the network down yet.
  EXPECT_EQ(player.textOf("labSdk"), "广告网络 = 9, 视频广告位 = own_video, 自家广告 4 条");
  EXPECT_EQ(player.textOf("labSdkReady"), "有数据");
  const Node* list = screen::find("listPositions");
  ASSERT_NE(list, nullptr);
  // At this height nine rows fit in the list, 9 x 60 = 540.
  EXPECT_EQ(list->getContentSize().height, 540) << "rows 60 apart in a list of 540";

  // Limits that are set, and limits that are absent.
  EXPECT_EQ(player.textOf("row_4"), "位置 = 4 离线收益等级不限每日 = 5无冷却免看 = 20钻");
  EXPECT_EQ(player.textOf("row_1"), "位置 = 1 商店免费枪等级 = 8每日 = 10冷却 = 3分不可免看");
  EXPECT_EQ(player.textOf("row_2"), "位置 = 2 超级进化等级 = 7每日不限无冷却不可免看");
  player.snapshot("debug-ad-slots");
}

TEST_F(AdStatementPages, AWatchedVideoCountsInItsRowAndTheExposureTimeIsKept) {
  // Below the level of the shop's free gun, which stays closed.
  openPage("TestAdLayer", {.guns = {7}});
  EXPECT_EQ(player.textOf("labLastExposure"), "上次曝光时间：nil");
  EXPECT_EQ(player.textOf("labSeenToday"), "今日已看广告：0");
  EXPECT_EQ(cell(9, "labLimit"), "10");
  EXPECT_EQ(cell(9, "labCompleted"), "0");
  EXPECT_EQ(cell(9, "labLeft"), "10");
  EXPECT_EQ(cell(9, "labCoolEnd"), "无");
  // The best gun here is of level 7 and position 1 asks for 8, so the row says closed instead of
  // giving a number.
  EXPECT_EQ(cell(1, "labLeft"), "未开放");
  EXPECT_EQ(cell(3, "labLimit"), "不限");
  EXPECT_EQ(cell(3, "labLeft"), "不限");

  player.press("row_9/btnShowAd");
  player.watchVideo();
  player.until("TestAdLayer");
  EXPECT_EQ(cell(9, "labCompleted"), "1");
  EXPECT_EQ(cell(9, "labLeft"), "9");
  // The end of the cooling down is taken from the manager and formatted as the page does it, so
  // the check doesn't depend on when the video ended.
  const int64_t coolEnd = gMgr->getAdManager().positions().getPositionCdTime(kAdPosFreeGuns);
  EXPECT_EQ(cell(9, "labCoolEnd"), XKTime::GetTimeString("%H:%M:%S", coolEnd))
      << "two minutes of cooling down";
  EXPECT_EQ(player.textOf("labSeenToday"), "今日已看广告：1");
  // The total is the server's, so it needs a moment longer than the counts kept on the device.
  player.wait(1.5);
  EXPECT_EQ(player.textOf("labAdTotal"), "累计看完广告：1") << "as the server counts it";
  const std::string today = XKTime::GetTimeString("%Y-%m-%d", XKTime::GetCurrentTime());
  // Checks just the start of the label, up to the date, since the time of day is not known here.
  EXPECT_EQ(player.textOf("labLastExposure").rfind("上次曝光时间：" + today, 0), 0U)
      << player.textOf("labLastExposure");
  player.snapshot("debug-ad-counts");

  // Cooling down: no video.
  player.press("row_9/btnShowAd");
  EXPECT_TRUE(player.reads("该位置现在不能展示广告"));
  // Row 1 still asks for a higher level, so its button must open no advertisement either.
  player.press("row_1/btnShowAd");
  EXPECT_FALSE(player.sees("AdAlertLayer"));
}

TEST_F(AdStatementPages, TheListStaysWhereItWasScrolledToWhenItsCountsChange) {
  openPage("TestAdLayer");
  // The same pointer is used again after the video, so the page has to refresh its rows in place
  // and keep this list.
  auto* list = dynamic_cast<GridViewLayer*>(screen::find("listPositions"));
  ASSERT_NE(list, nullptr);
  player.drag("row_17", "row_3");
  player.wait(1);
  const Vec2 scrolled = list->getScrollView()->getScrolled();
  ASSERT_GT(scrolled.y, 0) << "the drag scrolls the list";

  player.press("row_31/btnShowAd");
  player.watchVideo();
  player.until("TestAdLayer");
  // Waits for the server's total as well, so the scroll position is read after both changes to the
  // labels.
  player.wait(1.5);
  EXPECT_EQ(list->getScrollView()->getScrolled(), scrolled);
  EXPECT_EQ(player.textOf("labSeenToday"), "今日已看广告：1");
}

TEST_F(AdStatementPages, TheReliefRowsToastAndTheDayPanelSlidesInAndOut) {
  openPage("TestAdLayer");
  player.press("row_11/btnShowAd");
  EXPECT_TRUE(player.reads("没有救济数据"));

  const Node* panel = screen::find("pnlDays");
  ASSERT_NE(panel, nullptr);
  // The resting place of the panel. Opened, its centre must have moved left by more than half its
  // width, and closed it must be back exactly here.
  const float out = panel->getPositionX();
  EXPECT_EQ(player.textOf("btnDayPanel"), "<==活跃天信息");
  player.press("btnDayPanel");
  EXPECT_EQ(player.textOf("btnDayPanel"), "活跃天信息==>");
  EXPECT_LT(panel->getPositionX() + panel->getContentSize().width / 2, out);
  EXPECT_TRUE(player.reads("服务器没有记录活跃天信息"));
  player.snapshot("debug-ad-days");
  player.press("btnDayPanel");
  EXPECT_EQ(player.textOf("btnDayPanel"), "<==活跃天信息");
  EXPECT_EQ(panel->getPositionX(), out);
}

}  // namespace
}  // namespace sg
