/*
 * Drives scrolling by touch, wheel and code, first on a list and then on a table that reuses its
 * cells. The list shows 400 of a content 3000 high, so it scrolls from 0 at the top to 2600. One
 * button fills that content, so a drag inside the list also begins on a button, and the click
 * count tells whether the list took the touch over.
 */
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/TableView.h"
#include "support/LayoutFixture.h"

namespace sg {
namespace {

using testing::ElementsAre;

class ScrollViewTest : public LayoutFixture {
 protected:
  ScrollViewTest() {
    show(R"(<scroll name="list" inset="0"><button name="item" size="fill 3000"/></scroll>)");
    list = view<ListView>("list");
    view<Button>("item")->setClickHandler([this] { ++clicks; });
  }

  float scrolled() const { return list->getScrolled().y; }
  /// Drags upwards and holds still.
  void pull(float distance) {
    gInput->touchBegan({300, 200});
    gInput->touchMoved({300, 200 + distance});
    // The pause lets the finger come to rest, so that letting go afterwards adds no fling.
    wait(0.5);
  }

  ListView* list;
  int clicks = 0;
};

// The list must win the touch whether or not the button swallows it, and the button must return to
// its full size. A movement of 5 is still small enough for a click.
TEST_F(ScrollViewTest, ADragThatBeginsOnAButtonScrollsAndIsNoClick) {
  for (const bool swallows : {true, false}) {
    view<Button>("item")->setSwallowTouches(swallows);
    list->scrollToTop();
    pull(100);
    gInput->touchEnded({300, 300});
    wait(1);
    EXPECT_NEAR(scrolled(), 100, 1);
    EXPECT_EQ(view("item")->getScale(), 1);
  }
  EXPECT_EQ(clicks, 0);
  drag({300, 200}, {300, 205});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, AFlingCoastsAndTheTouchThatStopsItIsNoClick) {
  // The drag covers 300 and is released while moving, so getting beyond 350 proves that the list
  // coasted. The tap then only stops it.
  drag({300, 50}, {300, 350});
  step(3);
  tap({300, 200});
  const float stoppedAt = scrolled();
  EXPECT_GT(stoppedAt, 350);
  wait(1);
  EXPECT_EQ(scrolled(), stoppedAt);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, SpringsBackFromBeyondAnEndUnlessBounceIsOff) {
  pull(-100);
  // Beyond the end the content follows the finger by less than the full distance.
  EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(0), testing::Gt(-100)));
  gInput->cancelTouch();
  wait(1);
  EXPECT_EQ(scrolled(), 0);

  // From 2200 the drag reaches about 2500, and the fling carries on past the end. The list must
  // come to rest at exactly 3000 - 400 = 2600.
  list->scrollTo({0, 2200});
  drag({300, 50}, {300, 350});
  wait(2);
  EXPECT_EQ(scrolled(), 2600);

  list->setBounceEnabled(false);
  pull(100);
  EXPECT_EQ(scrolled(), 2600);
}

TEST_F(ScrollViewTest, TheWheelScrollsWhatLiesUnderThePointer) {
  gInput->turnWheel({300, 600}, {0, -1});
  wait(1);
  EXPECT_EQ(scrolled(), 0);
  gInput->turnWheel({300, 200}, {0, -1});
  wait(1);
  EXPECT_GT(scrolled(), 50);
}

TEST_F(ScrollViewTest, KeepsItsPlaceWhenTheContentGrowsAndStaysInsideWhenItShrinks) {
  // The offset is measured from the bottom end and is negative, so -2000 means 2600 - 2000 = 600
  // from the top. With a second item the range is 5600, and keeping 600 from the top makes it
  // -5000.
  list->setContentOffset({0, -2000});
  EXPECT_EQ(scrolled(), 600);
  list->pushBackItem(view("item")->clone());
  EXPECT_THAT(list->getContentOffset(), IsAt(0, -5000));
  list->removeAllItems();
  EXPECT_EQ(scrolled(), 0);
}

TEST_F(ScrollViewTest, ShowsABarOnlyAlongTheWaysItScrolls) {
  // The content is a little wider than the view, as a list's cells with their padding can be.
  list->setInnerContainerSize({620, 3000});
  // Two points where the bars appear, sampled at rest to compare with while a finger is down.
  const Vec2 right{594, 360};
  const Vec2 bottom{300, 6};
  const Color restingRight = pixelAt(right);
  const Color restingBottom = pixelAt(bottom);
  pull(100);
  EXPECT_THAT(pixelAt(right), testing::Not(LooksLike(restingRight)));
  EXPECT_THAT(pixelAt(bottom), LooksLike(restingBottom));

  list->setDirection(ScrollDirection::kBoth);
  pull(-20);
  EXPECT_THAT(pixelAt(bottom), testing::Not(LooksLike(restingBottom)));
}

class TableViewTest : public EngineFixture {
 protected:
  TableView* addTable(TableViewOptions options = {}) {
    options.viewSize = {300, 250};
    options.cellSize = {100, 100};
    options.numberOfCellsInTableView = [this] { return count; };
    options.tableCellTouched = [this](TableViewCell& cell) { touched.push_back(cell.getIdx()); };
    // Makes a cell only when the table has none to give back, so `made` is the most cells ever
    // needed at once.
    options.tableCellAtIndex = [this](TableView& table, int) {
      if (auto cell = table.dequeueCell()) return cell;
      ++made;
      return create<TableViewCell>();
    };
    auto* table = scene().add<TableView>(options);
    table->reloadData();
    return table;
  }

  int count = 1000;
  int made = 0;
  std::vector<int> touched;
};

TEST_F(TableViewTest, HoldsOnlyTheCellsInSightAndReusesThem) {
  TableView* table = addTable();
  // A view 250 high touches at most four rows of 100, so four cells serve the whole way. At 5030,
  // row 50 begins 30 above the view's top, which puts its bottom at 250 + 30 - 100 = 180.
  for (float y = 0; y <= 5030; y += 10) table->scrollTo({0, y});
  EXPECT_EQ(made, 4);
  EXPECT_EQ(table->cellAtIndex(49), nullptr);
  EXPECT_THAT(table->cellAtIndex(50)->convertToWorldSpace({0, 0}), IsAt(0, 180));

  table->reloadData();
  EXPECT_NE(table->cellAtIndex(50), nullptr);
  count = 1;
  table->reloadData();
  EXPECT_THAT(table->cellAtIndex(0)->convertToWorldSpace({0, 0}), IsAt(0, 150));
  // The spare cells have left the container and are not merely hidden.
  EXPECT_EQ(table->getInnerContainer()->getChildren().size(), 1);
  EXPECT_EQ(made, 4);
}

TEST_F(TableViewTest, ReportsTapsButNotDragsInEveryOrder) {
  count = 3;
  for (const auto& options : {TableViewOptions{}, TableViewOptions{.verticalFillOrder = FillOrder::kBottomUp},
                              TableViewOptions{.direction = ScrollDirection::kHorizontal}}) {
    TableView* table = addTable(options);
    // The same point hits row 0 from the top, row 2 when filled from the bottom, and column 1 when
    // laid out sideways. The drag must add nothing.
    tap({150, 240});
    drag({150, 200}, {100, 150});
    table->removeFromParent();
  }
  EXPECT_THAT(touched, ElementsAre(0, 2, 1));
}

}  // namespace
}  // namespace sg
