#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/guide/GuideManager.h"
#include "app/views/GuideRootLayer.h"
#include "app/views/guide/GuideLayer.h"
#include "app/views/guide/HomeGuideNode.h"
#include "app/views/guide/MainGuideLayer.h"
#include "app/views/guide/MainGuideNode.h"
#include "engine/scene/Label.h"
#include "support/BlankStage.h"

namespace sg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GuideViews : public BlankStage {
 protected:
  static Node* addBox(Rect box) {
    Node* node = stage().add<Node>();
    node->setPosition(box.x, box.y);
    node->setContentSize({box.width, box.height});
    return node;
  }
  static GuideRootLayer& guideRoot() { return *controller().getGuideRootLayer(); }
  static const std::string& contentOf(int step) {
    return gMgr->getGuideManager().getConfigGuideStepById(step)->content;
  }

  bool letsThrough(Vec2 point) {
    const int before = touchesOnStage;
    stroke({point});
    return touchesOnStage > before;
  }
};

TEST_F(GuideViews, OnlyTouchesInTheHoleGetThrough) {
  const GuideTargets targets{.node = addBox({100, 700, 100, 100}), .fromNode = addBox({300, 900, 100, 100})};

  guideRoot().executeHomeGuide(MainGuideStep::kMerge, targets);
  EXPECT_TRUE(letsThrough({101, 701}));
  EXPECT_TRUE(letsThrough({399, 701}));
  EXPECT_TRUE(letsThrough({399, 999}));
  EXPECT_FALSE(letsThrough({99, 750}));
  EXPECT_FALSE(letsThrough({350, 1001}));

  guideRoot().executeHomeGuide(15, targets);
  player.wait(1.5);
  EXPECT_TRUE(letsThrough({150, 750}));
  EXPECT_FALSE(letsThrough({350, 950}));
  EXPECT_TRUE(player.sees("imgGlow"));
  EXPECT_FALSE(player.sees("imgBg")) << "the step has no text";

  dynamic_cast<MainGuideLayer&>(*guideRoot().getGuideLayer()).setIsBlock(true);
  EXPECT_FALSE(letsThrough({150, 750}));
}

TEST_F(GuideViews, SkippingCompletesTheTextButNotTheStep) {
  guideRoot().executeHomeGuide(MainGuideStep::kFirstBuy, {.node = addBox({200, 20, 300, 100})});
  player.wait(0.9);
  EXPECT_FALSE(player.sees("imgGlow"));
  player.until("btnSkip", 0.3);

  player.tap("btnSkip");
  EXPECT_FALSE(player.sees("btnSkip"));
  EXPECT_TRUE(player.reads(contentOf(MainGuideStep::kFirstBuy)));
  EXPECT_NE(guideRoot().getGuideLayer(), nullptr);
}

TEST_F(GuideViews, TheDialogCallsBackOnceASecondAfterTheTextOrAtOnceOnASkip) {
  auto* dialog = stage().add<MainGuideNode>();
  dialog->setPosition(360, 400);
  std::vector<bool> skips;
  const auto start = [&] {
    dialog->setContent(MainGuideStep::kFirstBuy, [&](bool skipped) { skips.push_back(skipped); });
  };

  start();
  player.untilGone("btnSkip");
  player.wait(0.9);
  EXPECT_THAT(skips, IsEmpty());
  player.wait(0.2);
  EXPECT_THAT(skips, ElementsAre(false));

  start();
  dialog->skipOnClicked();
  EXPECT_THAT(skips, ElementsAre(false, true));
  player.wait(4);
  EXPECT_EQ(skips.size(), 2);
}

TEST_F(GuideViews, ANoticeShowsBesideItsAnchorOnlyWhenThePanelHasItsBubble) {
  Node* panel = stage().add<Node>();
  Node* anchor = addBox({100, 500, 50, 50});
  auto* notices = stage().add<HomeGuideNode>(*panel);
  Node* bubble = panel->add<Node>();
  bubble->setName("notice11");
  bubble->add<Node>()->setName("imgBg");
  bubble->add<Label>()->setName("labContent");

  notices->showOnceNotice(12, {1}, *anchor);
  EXPECT_FALSE(notices->getGuideIdAt(*anchor));

  notices->showOnceNotice(11, {4}, *anchor);
  player.wait(1);
  EXPECT_TRUE(player.reads(contentOf(11)));
  EXPECT_EQ(bubble->getPosition(), Vec2(175, 662));
  EXPECT_EQ(notices->getGuideIdAt(*anchor), 11);
  player.wait(5.5);
  EXPECT_EQ(bubble->getOpacity(), 0);
  EXPECT_FALSE(notices->getGuideIdAt(*anchor));
}

TEST_F(GuideViews, TheGentleGuideBlocksNothingAndCountsDownToZero) {
  auto* overlay =
      stage().add<GuideLayer>(GuideLayerOptions{.hole = {100, 100, 88, 88}, .handPos = Vec2{188, 100}});
  overlay->add<GuideNode>(11)->setPosition(150, 400);
  EXPECT_TRUE(overlay->add<GuideNode>()->getChildren().empty());
  EXPECT_TRUE(letsThrough({600, 900}));
  EXPECT_TRUE(player.reads(contentOf(11)));
  EXPECT_TRUE(player.reads("5秒"));
  player.wait(7);
  EXPECT_TRUE(player.reads("0秒"));
}

}  // namespace
}  // namespace sg
