/*
 * Swaps a text field in a small form for a new edit box and checks what comes across. The box
 * takes the field's name, tag, place among its siblings, position, size, text and hint, while the
 * length limit and the background come from the call. A step runs between the swap and the look at
 * the form. A node of another kind, or null, gives null.
 */
#include "app/utils/EditBoxHelper.h"
#include "engine/scene/Label.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "support/EngineFixture.h"

namespace sg {
namespace {

using EditBoxHelperTest = EngineFixture;

TEST_F(EditBoxHelperTest, AFieldMakesWayForABoxInItsPlace) {
  Node* form = scene().add();
  form->add<Label>();
  auto* field = form->add<EditBox>(EditBoxOptions{
      .size = {300, 48}, .text = "abc", .fontSize = 30, .placeHolder = "昵称", .maxLength = 8});
  field->setName("txtName");
  field->setTag(7);
  field->setAnchorPoint({0, 0.5F});
  field->setPosition(40, 60);
  form->add<Label>();

  EditBox* box = EditBoxHelper::replaceTextField(field, 4, "#no_such_frame.png");
  diagnostics.clear();
  ASSERT_NE(box, nullptr);
  EXPECT_NE(box, field);
  step();
  EXPECT_EQ(form->view<EditBox>("txtName"), box);
  ASSERT_EQ(form->getChildren().size(), 3);
  EXPECT_EQ(form->getChildren()[1].get(), box) << "between the same neighbours";
  EXPECT_EQ(box->getTag(), 7);
  EXPECT_THAT(box->getPosition(), IsAt(40, 60));
  EXPECT_EQ(box->getContentSize(), (Size{300, 48}));
  EXPECT_EQ(box->getText(), "abc");
  EXPECT_EQ(box->getFontSize(), 26);
  EXPECT_EQ(box->getPlaceHolder(), "昵称");
  // Returns the size of the last label met in the walk, or 0 if there is none. It reads 26 while
  // the box holds "abc" and 30 once the text is empty, so the field's 30 shrinks for the text
  // alone.
  const auto shownSize = [box] {
    float size = 0;
    box->walk([&size](Node& node) {
      if (const auto* label = dynamic_cast<Label*>(&node)) size = label->getFontSize();
    });
    return size;
  };
  EXPECT_EQ(shownSize(), 26);
  box->setText("");
  EXPECT_EQ(shownSize(), 30) << "the hint keeps the field's size";
  EXPECT_EQ(box->getMaxLength(), 4);
  EXPECT_EQ(box->getBackground()->getSpriteFrame().source, "#public_input_bg_01.png");

  // Only the length asked for limits the new box, not the old field's.
  EXPECT_EQ(EditBoxHelper::replaceTextField(box)->getMaxLength(), 0);
}

TEST_F(EditBoxHelperTest, ANodeThatIsNoFieldStaysWhereItIs) {
  Node* form = scene().add();
  auto* label = form->add<Label>();
  EXPECT_EQ(EditBoxHelper::replaceTextField(label), nullptr);
  EXPECT_EQ(EditBoxHelper::replaceTextField(nullptr), nullptr);
  EXPECT_EQ(label->getParent(), form);
}

}  // namespace
}  // namespace sg
