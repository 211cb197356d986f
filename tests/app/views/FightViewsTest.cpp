/*
 * Checks the views around a fight: the grid of bought buffs, a merge effect shown as a popup of
 * its own, and two popups without content. Views are put straight on the blank stage or pushed
 * through alertRoot(), then driven by taps, button presses and the back key. The expected places
 * are worked out in world coordinates, so a change to a cell's size, a gap or a margin shows up
 * here as a number.
 */
#include <vector>

#include "app/uikit/GridViewLayer.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/fight/FightBuffNode.h"
#include "app/views/alert/fight/FightPopups.h"
#include "app/views/alert/fight/FrogRewardAlertLayer.h"
#include "app/views/alert/merge/MergeGunNode.h"
#include "app/views/alert/merge/MergePetAlertLayer.h"
#include "support/BlankStage.h"

namespace sg {
namespace {

using testing::ElementsAre;

class FightViews : public BlankStage {
 protected:
  // The centre is taken in the node's own space and then converted, so nodes under different
  // parents can be compared.
  static Vec2 worldCentre(const Node& node) {
    return node.convertToWorldSpace(node.getContentSize().center());
  }
};

TEST_F(FightViews, TheBuffGridShowsTheBoughtBuffsThreeToARowFromTheTop) {
  // Only a boughtCount above zero earns a cell: id 2 keeps the default count and id 6 has -1, so
  // both drop out and the other four keep their order.
  auto* buffs = stage().add<FightBuffNode>(std::vector<TrialBuff>{{.id = 1, .boughtCount = 2},
                                                                  {.id = 2},
                                                                  {.id = 3, .boughtCount = 1},
                                                                  {.id = 4, .boughtCount = 5},
                                                                  {.id = 5, .boughtCount = 1},
                                                                  {.id = 6, .boughtCount = -1}});
  buffs->setPosition(60, 700);
  EXPECT_THAT(buffs->getBuffIds(), ElementsAre(1, 3, 4, 5));
  player.wait(0.3);
  player.snapshot("fight-buffs");

  const GridViewLayer& grid = *buffs->getGrid();
  std::vector<int> tags;
  // Cells are numbered from 1, and asking for one past the last gives null.
  for (int index = 1; index <= 4; ++index) tags.push_back(grid.getCell(index)->getTag());
  EXPECT_THAT(tags, ElementsAre(1, 3, 4, 5));
  EXPECT_EQ(grid.getCell(5), nullptr);

  // Cells of 173 x 66, 20 apart, 2 inside the view's edges; the first row at the top of the view.
  const Vec2 first = worldCentre(*grid.getCell(1));
  const Vec2 second = worldCentre(*grid.getCell(2));
  const Vec2 fourth = worldCentre(*grid.getCell(4));
  // The 10 is half of the gap of 20, kept around each cell: x = 60 + 2 + 10 + 86.5 = 158.5, and y
  // = 900 - 12 - 33 = 855.
  EXPECT_FLOAT_EQ(first.x, 60 + 2 + 10 + 173 / 2.0F);
  EXPECT_FLOAT_EQ(first.y, 700 + 200 - 2 - 10 - 33);
  EXPECT_FLOAT_EQ(second.x - first.x, 193);
  EXPECT_FLOAT_EQ(second.y, first.y);
  EXPECT_FLOAT_EQ(fourth.x, first.x);
  // One row down is 66 + 20 = 86. The fourth cell opens the second row, under the first cell.
  EXPECT_FLOAT_EQ(first.y - fourth.y, 86);

  // A tag says all there is, so a tap only presses it.
  player.press("btnBuff");
  EXPECT_TRUE(buffs->isVisible());
  EXPECT_FALSE(alertRoot().isExistsAlert());
  buffs->closeOnClicked();
  EXPECT_FALSE(buffs->isVisible());
}

TEST_F(FightViews, WithoutABoughtBuffTheNodeStaysEmpty) {
  // An empty list and a list with nothing bought must end alike: no grid is made at all, rather
  // than an empty one.
  for (const std::vector<TrialBuff>& buffs :
       {std::vector<TrialBuff>{}, {{.id = 2}, {.id = 3, .boughtCount = 0}}}) {
    auto* node = stage().add<FightBuffNode>(buffs);
    player.wait(0.1);
    EXPECT_EQ(node->getGrid(), nullptr);
    EXPECT_TRUE(node->getChildren().empty());
  }
}

TEST_F(FightViews, AnEffectAloneOnTheScreenLeavesByItsButtonOrTheBackKeyOnly) {
  // Called twice, since the first popup is gone once its button is pressed and the back key needs
  // a new one.
  const auto openEffect = [] {
    AlertLayerBase* popup = alertRoot().pushAlertLayer(create<MergePetAlertLayer>(
        create<MergeGunNode>(MergeGunOptions{.srcPicId = 6, .desPicId = 6, .newPicId = 7})));
    popup->show();
    return popup;
  };
  AlertLayerBase* popup = openEffect();
  player.wait(0.4);
  player.snapshot("merge-pet");

  const Size screen = stage().getContentSize();
  const Node& content = *popup->view("nodeView");
  EXPECT_EQ(content.getChildren().size(), 1U);
  // The content node's origin lies on the screen's centre, so the effect can be laid out around
  // (0, 0).
  EXPECT_EQ(content.convertToWorldSpace({0, 0}), screen.center());
  const Vec2 close = worldCentre(*popup->view("btnClose"));
  EXPECT_FLOAT_EQ(close.x, screen.width - 130);
  EXPECT_FLOAT_EQ(close.y, screen.height - 130);

  // A tap beside the effect neither closes the popup nor reaches the stage below it.
  player.tap("20,20");
  EXPECT_TRUE(player.sees("MergePetAlertLayer"));
  EXPECT_EQ(touchesOnStage, 0);
  player.press("MergePetAlertLayer/btnClose");
  player.untilGone("MergePetAlertLayer");

  openEffect();
  player.wait(0.2);
  player.back();
  player.untilGone("MergePetAlertLayer");
}

TEST_F(FightViews, TheEmptyPopupsShowOnlyTheDimAndLeaveByTheBackKey) {
  AlertLayerBase* result =
      alertRoot().fight().showFightResultAlert(true, {{.id = ItemId::kGold, .count = 500}}, 1, 12);
  ASSERT_NE(result, nullptr);
  AlertLayerBase* frog = alertRoot().pushAlertLayer(create<FrogRewardAlertLayer>());
  ASSERT_NE(frog, nullptr);
  frog->show();
  player.wait(0.3);
  for (const AlertLayerBase* popup : {result, frog}) EXPECT_TRUE(popup->getRootNode()->getChildren().empty());
  EXPECT_THAT(player.texts(), testing::IsEmpty());

  // A tap in the middle leaves both popups open; each press of the back key then closes one.
  player.tap("360,640");
  EXPECT_EQ(controller().getAlertCount(), 2);
  player.back();
  player.back();
  EXPECT_FALSE(alertRoot().isExistsAlert());
}

}  // namespace
}  // namespace sg
