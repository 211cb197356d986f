/*
 * Plays with buttons, switches, grids, red points and the guide hand by simulated touches on a
 * blank stage. The builders in the fixture give their controls listeners that write to the shared
 * click records, while touches that no control keeps are counted by the stage. World y grows
 * upwards, so the first row of a grid filled from the top has the highest y. The red point cases
 * also read captured pixels, because the box of a node does not tell where its figures are
 * painted.
 */
#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "app/uikit/GridViewLayer.h"
#include "app/uikit/GuideHand.h"
#include "app/uikit/buttons/ButtonHelper.h"
#include "app/views/public/RedPointNode.h"
#include "app/views/public/ScrollButtonNode.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Label.h"
#include "engine/widgets/ScrollView.h"
#include "main/Runtime.h"
#include "support/BlankStage.h"
#include "support/DebugLog.h"
#include "support/EngineFixture.h"
#include "support/ScreenMeasures.h"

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
    // The view, the cell size and the cell builder are set here whatever the caller passed, so a
    // case chooses only the remaining options. The view shows three by three cells.
    options.viewSize = {300, 300};
    options.cellSize = {100, 100};
    options.gridCellAtIndex = [this](int index) {
      // The cells do not swallow their touches, which leaves a drag that starts on a cell free to
      // scroll the grid.
      auto cell = create<XKButton>(ButtonNodes{.size = Size{100, 100}, .isSwallowTouches = false});
      cell->setClickedListener([this, index] { clickedCells.push_back(index); });
      return cell;
    };
    auto* grid = stage().add<GridViewLayer>(std::move(options));
    grid->setPosition(100, 100);
    // The count goes in before the reload that builds the cells.
    grid->setCellNumber(count);
    grid->reloadView();
    return grid;
  }

  /// Everything that the debug log holds so far.
  std::string appLog() const { return debugLogIn(dataFolder.path()); }

  static Vec2 centreOf(const Node* node) { return node->getWorldBoundingBox().center(); }

  int clicks = 0;
  // Indices of the cells in the order of their clicks, counted from 1.
  std::vector<int> clickedCells;
};

/// A debug build of the game, whose log is written.
class DebugControls : public Controls {
 protected:
  void SetUp() override {
    // Has to come before the base set-up, since the root layers whose log lines are checked are
    // made there.
    player.isRelease = false;
    Controls::SetUp();
  }
};

TEST_F(DebugControls, EveryLayerNamesItselfInTheLogAsItIsMade) {
  stage().addChild(ButtonHelper::createButtonWithType(kNewGreenButton, "领取"));
  const std::string log = appLog();
  for (const char* layer : {"SceneRootLayer", "AlertRootLayer", "LoadingRootLayer", "HomeMainLayer"})
    EXPECT_THAT(log, testing::HasSubstr(fmt::format("xxxxxxxxxxxxxxxxxxxx {} xxxxxxxxxxxxxxxxxxxx", layer)));
  // A button is no layer, so making one must leave no such line.
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("XKButton xxxx")));
}

// Controls leaves the release flag as the player has it by default, in contrast to DebugControls.
TEST_F(Controls, AReleaseBuildLogsNoLayer) {
  EXPECT_THAT(appLog(), testing::Not(testing::HasSubstr("xxxxxxxxxxxxxxxxxxxx")));
}

TEST_F(Controls, AClickStaysWithin22UnitsAndEndsInside) {
  addButton();
  // Moves by exactly 22 units, the farthest that still counts as a click.
  stroke({{150, 150}, {172, 150}});
  EXPECT_EQ(clicks, 1);
  // Goes 30 units away and comes back; once the bound was passed, the return does not revive the
  // click.
  stroke({{150, 150}, {180, 150}, {150, 150}});
  // Moves only 10 units, but ends at x 95, left of the button's edge at 100.
  stroke({{105, 150}, {95, 150}});
  EXPECT_EQ(clicks, 1);
  // The button kept all three touches, also the two that did not click.
  EXPECT_EQ(touchesOnStage, 0);
}

TEST_F(Controls, AButtonDisabledDuringItsPressStaysDisabledAndDoesNotClick) {
  XKButton* button = addButton();
  button->setTitleForState("已领取", kDisabledButtonState);
  gInput->touchBegan({150, 150});
  EXPECT_EQ(button->getState(), kOnButtonState);
  // Comes while the finger is down, so the release that follows must neither click nor set the
  // state back to normal.
  button->setEnabled(false);
  gInput->touchEnded({150, 150});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button->getState(), kDisabledButtonState);
  EXPECT_EQ(player.textOf("XKButton"), "已领取");

  // Disabled outranks selected, but the selection is remembered and shows as soon as the button is
  // enabled.
  button->setSelected(true);
  EXPECT_EQ(button->getState(), kDisabledButtonState);
  button->setEnabled(true);
  EXPECT_EQ(button->getState(), kSelectedButtonState);
  // The selected state has no title of its own and shows the normal one.
  EXPECT_EQ(player.textOf("XKButton"), "领取");
}

