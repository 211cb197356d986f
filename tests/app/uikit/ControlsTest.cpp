
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/GuideHand.h"
#include "app/uikit/buttons/ButtonHelper.h"
#include "app/views/public/RedPointNode.h"
#include "app/views/public/ScrollButtonNode.h"
#include "engine/widgets/ScrollView.h"
#include "support/BlankStage.h"
#include "support/DebugLog.h"
#include "support/EngineFixture.h"

namespace sg {
namespace {

using testing::ElementsAre;

class Controls : public BlankStage {
 protected:
  /// A button from (100, 100) to (300, 188).
  XKButton* addButton() {
    auto* button =
        stage().addChild(ButtonHelper::createButtonWithType(kNewGreenButton, "领取", {.width = 200}));
    button->setPosition(100, 100);
    button->setClickedListener([this] { ++clicks; });
    return button;
  }

  /// A grid from (100, 100) to (400, 400) of buttons 100 square.
  GridViewLayer* addGrid(int count, GridViewOptions options) {
    options.viewSize = {300, 300};
    options.cellSize = {100, 100};
    options.gridCellAtIndex = [this](int index) {
      auto cell = create<XKButton>(ButtonNodes{.size = Size{100, 100}, .isSwallowTouches = false});
      cell->setClickedListener([this, index] { clickedCells.push_back(index); });
      return cell;
    };
    auto* grid = stage().add<GridViewLayer>(std::move(options));
    grid->setPosition(100, 100);
    grid->setCellNumber(count);
    grid->reloadView();
    return grid;
  }

  /// Everything that the debug log holds so far.
  std::string appLog() const { return debugLogIn(dataFolder.path()); }

  static Vec2 centreOf(const Node* node) { return node->getWorldBoundingBox().center(); }

  int clicks = 0;
  std::vector<int> clickedCells;
};

/// A debug build of the game, whose log is written.
class DebugControls : public Controls {
 protected:
  void SetUp() override {
    player.isRelease = false;
    Controls::SetUp();
  }
};

TEST_F(DebugControls, EveryLayerNamesItselfInTheLogAsItIsMade) {
  stage().addChild(ButtonHelper::createButtonWithType(kNewGreenButton, "领取"));
  const std::string log = appLog();
  for (const char* layer : {"SceneRootLayer", "AlertRootLayer", "LoadingRootLayer", "HomeMainLayer"})
    EXPECT_THAT(log, testing::HasSubstr(fmt::format("xxxxxxxxxxxxxxxxxxxx {} xxxxxxxxxxxxxxxxxxxx", layer)));
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("XKButton xxxx")));
}

TEST_F(Controls, AReleaseBuildLogsNoLayer) {
  EXPECT_THAT(appLog(), testing::Not(testing::HasSubstr("xxxxxxxxxxxxxxxxxxxx")));
}

TEST_F(Controls, AClickStaysWithin22UnitsAndEndsInside) {
  addButton();
  stroke({{150, 150}, {172, 150}});
  EXPECT_EQ(clicks, 1);
  stroke({{150, 150}, {180, 150}, {150, 150}});
  stroke({{105, 150}, {95, 150}});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(touchesOnStage, 0);
}

TEST_F(Controls, AButtonDisabledDuringItsPressStaysDisabledAndDoesNotClick) {
  XKButton* button = addButton();
  button->setTitleForState("已领取", kDisabledButtonState);
  gInput->touchBegan({150, 150});
  EXPECT_EQ(button->getState(), kOnButtonState);
  button->setEnabled(false);
  gInput->touchEnded({150, 150});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button->getState(), kDisabledButtonState);
  EXPECT_EQ(player.textOf("XKButton"), "已领取");

  button->setSelected(true);
  EXPECT_EQ(button->getState(), kDisabledButtonState);
  button->setEnabled(true);
  EXPECT_EQ(button->getState(), kSelectedButtonState);
  EXPECT_EQ(player.textOf("XKButton"), "领取");
}

TEST_F(Controls, AHiddenButtonLetsTheTouchThrough) {
  addButton()->setVisible(false);
  player.tap("150,150");
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(touchesOnStage, 1);
}

TEST_F(Controls, AStyledButtonFitsItsTitle) {
  EXPECT_EQ(ButtonHelper::createButtonWithType(kNewYellowButton, "好")->getContentSize(), (Size{172, 78}));
  EXPECT_EQ(ButtonHelper::createButtonWithType(kNewYellowButton, "一二三四五")->getContentSize().width,
            5 * 32 + 40);
  EXPECT_EQ(ButtonHelper::createButtonWithType(ButtonId{2}, "好"), nullptr);
}

