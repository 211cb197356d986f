/*
 * Drives the debug page of card and effect widgets in a running non-release game and checks what a
 * player would see. Each test starts the game in SetUp, pushes the page through openKitPage, then
 * finds nodes by path and taps or presses them. The first test follows one card through picking
 * and putting back, the second the effects, a counter and the two backdrops.
 */
#include <string>

#include <fmt/format.h>

#include "app/controllers/ControllerBase.h"
#include "app/utils/AppBase.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/home/HomeAdNativeNode.h"
#include "app/views/public/CardNode.h"
#include "app/views/public/GroupNode.h"
#include "app/views/public/SparkEffect.h"
#include "app/views/test/TestPages.h"
#include "driver/Screen.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

class KitViewsPage : public Journey {
 protected:
  // The release flag is cleared before the game starts, so the whole start already runs as a debug
  // game.
  void SetUp() override {
    player.isRelease = false;
    player.startPlaying(asVeteran());
  }

  void openKitPage() {
    app->getController()->getAlertRootLayer()->pushAlertLayer(
        createTestPage({.name = "组件", .viewName = "app.views.test.layers.public.TestKitViewsLayer"}));
    player.until("TestKitViewsLayer");
    player.wait(0.5);
  }

  /// Near the left edge, which the next card of a group leaves uncovered.
  static void tapAt(Player& player, const Node& node) {
    // The box is read at the moment of the tap, so a card that has moved since the last tap is
    // still hit. A box starting at x 100 is tapped at x 110, at half its height.
    const Rect box = node.getWorldBoundingBox();
    player.tap(fmt::format("{},{}", box.x + 10, box.center().y));
  }
};

TEST_F(KitViewsPage, ShowsTheCardTableAndPicksACardThatIsTapped) {
  openKitPage();
  player.snapshot("debug-kit-views");
  EXPECT_TRUE(player.reads("PureSequence"));
  EXPECT_TRUE(player.reads("Set(15)"));
  EXPECT_TRUE(player.reads("JOKERS"));
  auto* group = static_cast<GroupNode*>(screen::find("TestKitViewsLayer/group1"));
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->getCardCount(), 3);
  CardNode* card = group->getCardNodes()[1].get();
  const float resting = card->getPositionY();

  tapAt(player, *card);
  EXPECT_TRUE(card->getSelected());
  // The lift is 21 * 0.6 = 12.6, measured from the height noted before the tap, so the check does
  // not depend on where the group stands.
  EXPECT_NEAR(card->getPositionY() - resting, 21 * 0.6, 0.01);
  EXPECT_FALSE(group->view("btn_add")->isVisible());
  player.snapshot("debug-kit-views-picked");
  tapAt(player, *card);
  EXPECT_FALSE(card->getSelected());
  EXPECT_TRUE(group->view("btn_add")->isVisible());
}

TEST_F(KitViewsPage, RunsSparksAndTheAdvertisementButtonAndSwapsTheBackdrops) {
  openKitPage();
  auto* button = static_cast<HomeAdNativeNode*>(screen::find("TestKitViewsLayer/homeAdNative"));
  ASSERT_NE(button, nullptr);
  tapAt(player, *button);
  EXPECT_TRUE(player.sees("TestKitViewsLayer/homeAdNative/text:1"));

  player.press("TestKitViewsLayer/text:喷泉");
  player.wait(0.5);
  EXPECT_TRUE(player.sees("TestKitViewsLayer/SparkEffect"));
  player.press("TestKitViewsLayer/text:主页背景");
  player.wait(0.2);
  player.snapshot("debug-kit-views-home");
  EXPECT_TRUE(player.sees("TestKitViewsLayer/HomeBackgroundLayer"));
  player.press("TestKitViewsLayer/text:场景背景");
  // The backdrops exclude each other: picking the second must take the first away within the
  // press, as no wait follows.
  EXPECT_FALSE(player.sees("TestKitViewsLayer/HomeBackgroundLayer"));
  EXPECT_TRUE(player.sees("TestKitViewsLayer/SceneBackgroundLayer"));
  player.snapshot("debug-kit-views-scene");
}

}  // namespace
}  // namespace sg