TEST_F(Controls, AHiddenButtonLetsTheTouchThrough) {
  addButton()->setVisible(false);
  player.tap("150,150");
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(touchesOnStage, 1);
}

TEST_F(Controls, AStyledButtonFitsItsTitle) {
  // One character would need 32 + 40 = 72, less than the smallest width of 172; five need 5 * 32 +
  // 40 = 200 and widen the button.
  EXPECT_EQ(ButtonHelper::createButtonWithType(kNewYellowButton, "好")->getContentSize(), (Size{172, 78}));
  EXPECT_EQ(ButtonHelper::createButtonWithType(kNewYellowButton, "一二三四五")->getContentSize().width,
            5 * 32 + 40);
  EXPECT_EQ(ButtonHelper::createButtonWithType(ButtonId{2}, "好"), nullptr);
}

TEST_F(Controls, ACountDownButtonClicksItselfOnce) {
  stage().addChild(ButtonHelper::createAutoButtonWithType(kNewGreenButton, "好", 3,
                                                          [&](bool isAuto) { clicks += isAuto; }));
  // Reads the title midway between two seconds, so a frame more or less cannot change it.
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
  // A move of 3 units still counts as a tap and flips the switch, whose thumb goes from 57 to 117.
  stroke({{50, 30}, {53, 30}});
  EXPECT_EQ(toggle->getThumbNode()->getPositionX(), 117);
  // Drags to the right while the switch is already on, so no change is reported.
  stroke({{50, 30}, {90, 30}});
  // The drag ends 35 units right of its start, but its last move goes 5 back to the left, and that
  // one turns the switch off.
  stroke({{50, 30}, {90, 30}, {85, 30}});
  EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(Controls, AGridFillsRowsOrColumns) {
  constexpr int kAll = GridViewOptions::kAllCells;
  // With three columns cell 4 opens the second row: x is 100 + 50, and y is 400 - 100 - 50.
  EXPECT_THAT(centreOf(addGrid(7, {.column = 3, .onceUpdateCellCount = kAll})->getCell(4)), IsAt(150, 250));
  // With three rows the cells run down first, so cell 4 is at the top of the second column.
  EXPECT_THAT(centreOf(addGrid(7, {.row = 3, .column = 2, .onceUpdateCellCount = kAll})->getCell(4)),
              IsAt(250, 350));
  // A single column stands at the right side of the view, centred at 400 - 50.
  EXPECT_THAT(centreOf(addGrid(1, {.column = 1, .onceUpdateCellCount = kAll})->getCell(1)), IsAt(350, 350));
  // Filled from the bottom left, the first cell has half of its padding before it: 100 + 2 + 50 =
  // 152 on both axes.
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
  // One frame builds ten cells at most, so the eleventh is not there yet, and the grid cannot be
  // dragged until it is complete.
  EXPECT_EQ(grid->getCell(11), nullptr);
  EXPECT_FALSE(grid->getScrollView()->isTouchEnabled());
  player.wait(2);
  // The cell comes to rest in the middle of the view's height, at 100 + 150.
  EXPECT_THAT(centreOf(grid->getCell(25)), IsAt(350, 250));
}

TEST_F(Controls, DraggingAGridScrollsItWithoutAClickAndHiddenCellsAreDeaf) {
  GridViewLayer* grid = addGrid(30, {.column = 3, .onceUpdateCellCount = GridViewOptions::kAllCells});
  // Below the view, where cell 10 in the fourth row already exists but is hidden; it must not hear
  // the tap.
  player.tap("150,50");
  // Hits the third row and second column, which is cell 8.
  player.tap("250,150");
  // Starts on cell 7 and moves 270 up, so it scrolls instead of clicking. Cell 1 began at y 350.
  player.drag("150,120", "150,390");
  EXPECT_THAT(clickedCells, ElementsAre(8));
  EXPECT_GT(centreOf(grid->getCell(1)).y, 500);
}

TEST_F(Controls, AGridThatFitsCanBeToldNotToScroll) {
  // A single row takes 100 of the view's 300, so the automatic choice turns scrolling off and the
  // drag below moves nothing.
  GridViewLayer* grid = addGrid(3, {.column = 3, .autoEnableScroll = true, .onceUpdateCellCount = 3});
  player.step();
  player.drag("150,390", "150,120");
  EXPECT_THAT(centreOf(grid->getCell(1)), IsAt(150, 350));
}

TEST_F(Controls, EveryColumnButtonHasItsLayoutAndReportsItsId) {
  std::vector<ScrollButtonId> pressed;
  std::vector<ScrollButton> buttons;
  // All these ids have to build without an error, though only one button is pressed afterwards;
  // the shared callback shows that it passes its own id.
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
  const Node* pill = screen::find("RedPointNode/Scale9Sprite");
  const Node* count = screen::find("RedPointNode/Label");
  EXPECT_NEAR(count->getPositionX(), pill->getPositionX(), 0.5);
  EXPECT_NEAR(count->getPositionY(), pill->getPositionY() - 6, 0.5);
  // A shorter text must not move the count up or down in its pill.
  badge->setContent(7);
  EXPECT_NEAR(count->getPositionY(), pill->getPositionY() - 6, 0.5);
  EXPECT_TRUE(dynamic_cast<const Label*>(count)->getStyle().isBold);
}

TEST_F(Controls, TheGuideHandPressesThenSlides) {
  auto* hand = stage().add<GuideHand>();
  hand->runGuideAction({100, 100}, {350, 100}, [&] { ++clicks; });
  // After half a second the hand is still pressing at its start; by 3.5 seconds it has slid to the
  // end and called back once.
  player.wait(0.5);
  EXPECT_THAT(hand->getPosition(), IsAt(100, 100));
  player.wait(3);
  EXPECT_THAT(hand->getPosition(), IsAt(350, 100));
  EXPECT_EQ(clicks, 1);
}

/// Red points on the screens of three phones, whose pixels are as many as the design's units or more.
class RedPointCount : public Controls, public testing::WithParamInterface<PixelSize> {
 protected:
  // Set in the constructor, which runs before SetUp, so that the window has the phone's size from
  // the start.
  RedPointCount() { player.options.game.windowSize = GetParam(); }

  /// The box of the white pixels within a margin around the rectangle, in design units; none without any.
  std::optional<Rect> whiteAround(const Rect& box, float margin) {
    const Viewport& viewport = gDirector->getViewport();
    // Design y grows upwards and pixel rows grow downwards, so the top left pixel comes from the
    // box's upper edge.
    const Vec2 topLeft = viewport.toPixel({box.x - margin, box.maxY() + margin});
    const Vec2 bottomRight = viewport.toPixel({box.maxX() + margin, box.y - margin});
    const Image picture = player.runtime().engine().capture();
    // The bounds start inside out, so the first white pixel sets all four, and right stays -1 when
    // none is found.
    int left = picture.size.width;
    int right = -1;
    int top = picture.size.height;
    int bottom = -1;
    for (int y = std::max(0, static_cast<int>(topLeft.y));
         y < std::min(picture.size.height, static_cast<int>(bottomRight.y)); ++y) {
      for (int x = std::max(0, static_cast<int>(topLeft.x));
           x < std::min(picture.size.width, static_cast<int>(bottomRight.x)); ++x) {
        const Color pixel = picture.at(x, y);
        // The weakest channel has to reach 200. That passes over the red of the pill, however
        // strong its red channel is.
        if (std::min({pixel.r, pixel.g, pixel.b}) < 200) continue;
        left = std::min(left, x);
        // Right and bottom lie one past the last white pixel, so right - left is the width in
        // pixels.
        right = std::max(right, x + 1);
        top = std::min(top, y);
        bottom = std::max(bottom, y + 1);
      }
    }
    if (right < 0) return std::nullopt;
    // From pixels, rows from the top, back to design units.
    const float perUnit = (bottomRight.x - topLeft.x) / (box.width + 2 * margin);
    return Rect{box.x - margin + (static_cast<float>(left) - topLeft.x) / perUnit,
                box.maxY() + margin - (static_cast<float>(bottom) - topLeft.y) / perUnit,
                static_cast<float>(right - left) / perUnit, static_cast<float>(bottom - top) / perUnit};
  }
};

TEST_P(RedPointCount, StandsInsideItsPillAndInItsMiddle) {
  auto* badge = stage().add<RedPointNode>(RedPointOptions{.content = 0});
  badge->setPosition(200, 300);
  badge->show();
  // One figure, two figures, and a number that turns into "99+", the widest text.
  for (const int count : {7, 42, 100}) {
    SCOPED_TRACE(count);
    badge->setContent(count);
    player.step();
    player.snapshot(fmt::format("red-point-{}-{}x{}", count, GetParam().width, GetParam().height));
    const Rect pill = screen::find("RedPointNode/Scale9Sprite")->getWorldBoundingBox();
    // The margin of 12 lets figures that stick out of the pill be found, so that they fail the
    // bounds below instead of being cropped.
    const auto figures = whiteAround(pill, 12);
    ASSERT_TRUE(figures);
    // The pill's red body stops 1.5 short of its box all round.
    EXPECT_GE(figures->y, pill.y + 1.5F);
    EXPECT_LE(figures->maxY(), pill.maxY() - 1.5F);
    EXPECT_GE(figures->x, pill.x + 1.5F);
    EXPECT_LE(figures->maxX(), pill.maxX() - 1.5F);
    EXPECT_NEAR(figures->center().y, pill.center().y, 1.5);
    EXPECT_NEAR(figures->center().x, pill.center().x, 1.5);
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, RedPointCount,
                         testing::Values(PixelSize{720, 1280}, PixelSize{720, 1600}, PixelSize{1080, 1440}),
                         shapeName);

}  // namespace
}  // namespace sg
