/*
 * Drives the fragment page through its buttons and labels and checks what it shows against the
 * state the test's server holds. A test first shapes the server's player record or reward tables
 * while the game starts, then opens the page with btn_swcj and waits for a button or popup before
 * it reads anything. Rewards are judged by comparing a state taken before a press with one taken
 * after it. The shape tests run the same page in several window sizes and measure boxes and
 * heights instead of numbers.
 */
#include <string>
#include <tuple>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/fragment/FreePhoneManager.h"
#include "app/models/user/UserManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ScrollView.h"
#include "server/Server.h"
#include "server/game/GameServer.h"
#include "server/game/features/FragmentState.h"
#include "server/params/Tables.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

class FragmentActivity : public Journey {
 protected:
  // Returned by value, so a state kept from before a draw holds its numbers while the server's own
  // moves on. Call it again for fresh ones.
  server::FragmentState onServer() { return player.server().game().player().state<server::FragmentState>(); }
  /// The count before the slash of "held/target".
  int held(std::string_view label) const { return std::stoi(player.textOf(label)); }
  // Joins both counters into one text, so a single comparison notices a change in either.
  std::string fragmentsOnScreen() {
    return player.textOf("panel1/labTaskInfo") + " " + player.textOf("panel4/labProgress");
  }
};

TEST_F(FragmentActivity, TheDaysSignAndADrawPayWhatTheScreenShows) {
  player.startPlaying(asVeteran({.guns = {12}}));
  player.press("btn_swcj");
  player.until("panel2/btnGet");
  player.wait(1);
  player.snapshot("fragments");

  // The veteran's total is not assumed to be zero; the sign is proved by the step from this number
  // to the next.
  const int signed_ = onServer().signTotal;
  player.press("panel2/btnGet");
  ASSERT_TRUE(player.waitFor([&] { return onServer().signTotal == signed_ + 1; }, 5));
  player.until("GotItemsAlertLayer");
  player.back();
  player.untilGone("GotItemsAlertLayer");
  EXPECT_EQ(held("panel1/labTaskInfo"), onServer().phoneFragments);

  // Taken once the sign has paid, so whatever differs later comes from the draw alone.
  const server::FragmentState before = onServer();
  const std::string shown = fragmentsOnScreen();
  const double gold = gMgr->getUserManager().getUserGold();
  // This is the count the game itself holds, not the server's, because the checks below are about
  // when the page learns that a draw is spent.
  const int draws = gMgr->getFreePhoneManager().getFragmentDrawData().remNb;
  player.press("btnDraw");
  player.wait(0.5);
  player.snapshot("fragments-lamp");
  // Goes back while the lamp is still running. This must leave the page open and the draw count as
  // it was.
  player.back();
  EXPECT_TRUE(player.sees("btnDraw")) << "the lamp keeps the page open";
  EXPECT_EQ(gMgr->getFreePhoneManager().getFragmentDrawData().remNb, draws) << "until the lamp stops";
  player.until("GotItemsAlertLayer", 15);
  EXPECT_EQ(gMgr->getFreePhoneManager().getFragmentDrawData().remNb, draws - 1);
  player.snapshot("fragments-prize");
  player.back();
  player.untilGone("GotItemsAlertLayer");

  const server::FragmentState after = onServer();
  // A draw may pay phone fragments, red fragments or gold, so a rise in one of the three is
  // enough.
  const bool fragmentsRose =
      after.phoneFragments > before.phoneFragments || after.redFragments > before.redFragments;
  EXPECT_TRUE(fragmentsRose || gMgr->getUserManager().getUserGold() > gold);
  // A prize of gold leaves both fragment labels as they were, so the text has to differ only when
  // fragments were won.
  if (fragmentsRose) {
    EXPECT_NE(fragmentsOnScreen(), shown);
  }
  EXPECT_EQ(held("panel1/labTaskInfo"), after.phoneFragments);
  EXPECT_EQ(held("panel4/labProgress"), after.redFragments);
}

TEST_F(FragmentActivity, OnceTheSevenDaysAreSignedTheDrawAndTheRedFragmentsFillAPageOf740) {
  player.startPlaying([](server::Server& server) {
    asVeteran({.guns = {12}})(server);
    // Runs after asVeteran, so that the veteran's setup cannot overwrite the total of seven.
    server.game().editPlayer(
        [](server::Player& record) { record.state<server::FragmentState>().signTotal = 7; });
  });
  player.press("btn_swcj");
  player.until("panel3/btnDraw");
  player.wait(1);
  player.snapshot("fragments-signed");
  EXPECT_FALSE(player.sees("panel2"));
  const Node& content = *screen::find("ScrollView_4/content");
  EXPECT_EQ(content.getContentSize().height, 740);
  const Node& draw = *screen::find("content/panel3");
  const Node& red = *screen::find("content/panel4");
  // The scene's y axis points up: a panel's top edge is its maxY and its bottom edge its y. The
  // draw panel lies above the red one when its bottom is greater than the other's top.
  const auto top = [](const Node& panel) { return panel.getBoundingBox().maxY(); };
  const auto bottom = [](const Node& panel) { return panel.getBoundingBox().y; };
  EXPECT_LE(top(draw), content.getContentSize().height);
  EXPECT_GT(bottom(draw), top(red));
  EXPECT_GE(bottom(red), 0) << "nothing is cut off";
  EXPECT_TRUE(player.sees("panel1/labRemtime"));
}