TEST_F(Controls, ACountDownButtonClicksItselfOnce) {
  stage().addChild(ButtonHelper::createAutoButtonWithType(kNewGreenButton, "好", 3,
                                                          [&](bool isAuto) { clicks += isAuto; }));
  player.wait(1.5);
  EXPECT_EQ(player.textOf("XKButton"), "好(2)");
  player.wait(5);
  EXPECT_EQ(player.textOf("XKButton"), "好(0)");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ASwitchFlipsOnATapAndFollowsTheLastMoveOfADrag) {
  auto* toggle = stage().addChild(ButtonHelper::createSwitchButton());
  std::vector<bool> changes;
  toggle->setChangeValueListener([&](bool isOn) { changes.push_back(isOn); });
  EXPECT_EQ(toggle->getThumbNode()->getPositionX(), 57);
  stroke({{50, 30}, {53, 30}});
  EXPECT_EQ(toggle->getThumbNode()->getPositionX(), 117);
  stroke({{50, 30}, {90, 30}});
  stroke({{50, 30}, {90, 30}, {85, 30}});
  EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(Controls, AGridFillsRowsOrColumns) {
  constexpr int kAll = GridViewOptions::kAllCells;
  EXPECT_THAT(centreOf(addGrid(7, {.column = 3, .onceUpdateCellCount = kAll})->getCell(4)), IsAt(150, 250));
  EXPECT_THAT(centreOf(addGrid(7, {.row = 3, .column = 2, .onceUpdateCellCount = kAll})->getCell(4)),
              IsAt(250, 350));
  EXPECT_THAT(centreOf(addGrid(1, {.column = 1, .onceUpdateCellCount = kAll})->getCell(1)), IsAt(350, 350));
  const GridViewOptions bottomLeft{.column = 1,
                                   .cellPaddingSize = {4, 4},
                                   .isFillTopDown = false,
                                   .isFillLeftRight = true,
                                   .onceUpdateCellCount = kAll};
  EXPECT_THAT(centreOf(addGrid(1, bottomLeft)->getCell(1)), IsAt(152, 152));
}

TEST_F(Controls, AGridBuildsOverFramesAndThenScrollsToItsDefaultCell) {
  GridViewLayer* grid = addGrid(30, {.column = 1, .onceUpdateCellCount = 10});
  grid->setDefaultScrollIndex(25);
  player.step();
  EXPECT_EQ(grid->getCell(11), nullptr);
  EXPECT_FALSE(grid->getScrollView()->isTouchEnabled());
  player.wait(2);
  EXPECT_THAT(centreOf(grid->getCell(25)), IsAt(350, 250));
}

TEST_F(Controls, DraggingAGridScrollsItWithoutAClickAndHiddenCellsAreDeaf) {
  GridViewLayer* grid = addGrid(30, {.column = 3, .onceUpdateCellCount = GridViewOptions::kAllCells});
  player.tap("150,50");
  player.tap("250,150");
  player.drag("150,120", "150,390");
  EXPECT_THAT(clickedCells, ElementsAre(8));
  EXPECT_GT(centreOf(grid->getCell(1)).y, 500);
}

TEST_F(Controls, AGridThatFitsCanBeToldNotToScroll) {
  GridViewLayer* grid = addGrid(3, {.column = 3, .autoEnableScroll = true, .onceUpdateCellCount = 3});
  player.step();
  player.drag("150,390", "150,120");
  EXPECT_THAT(centreOf(grid->getCell(1)), IsAt(150, 350));
}

TEST_F(Controls, EveryColumnButtonHasItsLayoutAndReportsItsId) {
  std::vector<ScrollButtonId> pressed;
  std::vector<ScrollButton> buttons;
  for (const int id : {99, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 42}) {
    buttons.push_back({ScrollButtonId{id}, [&](ScrollButtonId each) { pressed.push_back(each); }});
  }
  auto* column = stage().add<ScrollButtonNode>();
  column->setDataSource(buttons);
  column->reloadView();
  player.wait(1);
  player.press("text:确定");
  EXPECT_THAT(pressed, ElementsAre(ScrollButtonId::kOk));
}

TEST_F(Controls, ARedPointStartsHiddenAndStopsCountingAt99) {
  auto* badge = stage().add<RedPointNode>(RedPointOptions{.content = 0});
  EXPECT_FALSE(player.sees("RedPointNode"));
  badge->show();
  badge->setContent(100);
  EXPECT_EQ(player.textOf("RedPointNode"), "99+");
  // The count is centred across its pill and set 6 below its middle, as the game's face asks.
  const Rect pill = screen::find("RedPointNode/Scale9Sprite")->getWorldBoundingBox();
  const Rect count = screen::find("RedPointNode/Label")->getWorldBoundingBox();
  EXPECT_NEAR(count.center().x, pill.center().x, 0.5);
  EXPECT_NEAR(count.center().y, pill.center().y - 6, 0.5);
  badge->setContent(7);
  EXPECT_NEAR(screen::find("RedPointNode/Label")->getWorldBoundingBox().center().y, pill.center().y - 6, 0.5);
}

TEST_F(Controls, TheGuideHandPressesThenSlides) {
  auto* hand = stage().add<GuideHand>();
  hand->runGuideAction({100, 100}, {350, 100}, [&] { ++clicks; });
  player.wait(0.5);
  EXPECT_THAT(hand->getPosition(), IsAt(100, 100));
  player.wait(3);
  EXPECT_THAT(hand->getPosition(), IsAt(350, 100));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace sg
