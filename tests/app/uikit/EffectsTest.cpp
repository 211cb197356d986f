/*
 * Runs the small text and popup effects and reads them at chosen moments: before the first wait
 * for their starting state, later for their course or end.
 */
#include "app/uikit/effects/Nicknames.h"
#include "app/uikit/effects/ScrollText.h"
#include "app/uikit/effects/SmallEffects.h"
#include "app/uikit/effects/SplitLabel.h"
#include "engine/widgets/layout/Layouts.h"
#include "support/EngineFixture.h"

namespace sg {
namespace {

using Effects = EngineFixture;

TEST_F(Effects, AScrollTextStartsAtItsTopWhateverItsLength) {
  const auto label = create<Label>(LabelOptions{.text = "短", .dimensions = {200, 0}});
  ScrollText* window = scene().addChild(createScrollText({200, 100}, label));
  // The content is never lower than its window, even for one character.
  EXPECT_EQ(window->getInnerContainer()->getContentSize().height, 100);

  window->setString("1\n2\n3\n4\n5\n6\n7\n8");
  EXPECT_GT(window->getInnerContainer()->getContentSize().height, 200);
  // The top edge of the long text has to meet the top of the window, which is at y 100.
  EXPECT_THAT(window->convertToNodeSpace(label->convertToWorldSpace({0, label->getContentSize().height})),
              IsAt(0, 100));
}

TEST_F(Effects, ASplitLabelTypesWholeCharactersAndSaysWhenItIsDone) {
  int done = 0;
  SplitLabel* label = scene().add<SplitLabel>();
  // A Chinese character takes three bytes in UTF-8, so typing byte by byte would show broken ones.
  label->setShowString("é中文", [&] { ++done; });
  EXPECT_EQ(label->getString(), "é");
  wait(0.3);
  EXPECT_EQ(label->getString(), "é中文");

  label->setShowString("再来一句", [&] { ++done; });
  label->skipAction();
  EXPECT_EQ(label->getString(), "再来一句");
  // Skipping has already called back; the wait would reveal a second call.
  wait(0.5);
  EXPECT_EQ(done, 2);
}

TEST_F(Effects, ANicknameIsCutToItsWidth) {
  EXPECT_EQ(getNicknameLabelString(200, "神枪手"), "神枪手");
  // The width given includes the dots, so they count against the limit.
  EXPECT_EQ(getNicknameLabelString(getNicknameWidth("百步..."), "百步穿杨神枪手"), "百步...");
}

TEST_F(Effects, APopupBouncesInUnderItsTitle) {
  Node* popup = scene().add();
  popup->addChild(loadLayout("ccs/app/vfxs/node_star_title_0"))->setName("nodeTitleAnim");
  showTitleAction(popup, "alert_title_wxts.png");
  EXPECT_LT(popup->getScale(), 0.1);
  wait(0.5);
  EXPECT_FLOAT_EQ(popup->getScale(), 1);
}

TEST_F(Effects, ARateIsStampedAfterAMomentAndAnArcBulgesBelowItsLine) {
  Label* label = scene().add<Label>(LabelOptions{.text = "old"});
  showRwRateAction(label, 2);
  label->runAction(getBezierAnimate({0, 0}, {600, 0}));
  EXPECT_EQ(label->getString(), "");

  wait(1);
  EXPECT_EQ(label->getString(), "X2");
  EXPECT_FLOAT_EQ(label->getScale(), 1.5);
  // Both ends of the arc are at y 0, so this depth is the bulge alone.
  EXPECT_LT(label->getPositionY(), -100);
  wait(1.1);
  EXPECT_THAT(label->getPosition(), IsAt(600, 0));
}

}  // namespace
}  // namespace sg
