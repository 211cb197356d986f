/*
 * Checks the widgets that the static factories of TestLayerBase build for debug pages. They are
 * examined as returned, without being added to the stage, so sizes, positions and texts must be
 * right from construction on.
 */
#include "app/uikit/buttons/XKSwitchButton.h"
#include "app/views/test/TestLayerBase.h"
#include "engine/scene/Label.h"
#include "engine/widgets/EditBox.h"
#include "support/BlankStage.h"

namespace sg {
namespace {

using TestFactories = BlankStage;

TEST_F(TestFactories, ASwitchWithATitleStandsAfterItAndStartsAsAsked) {
  const auto off = TestLayerBase::newSwitchButtonEx("音效", false);
  const auto on = TestLayerBase::newSwitchButtonEx("音效", true);
  ASSERT_NE(on->switchButton, nullptr);
  EXPECT_FALSE(off->switchButton->getOn());
  EXPECT_TRUE(on->switchButton->getOn());
  // A separate label with the same title supplies the width, so the check does not depend on the
  // font. The whole widget must be exactly as wide as title and switch together.
  const float titleWidth = TestLayerBase::newLabel("音效")->getContentSize().width;
  EXPECT_FLOAT_EQ(on->getContentSize().width, titleWidth + on->switchButton->getContentSize().width);
  EXPECT_GT(on->switchButton->getPosition().x, titleWidth);
}

TEST_F(TestFactories, ABareBoxStandsByItsLeftEdgeAndStartsEmpty) {
  const auto box = TestLayerBase::newEditbox({96, 38});
  EXPECT_EQ(box->getContentSize(), (Size{96, 38}));
  // With this anchor the box is placed by the middle of its left edge.
  EXPECT_EQ(box->getAnchorPoint(), (Vec2{0, 0.5F}));
  EXPECT_EQ(box->getText(), "");
  EXPECT_EQ(box->getFontSize(), 22);
  EXPECT_EQ(box->getFontName(), "Paint Boy");
}

TEST_F(TestFactories, AFieldKeepsItsSizeWhateverItsText) {
  // The texts are empty, short and too long for a width of 200. Even the last must keep the font
  // at 38 and come back uncut.
  for (const char* text : {"", "7", "一个放不下的很长很长很长很长很长很长很长的地址"}) {
    SCOPED_TRACE(text);
    const auto field = TestLayerBase::newInput("地址", 200, text);
    ASSERT_NE(field->input, nullptr);
    EXPECT_EQ(field->input->getFontSize(), 38);
    EXPECT_EQ(field->input->getText(), text);
  }
}

}  // namespace
}  // namespace sg