/// The page in a maximised desktop window, on a phone and on a tall phone, before and after the seven days.
class FragmentShapes : public FragmentActivity,
                       public testing::WithParamInterface<std::tuple<PixelSize, int>> {
 protected:
  // The size has to be in the options before startPlaying opens the game, so it is set while the
  // fixture is built.
  FragmentShapes() { player.options.game.windowSize = std::get<0>(GetParam()); }
};

/// The list ends in its well above the screen's edge, where the row it cuts reads as one that scrolls into
/// sight; where the screen has the room, the well holds the whole list and no more.
TEST_P(FragmentShapes, TheListEndsInsideTheScreen) {
  const auto [size, signTotal] = GetParam();
  player.startPlaying([signTotal](server::Server& server) {
    asVeteran({.guns = {12}})(server);
    server.game().editPlayer(
        [signTotal](server::Player& record) { record.state<server::FragmentState>().signTotal = signTotal; });
  });
  player.press("btn_swcj");
  player.until("panel3/btnDraw");
  player.wait(1);
  player.snapshot(fmt::format("fragments-{}x{}-{}", size.width, size.height, signTotal));
  // The list's box is the part of the screen it may use, while listHeight is the length of all its
  // rows. Where the box is the smaller, rows are cut and have to be scrolled to.
  const Rect list = screen::find("ScrollView_4")->getWorldBoundingBox();
  const float listHeight = screen::find("ScrollView_4/content")->getContentSize().height;
  EXPECT_GE(list.y, 16) << "the list runs to the screen's edge";
  const Node* wellNode = screen::find("pnlList");
  ASSERT_NE(wellNode, nullptr) << "the list has no well";
  const Rect well = wellNode->getWorldBoundingBox();
  EXPECT_TRUE(well.contains(list));
  // The well may be up to 20 units higher than the rows: rows of 740 allow a well of 760.
  EXPECT_LE(well.height, listHeight + 20) << "the well reaches past the list's end";
  if (list.height < listHeight) {
    EXPECT_GE(well.y, 16);
  }

  // Casting to a reference throws if the node is of another type, so the test fails here rather
  // than scrolling nothing.
  auto& scroll = dynamic_cast<ScrollView&>(*screen::find("ScrollView_4"));
  scroll.scrollToBottom();
  player.wait(0.5);
  const Rect last = screen::find("content/panel4")->getWorldBoundingBox();
  EXPECT_TRUE(list.contains(last)) << "the last row scrolls whole into the list";
}

// Three sizes with two sign totals make six cases.
INSTANTIATE_TEST_SUITE_P(Shapes, FragmentShapes,
                         testing::Combine(testing::Values(PixelSize{1920, 1080}, PixelSize{720, 1280},
                                                          PixelSize{720, 1800}),
                                          testing::Values(0, 7)),
                         [](const auto& info) {
                           // Gives names such as 1920x1080_7signed. A test name may hold only
                           // letters, digits and underscores, hence no dash here, unlike in the
                           // snapshot's name.
                           const PixelSize size = std::get<0>(info.param);
                           return fmt::format("{}x{}_{}signed", size.width, size.height,
                                              std::get<1>(info.param));
                         });

TEST_F(FragmentActivity, ASignDayOfGoldShowsItsCountWhereTheDrawShowsTheNameAlone) {
  player.startPlaying([](server::Server& server) {
    asVeteran({.guns = {12}})(server);
    // Works on a copy of the rows, which reaches the game only through the replace below. The
    // other days keep their rewards.
    Json days = server.tables().rows("fragment_sign");
    days[0]["reward_list"] = parseJson(R"([{"id": 101, "count": 30}])");
    server.tables().replace(server::Tables::Set::GameConfigs, "fragment_sign", days);
  });
  player.press("btn_swcj");
  player.until("panel2/btnGet");
  EXPECT_EQ(player.textOf("nodeDay1/labInfo"), "大量金币x30");
  EXPECT_EQ(player.textOf("nodeDraw3/labInfo"), "大量金币");
}

TEST_F(FragmentActivity, TheRedPointCountsTodaysOpenSignWhateverTheSignTotal) {
  // Below, at and beyond the seven days: in all three cases one sign is open today.
  for (const int signs : {6, 7, 9}) {
    player.start([signs](server::Server& server) {
      asVeteran({.guns = {12}})(server);
      server.game().editPlayer(
          [signs](server::Player& record) { record.state<server::FragmentState>().signTotal = signs; });
    });
    FreePhoneManager& phone = gMgr->getFreePhoneManager();
    // The request only sends the question. The numbers are read once the reply has brought this
    // round's total.
    ASSERT_TRUE(phone.requestFetchFragmentDrawData());
    ASSERT_TRUE(player.waitFor([&] { return phone.getFragmentDrawData().signTotal == signs; }, 5));
    EXPECT_EQ(phone.getFreePhoneSignCount(), 1);
    // The badge adds the draws left to the one open sign, so three draws left would show four.
    EXPECT_EQ(phone.getFreePhoneUnreadNum(), phone.getFragmentDrawData().remNb + 1) << signs << " signs";
    // Ends this session, so the next total starts from a new game and not on top of this one.
    player.quit();
  }
}

}  // namespace
}  // namespace sg
