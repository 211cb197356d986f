/*
 * Checks the advertisement button with its red point, and the scene backgrounds, by reading the
 * nodes' pictures, boxes and opacity. Input and animation take effect only as the player moves
 * time on, so a step or a wait stands between each action and the reading that depends on it. Each
 * background's picture is taken to be its layer's first child.
 */
#include "app/views/home/HomeAdNativeNode.h"
#include "app/views/public/RedPointNode.h"
#include "app/views/public/SceneBackgroundLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "support/BlankStage.h"
#include "support/EngineFixture.h"

namespace sg {
namespace {

using HomeKitViews = BlankStage;

// The cast is to a reference, so a first child that is no Sprite throws std::bad_cast instead of
// giving a null that a test might overlook. The layer must have a child, as front() of an empty
// list is undefined.
const Sprite& pictureOf(const Node& layer) {
  return dynamic_cast<const Sprite&>(*layer.getChildren().front());
}

TEST_F(HomeKitViews, TheAdvertisementButtonCountsOnItsRedPoint) {
  auto* button = stage().add<HomeAdNativeNode>();
  button->setPosition(300, 600);
  int clicks = 0;
  button->setClickedListener([&] { ++clicks; });
  EXPECT_EQ(button->getContentSize(), HomeAdNativeNode::kSize);
  const Node* icon = button->getBackground(kNormalButtonState)->getChildren().front().get();
  EXPECT_EQ(dynamic_cast<const Sprite&>(*icon).getSpriteFrame().source, "#menu_icon_advertisement.png");

  RedPointNode* point = button->getRedPoint();
  EXPECT_FALSE(point->isVisible());
  button->updateRedPoint(120);
  EXPECT_TRUE(point->isVisible());
  // A count of 120 is shown as 99+, while the counts 0 and -3 below hide the point altogether.
  EXPECT_TRUE(player.reads("99+"));
  // Its left middle stays at (85, 105) of the icon however wide the count.
  EXPECT_THAT(button->getBackground(kNormalButtonState)
                  ->convertToNodeSpace(point->convertToWorldSpace({0, point->getContentSize().height / 2})),
              IsAt(85, 105));
  button->updateRedPoint(0);
  EXPECT_FALSE(point->isVisible());
  button->updateRedPoint(-3);
  EXPECT_FALSE(point->isVisible());

  gInput->touchBegan({340, 640});
  player.step();
  // The press enlarges the button's background, not the button node itself, and the release brings
  // it back to 1.
  EXPECT_FLOAT_EQ(button->getBackground(kNormalButtonState)->getScale(), 1.06F) << "pressed";
  gInput->touchEnded({340, 640});
  player.step();
  EXPECT_FLOAT_EQ(button->getBackground(kNormalButtonState)->getScale(), 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(HomeKitViews, SceneBackgroundsTakeTheScreensWidthOrTheirOwnAndTheHomeOneFades) {
  const Size screen = gDirector->getVisibleSize();
  auto* scene = stage().add<SceneBackgroundLayer>();
  const Sprite& wide = pictureOf(*scene);
  EXPECT_EQ(wide.getSpriteFrame().source, "image/scene_bg/scene_bg_03.jpg");
  EXPECT_NEAR(wide.getBoundingBox().width, screen.width, 0.5);
  EXPECT_THAT(wide.getBoundingBox().center(), IsAt(screen.width / 2, screen.height / 2));

  auto* chosen = stage().add<SceneBackgroundLayer>("image/scene_bg/scene_bg_04.jpg");
  EXPECT_EQ(pictureOf(*chosen).getSpriteFrame().source, "image/scene_bg/scene_bg_04.jpg");

  auto* home = stage().add<HomeBackgroundLayer>();
  const Sprite& own = pictureOf(*home);
  EXPECT_EQ(own.getSpriteFrame().source, "image/scene_bg/scene_bg_04.jpg");
  EXPECT_FLOAT_EQ(own.getScale(), 1);
  EXPECT_THAT(own.getPosition(), IsAt(screen.width / 2, screen.height / 2));

  home->hideGuoduBg();
  // The fade must still be under way after 0.15 seconds and be over after 0.35, the two waits
  // together.
  player.wait(0.15);
  EXPECT_GT(own.getOpacity(), 0);
  player.wait(0.2);
  EXPECT_EQ(own.getOpacity(), 0);
  home->showGuoduBg();
  player.wait(0.35);
  EXPECT_EQ(own.getOpacity(), 255);
}

}  // namespace
}  // namespace sg
