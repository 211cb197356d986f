/*
 * Checks which prices a button group shows, which figure a hatching gun's tooltip holds and where
 * that tooltip stands. The group takes its buttons from a layout by name, together with the prices
 * and the callbacks. The tooltip is pushed onto the alert root and then placed by the rectangle of
 * the item cell it belongs to.
 */
#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/game/GunCatalog.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/guns/ShopHatchInfoLayer.h"
#include "app/views/alert/offers/AdButtonCellNode.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "support/BlankStage.h"

namespace sg {
namespace {

using ShopParts = BlankStage;

TEST_F(ShopParts, AButtonGroupShowsOnlyThePricesThatAreGiven) {
  const NodePtr layout = create();
  // The group finds its parts by these names, so plain buttons with a Text_value label are all the
  // layout needs.
  for (const char* name : {"Button_ad", "Button_diamond", "Button_coin", "Button_limit"}) {
    auto* button = layout->add<Button>();
    button->setName(name);
    button->setContentSize({200, 80});
    button->add<Label>()->setName("Text_value");
  }
  auto* group = stage().add<AdButtonCellNode>();
  group->setPosition(360, 600);
  int purchases = 0;
  group->setButtonAndData(layout, {.goldComsume = 500}, {.btnGoldCall = [&] { ++purchases; }});
  group->setButtonDistributeType(ButtonDistribution::kBesideGold);

  EXPECT_FALSE(player.sees("Button_ad") || player.sees("Button_diamond") || player.sees("Button_limit"));
  EXPECT_EQ(player.textOf("Button_coin"), "500");
  // A button 200 wide and centred on the group would end at 360 + 100 = 460, so a hit at 480 also
  // shows that it has moved to the right.
  player.tap("480,600");
  EXPECT_EQ(purchases, 1);
}

TEST_F(ShopParts, AHatchingGunIsItsOwnFigureAtEaseWhateverItsType) {
  const auto tooltip = create<ShopHatchInfoLayer>(HatchInfoData{.level = 4, .type = 2, .picId = 9});
  alertRoot().pushAlertLayer(tooltip);
  auto* picture = tooltip->view<Sprite>("imgType1");
  EXPECT_EQ(picture->getSpriteFrame().source, "#public_empty.png");
  ASSERT_EQ(picture->getChildren().size(), 1U);
  auto* figure = dynamic_cast<Skeleton*>(picture->getChildren().front().get());
  ASSERT_NE(figure, nullptr);
  // The figure's name takes the picture number in two digits, 9 as 09, while the gun's sprite
  // takes it unpadded.
  EXPECT_EQ(figure->getFigureName(), "spine_pet_2_09");
  EXPECT_EQ(figure->getAnimationName(), "idle");
  EXPECT_EQ(figure->part<Sprite>("gun")->getSpriteFrame().source, "#gun_9.png");
  EXPECT_EQ(figure->getPosition(), (Vec2{picture->getContentSize().width / 2, 0}));
  tooltip->setItemCellRect({100, 700, 100, 100});
  player.wait(2.5);
  EXPECT_EQ(figure->getAnimationName(), "idle") << "it loops";
  player.snapshot("hatching_gun");

  // Two digits are a minimum, so 100 stays 100. The odd type and level must not change the figure
  // either.
  for (const HatchInfoData& other : {HatchInfoData{.level = 4, .type = 99, .picId = 9},
                                     HatchInfoData{.level = 100, .type = 1, .picId = 100}}) {
    const auto tooltip = create<ShopHatchInfoLayer>(other);
    auto* figure = dynamic_cast<Skeleton*>(tooltip->view("imgType1")->getChildren().front().get());
    EXPECT_EQ(figure->getFigureName(), fmt::format("spine_pet_2_{:02}", other.picId));
    EXPECT_EQ(figure->part<Sprite>("gun")->getSpriteFrame().source, fmt::format("#gun_{}.png", other.picId));
  }
}

TEST_F(ShopParts, AHatchingGunsTooltipStaysAboveTheScreensEdge) {
  const auto tooltip = create<ShopHatchInfoLayer>(HatchInfoData{.level = 3, .type = 2, .picId = 3});
  alertRoot().pushAlertLayer(tooltip);
  tooltip->setItemCellRect({0, 600, 100, 100});
  // The tooltip's top meets the cell's: 323 + 377 = 700 = 600 + 100. Its left edge is 20 past the
  // cell's right one.
  EXPECT_EQ(tooltip->getRootNode()->getBoundingBox(), (Rect{120, 323, 407, 377}));
  tooltip->setItemCellRect({0, 50, 100, 100});
  // Level with this cell's top it would start at 150 - 377 = -227, so it is held at 50 instead.
  EXPECT_EQ(tooltip->getRootNode()->getPositionY(), 50);
  const double food = gMgr->getGameManager().catalog().getGunConfig(3)->food;
  EXPECT_TRUE(player.reads("提示：3级的宠物食量为" + getNumberStr(food)));
  EXPECT_EQ(player.textOf("ShopHatchInfoLayer/labLevel"), "3");

  // The tooltip ends at 120 + 407 = 527, so this tap lands outside it. It closes the tooltip and
  // still reaches the stage, which counts one touch.
  player.tap("600,1000");
  EXPECT_TRUE(tooltip->getHiding());
  EXPECT_EQ(touchesOnStage, 1);
}

}  // namespace
}  // namespace sg
