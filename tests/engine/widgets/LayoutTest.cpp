/*
 * Builds small layouts from markup and compares the boxes of named nodes with figures worked out
 * by hand. The parent is 600 by 400 with its origin at the bottom left, and a node without a
 * position is centred in it. Later tests change text, visibility, size or frames after building,
 * since a layout has to go on holding after it is loaded.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/layout/Attributes.h"
#include "support/LayoutFixture.h"

namespace sg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using LayoutTest = LayoutFixture;

TEST_F(LayoutTest, PlacesAndSizes) {
  // Offsets x and y count from the centre: x -50 gives 300 - 50 - 50 = 200, and y 25% gives 200 +
  // 100 - 20 = 280. Edges apply to the box as scaled: right -10 at scale 2 gives 600 + 10 - 200 =
  // 410. A mirrored node still has its visible left edge at 0. A single edge overrides its side of
  // the inset, so the last height is 400 - 20 - 50 = 330.
  const std::vector<std::pair<const char*, Rect>> cases{
      {R"(size="100 40")", {250, 180, 100, 40}},
      {R"(size="100 40" x="-50" y="25%")", {200, 280, 100, 40}},
      {R"(size="100 40" left="10" top="20")", {10, 340, 100, 40}},
      {R"(size="100 40" right="-10" bottom="5" scale="2")", {410, 5, 200, 80}},
      {R"(size="100 40" left="0" anchor="0 0" scale="-1 1")", {0, 200, 100, 40}},
      {R"(size="100 40" pos="50% 30" anchor="0 0")", {300, 30, 100, 40}},
      {R"(width="100%-40" height="fill")", {20, 0, 560, 400}},
      {R"(inset="10 20" top="50")", {10, 20, 580, 330}},
  };
  for (const auto& [attributes, box] : cases) {
    show(fmt::format(R"(<panel name="a" {}/>)", attributes));
    EXPECT_THAT(boxOf("a"), IsBox(box.x, box.y, box.width, box.height)) << attributes;
  }
}

TEST_F(LayoutTest, FollowsAResizedParentAndKeepsWhatCodeHasMoved) {
  show(R"(<panel inset="0"><node name="pinned" size="10" right="0" top="0"/></panel>
          <node name="moved" size="10" left="0" bottom="0"/>)");
  // Moving a node from code releases it from its left and bottom edges, so the resize leaves it
  // alone while the pinned one moves to 300 - 10 and 200 - 10.
  view("moved")->setPosition(105, 105);
  root->setContentSize({300, 200});
  EXPECT_THAT(boxOf("pinned"), IsBox(290, 190, 10, 10));
  EXPECT_THAT(boxOf("moved"), IsBox(100, 100, 10, 10));
}

TEST_F(LayoutTest, ARootWithoutASizeFollowsTheScreen) {
  writeResource("ccs/screen.csb", R"(<layout><node name="bar" size="fill 50" top="0"/></layout>)");
  root = scene().addChild(loadLayout("ccs/screen"));
  engine.resize({720, 1600});
  step();
  EXPECT_THAT(boxOf("bar"), IsBox(0, 1550, 720, 50));
}

TEST_F(LayoutTest, ARowStaysCentredAsItsChildrenChange) {
  show(R"(<row gap="10"><node name="icon" size="40"/><text name="amount" text="1"/></row>)");
  view<Label>("amount")->setString("1,234,567");
  // Equal margins on both sides mean that the row is centred, whatever width the font gives the
  // text.
  EXPECT_FLOAT_EQ(boxOf("icon").x, 600 - boxOf("amount").maxX());
  EXPECT_FLOAT_EQ(boxOf("amount").x, boxOf("icon").maxX() + 10);

  // A hidden child takes up neither room nor gap, so the icon is centred alone at (600 - 40) / 2 =
  // 280. The new node makes the row 40 + 10 + 50 = 100 wide, which starts at 250.
  view("amount")->setVisible(false);
  EXPECT_THAT(boxOf("icon"), IsBox(280, 180, 40, 40));
  view("icon")->getParent()->add<Node>()->setContentSize({50, 10});
  EXPECT_THAT(boxOf("icon"), IsBox(250, 180, 40, 40));
}

TEST_F(LayoutTest, StacksFillSpreadAndAlign) {
  show(R"(<row size="fill 100" bottom="0" gap="10" padding="20 5" align="start">
            <node name="a" size="40"/><node name="b" size="fill"/><node name="c" size="40" bottom="0"/>
            <node name="badge" size="10" float="true" right="0" top="0"/>
          </row>
          <column height="300" top="0" left="0" justify="spread" align="end">
            <node name="d" size="80 20"/><node name="e" size="20"/><node name="f" size="fill 20"/>
          </column>)");
  EXPECT_THAT(boxOf("a"), IsBox(20, 55, 40, 40));
  // The filling child gets what is left: 600 - 40 of padding - 80 of siblings - 20 of gaps = 460.
  // The bottom edge of c overrides the row's alignment. The floating badge is outside the flow and
  // is placed against the whole row, ignoring the padding.
  EXPECT_THAT(boxOf("b"), IsBox(70, 5, 460, 90));
  EXPECT_THAT(boxOf("c"), IsBox(540, 5, 40, 40));
  EXPECT_THAT(boxOf("badge"), IsBox(590, 90, 10, 10));
  // The column is as wide as its widest fixed child, 80, and the filling one takes that width.
  // Three heights of 20 leave 240 of the 300, so two gaps of 120 put the children at 380, 240 and
  // 100.
  EXPECT_THAT(boxOf("d"), IsBox(0, 380, 80, 20));
  EXPECT_THAT(boxOf("e"), IsBox(60, 240, 20, 20));
  EXPECT_THAT(boxOf("f"), IsBox(0, 100, 80, 20));
}

TEST_F(LayoutTest, AColumnGrowsWithItsWrappedText) {
  show(R"(<column name="column" width="200" top="0" padding="10"><text name="text" width="fill"/></column>)");
  view<Label>("text")->setString("离线期间你的枪械仍在赚取金币离线期间你的枪械仍在赚取金币");
  const float height = boxOf("text").height;
  EXPECT_GT(height, 4 * 28);
  // The top stays at 400 while the height follows the text plus 20 of padding, so the bottom is
  // 400 - 20 - height.
  EXPECT_THAT(boxOf("column"), IsBox(200, 380 - height, 200, height + 20));
}

TEST_F(LayoutTest, AGridClosesUpOverHiddenCells) {
  show(R"(<grid columns="2" gap="10 20" left="0" top="0">
            <node name="a" size="50"/><node name="b" size="50"/><node name="c" size="30"/>
          </grid>)");
  EXPECT_THAT(boxOf("b"), IsBox(60, 350, 50, 50));
  // Cells are as large as the largest child, 50 by 50, and a smaller child is centred in its cell:
  // 10 in from the left, and 400 - 50 - 20 - 50 + 10 = 290 up. Once a is hidden, c moves into the
  // second cell of the first row.
  EXPECT_THAT(boxOf("c"), IsBox(10, 290, 30, 30));
  view("a")->setVisible(false);
  EXPECT_THAT(boxOf("c"), IsBox(70, 360, 30, 30));
}

TEST_F(LayoutTest, ATextShrinksToFitAndGrowsBack) {
  show(R"(<text name="text" fontSize="40" fit="150" right="10"/>)");
  auto* text = view<Label>("text");
  // Eight characters at size 40 are far wider than 150, so the type shrinks. The right edge must
  // hold at 600 - 10, and a short text must get the full size back.
  text->setString("一二三四五六七八");
  EXPECT_THAT(boxOf("text").width, testing::AllOf(testing::Gt(130), testing::Le(150)));
  EXPECT_FLOAT_EQ(boxOf("text").maxX(), 590);
  text->setString("一");
  EXPECT_EQ(text->getFontSize(), 40);
}

TEST_F(LayoutTest, AnImageKeepsItsSizeOrItsFitWhenItsFrameChanges) {
  show(R"(<image name="sized" size="30 10"/><image name="fitted" fit="100 50"/>)");
  // The given size wins over that of the new frame. A fit keeps the frame's proportions: 20 by 20
  // grows by 2.5, limited by the height, to 50 by 50.
  for (const char* name : {"sized", "fitted"}) view<Sprite>(name)->setSpriteFrame({.size = {20, 20}});
  EXPECT_THAT(boxOf("sized"), IsBox(285, 195, 30, 10));
  EXPECT_THAT(boxOf("fitted"), IsBox(275, 175, 50, 50));
}

TEST_F(LayoutTest, MistakesAreReportedAndTheRestIsBuilt) {
  // A node with an unreadable attribute is still built without it, and a layout that doesn't exist
  // still yields a node, so callers need no null check here.
  show(R"(<blob/><node name="a" lefft="3"/><node name="b" size="wide"/><node loop.x="1:0 0:5"/>)");
  EXPECT_THAT(diagnostics.errors(),
              ElementsAre(HasSubstr("<blob>: unknown element"), HasSubstr("unknown attribute lefft"),
                          HasSubstr(R"(cannot read size="wide")"), HasSubstr("cannot read loop.x")));
  EXPECT_NE(root->findDescendant("b"), nullptr);

  EXPECT_NE(loadLayout("ccs/absent"), nullptr);
  EXPECT_THAT(diagnostics.missing(), ElementsAre("ccs/absent.csb"));
  diagnostics.clear();
}

TEST_F(LayoutTest, TheGameMayDefineElements) {
  // The callback reads just its own attribute; a common one such as left is applied to whatever
  // node it returns.
  gLayouts->define("price", [](Attributes& attributes) {
    return create<Label>(LabelOptions{.text = fmt::format("{}元", *attributes.number("yuan"))});
  });
  show(R"(<price name="price" yuan="3" left="7"/>)");
  EXPECT_EQ(view<Label>("price")->getString(), "3元");
  EXPECT_FLOAT_EQ(boxOf("price").x, 7);
}

TEST_F(LayoutTest, ACloneIsDeepAndGoesOnLayingItselfOut) {
  show(R"(<row name="row" gap="10" left="0" bottom="0">
            <button name="button" size="100 40" text="领取" enabled="false"/>
            <scroll name="list" size="50"><node name="item" size="fill 200"/></scroll>
          </row>)");
  const NodePtr original = shared(view("row"));
  root = scene().addChild(root->clone());
  EXPECT_EQ(view<Button>("button")->getTitleText(), "领取");
  EXPECT_FALSE(view<Button>("button")->isEnabled());
  // The button's 100 and the gap of 10 put the item at 110. It hangs from the top of the 50 high
  // list, so its bottom is at 50 - 200 = -150.
  EXPECT_THAT(boxOf("item"), IsBox(110, -150, 50, 200));

  // The copy's row must close up by its own rules, without touching the original.
  view("button")->setVisible(false);
  EXPECT_THAT(boxOf("row"), IsBox(0, 0, 50, 50));
  EXPECT_EQ(original->getContentSize(), (Size{160, 50}));
}

// A plain label takes the layout label's place with its text, type size and colour, and the look of the
// options. It has no name: the caller keeps it, and the layout's label is gone.
TEST_F(LayoutTest, AConvertedLabelTakesTheLayoutsLabelsPlaceWithoutItsName) {
  show(R"(<node name="rich"><image name="image" size="10 10"/>
            <text name="label" text="十六把枪" fontSize="30" color="#ff0000" x="40" y="5" anchor="1 0.5" z="3"/>
          </node>)");
  auto* old = view<Label>("label");
  // Parent and width are read first, because the conversion detaches the old label.
  Node* parent = old->getParent();
  const float width = old->getContentSize().width;
  // Keeps the old label alive, so that it can still be asked for its parent afterwards.
  const NodePtr keptOld = old->shared_from_this();
  Label* label = convertToXKLabel(old, {.outline = TextOutline{kBlack, 2}, .bold = true, .dimensions = true});
  ASSERT_NE(label, old);
  EXPECT_EQ(old->getParent(), nullptr);
  EXPECT_EQ(label->getParent(), parent);
  EXPECT_EQ(label->getName(), "");
  EXPECT_EQ(label->getString(), "十六把枪");
  EXPECT_EQ(label->getFontSize(), 30);
  EXPECT_EQ(label->getTextColor(), Color::rgb(0xff0000));
  EXPECT_EQ(label->getPosition(), (Vec2{40, 5}));
  EXPECT_EQ(label->getAnchorPoint(), (Vec2{1, 0.5F}));
  EXPECT_EQ(label->getLocalZOrder(), 3);
  // The old width becomes the wrapping width, and a height of 0 leaves the number of lines open.
  EXPECT_EQ(label->getDimensions(), (Size{width, 0}));
  EXPECT_TRUE(label->getStyle().isBold);
  ASSERT_TRUE(label->getStyle().outline);
  EXPECT_EQ(label->getStyle().outline->width, 2);
}

}  // namespace
}  // namespace sg
