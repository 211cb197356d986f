/*
 * Checks that the level-up button switches between its price face and its full face. The fixture
 * builds a bare node with the three named children the button works on; the button takes that node
 * over on construction and redraws it on each resetData().
 */
#include <optional>

#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/text/NumberText.h"
#include "app/views/public/UpLevelBtnNode.h"
#include "support/BlankStage.h"

namespace sg {
namespace {

class UpLevelButton : public BlankStage {
 protected:
  void SetUp() override {
    BlankStage::SetUp();
    face = stage().add<Node>();
    for (const char* name : {"nodeNormal", "nodeFull", "nodeRich"}) face->add<Node>()->setName(name);
    // A leftover child lets the test see whether the button clears "nodeRich" before it puts its
    // own label there.
    old = face->view("nodeRich")->add<Node>();
    old->setName("placeholder");
  }
  bool shows(const char* name) const { return face->view(name)->isVisible(); }

  Node* face = nullptr;
  Node* old = nullptr;
};

TEST_F(UpLevelButton, ThePriceShowsWhileALevelIsOnSaleAndTheFullFaceOtherwise) {
  UpLevelBtnNode button(*face, UpLevelData{.state = 0, .gold = 12345});
  // One child means that the label has replaced the placeholder; two would mean it was added
  // beside it.
  EXPECT_EQ(face->view("nodeRich")->getChildren().size(), 1U);
  EXPECT_TRUE(shows("nodeNormal"));
  EXPECT_FALSE(shows("nodeFull"));
  EXPECT_EQ(button.label().getDisplayedText(), getNumberStr(12345));
  EXPECT_EQ(button.label().getDefaultLabelType(), RichLayoutType::kDiv1);
  // The gold coin and the number.
  EXPECT_EQ(button.label().getElements().size(), 2U);

  // Missing data and state 1 both lead to the full face, even when a gold price is given.
  for (const std::optional<UpLevelData> data : {std::optional<UpLevelData>{}, {{.state = 1, .gold = 5}}}) {
    button.resetData(data);
    EXPECT_FALSE(shows("nodeNormal"));
    EXPECT_TRUE(shows("nodeFull"));
  }
  // The state is left at its default, which counts as on sale, so the button must also find its
  // way back from the full face.
  button.resetData(UpLevelData{.gold = 7});
  EXPECT_TRUE(shows("nodeNormal"));
  EXPECT_EQ(button.label().getDisplayedText(), getNumberStr(7));
}

}  // namespace
}  // namespace sg
