/*
 * Checks the guide overlays: which touches they let through, where the glow, hand and text bubble
 * stand, and how the dialogs and notices run over time. Most tests place plain boxes on the stage
 * as targets, start a step through the guide root and look at the overlay that getGuideLayer()
 * hands back. Others put a dialog or notice node on the stage by itself. Expected texts come from
 * the guide manager's step rows, so they follow the configuration. Waits are chosen just before or
 * after a moment of change, so new timings need new waits.
 */
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/guide/GuideManager.h"
#include "app/utils/AssetNames.h"
#include "app/utils/Utils.h"
#include "app/views/GuideRootLayer.h"
#include "app/views/guide/GuideLayer.h"
#include "app/views/guide/HomeGuideNode.h"
#include "app/views/guide/MainGuideLayer.h"
#include "app/views/guide/MainGuideNode.h"
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/scene/Label.h"
#include "support/BlankStage.h"

namespace sg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GuideViews : public BlankStage {
 protected:
  // The box's x and y become the node's position, which is its lower left corner as long as the
  // anchor point is left at the origin.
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

  // Taps a single point and tells whether the stage's touch count grew, which happens only if no
  // overlay swallowed the touch.
  bool letsThrough(Vec2 point) {
    const int before = touchesOnStage;
    stroke({point});
    return touchesOnStage > before;
  }
};

TEST_F(GuideViews, OnlyTouchesInTheHoleGetThrough) {
  // The step's hole spans both boxes, from (100, 700) to (400, 1000). The point (399, 701) lies in
  // neither box and still gets through.
  const GuideTargets targets{.node = addBox({100, 700, 100, 100}), .fromNode = addBox({300, 900, 100, 100})};

  guideRoot().executeHomeGuide(MainGuideStep::kMerge, targets);
  EXPECT_TRUE(letsThrough({101, 701}));
  EXPECT_TRUE(letsThrough({399, 701}));
  EXPECT_TRUE(letsThrough({399, 999}));
  EXPECT_FALSE(letsThrough({99, 750}));
  EXPECT_FALSE(letsThrough({350, 1001}));

  // For this step the hole is the first box alone, so the centre of fromNode, which was open
  // before, is now closed.
  guideRoot().executeHomeGuide(15, targets);
  player.wait(1.5);
  EXPECT_TRUE(letsThrough({150, 750}));
  EXPECT_FALSE(letsThrough({350, 950}));
  EXPECT_TRUE(player.sees("imgGlow"));
  EXPECT_FALSE(player.sees("imgBg")) << "the step has no text";

  // Blocking closes the hole as well: the point that got through a moment ago is now held back.
  dynamic_cast<MainGuideLayer&>(*guideRoot().getGuideLayer()).setIsBlock(true);
  EXPECT_FALSE(letsThrough({150, 750}));
}

TEST_F(GuideViews, TheHoleStartsAtAScaledNodesCornerAndKeepsItsUnscaledSize) {
  // Drawn at half size the node covers 300 to 400 by 700 to 750, but the hole keeps 200 x 100 and
  // so reaches (500, 800). The point (495, 795) is therefore open although it lies outside the
  // picture.
  Node* half = addBox({300, 700, 200, 100});
  half->setScale(0.5F);
  guideRoot().executeHomeGuide(MainGuideStep::kFight, {.node = half});
  EXPECT_TRUE(letsThrough({302, 702}));
  EXPECT_TRUE(letsThrough({495, 795}));
  EXPECT_FALSE(letsThrough({298, 750}));
  EXPECT_FALSE(letsThrough({505, 750}));
}

TEST_F(GuideViews, SkippingCompletesTheTextButNotTheStep) {
  guideRoot().executeHomeGuide(MainGuideStep::kFirstBuy, {.node = addBox({200, 20, 300, 100})});
  player.wait(0.9);
  EXPECT_FALSE(player.sees("imgGlow"));
  player.until("btnSkip", 0.3);

  player.tap("btnSkip");
  EXPECT_FALSE(player.sees("btnSkip"));
  // The skip shows the whole text at once, while the overlay stays up because the step itself is
  // still to be done.
  EXPECT_TRUE(player.reads(contentOf(MainGuideStep::kFirstBuy)));
  EXPECT_NE(guideRoot().getGuideLayer(), nullptr);
}

TEST_F(GuideViews, TheDialogStandsCentredOnALine400AboveTheScreensBottom) {
  guideRoot().executeHomeGuide(MainGuideStep::kMerge, {.node = addBox({16, 695, 170, 100})});
  player.until("imgBg", 1.2);

  const Rect box = guideRoot().getGuideLayer()->view("imgBg")->getWorldBoundingBox();
  // Together with the next check this leaves a range from just above 400 to 430 for the lower edge
  // of the text's box.
  EXPECT_NEAR(box.y, 400, 30) << "it stands on the line, not below it";
  EXPECT_GT(box.y, 400);
  const Rect dialog = guideRoot().getGuideLayer()->view("nodeDialog")->getWorldBoundingBox();
  EXPECT_FLOAT_EQ(dialog.x, gDirector->getVisibleSize().width / 2);
  EXPECT_FLOAT_EQ(dialog.y, 400);
}

TEST_F(GuideViews, TheDialogCallsBackOnceASecondAfterTheTextOrAtOnceOnASkip) {
  auto* dialog = stage().add<MainGuideNode>();
  dialog->setPosition(360, 400);
  std::vector<bool> skips;
  const auto start = [&] {
    dialog->setContent(MainGuideStep::kFirstBuy, [&](bool skipped) { skips.push_back(skipped); });
  };

  start();
  // The skip button goes when the text is complete, so the second is counted from here: nothing
  // after 0.9 s, one call after 1.1 s.
  player.untilGone("btnSkip");
  player.wait(0.9);
  EXPECT_THAT(skips, IsEmpty());
  player.wait(0.2);
  EXPECT_THAT(skips, ElementsAre(false));

  start();
  dialog->skipOnClicked();
  EXPECT_THAT(skips, ElementsAre(false, true));
  // Long enough for a delayed call to arrive, which shows that the skip has taken the place of the
  // timed callback and does not come on top of it.
  player.wait(4);
  EXPECT_EQ(skips.size(), 2);
}

TEST_F(GuideViews, ANoticeShowsBesideItsAnchorOnlyWhenThePanelHasItsBubble) {
  Node* panel = stage().add<Node>();
  Node* anchor = addBox({100, 500, 50, 50});
  auto* notices = stage().add<HomeGuideNode>(*panel);
  // The notice node looks for its bubble in the panel by the name "notice" and the step's id, with
  // "imgBg" and "labContent" inside.
  Node* bubble = panel->add<Node>();
  bubble->setName("notice11");
  bubble->add<Node>()->setName("imgBg");
  bubble->add<Label>()->setName("labContent");

  // The panel has no "notice12", so nothing is shown and the anchor is not marked as taken.
  notices->showOnceNotice(12, {1}, *anchor);
  EXPECT_FALSE(notices->getGuideIdAt(*anchor));

  notices->showOnceNotice(11, {4}, *anchor);
  player.wait(1);
  EXPECT_TRUE(player.reads(contentOf(11)));
  EXPECT_EQ(bubble->getPosition(), Vec2(175, 662));
  EXPECT_EQ(notices->getGuideIdAt(*anchor), 11);
  // After 6.5 s in all the bubble has faded out, and the anchor is free again.
  player.wait(5.5);
  EXPECT_EQ(bubble->getOpacity(), 0);
  EXPECT_FALSE(notices->getGuideIdAt(*anchor));
}

TEST_F(GuideViews, ARepeatedNoticeSpeaksOnceItIsInAndComesBackAfterItsPause) {
  // Copies of the click sound stand in under the clip names of step 31, so that there is a file to
  // play for each.
  for (const char* clip : {"guide_sound/guide_31_1.mp3", "guide_sound/guide_31_2.mp3"}) {
    ASSERT_TRUE(saveFile(clip, *gFiles->read(audioFile("sound/click"))));
  }
  Node* panel = stage().add<Node>();
  auto* notices = stage().add<HomeGuideNode>(*panel);
  Node* bubble = panel->add<Node>();
  bubble->setName("notice31");
  bubble->add<Node>()->setName("imgBg");
  bubble->add<Label>()->setName("labContent");
  bubble->setOpacity(0);

  notices->showNotice(31, true);
  player.wait(0.3);
  // After 0.3 s the fade of 0.4 s is still running; the check after 0.5 s finds the clip started
  // and the bubble fully opaque.
  EXPECT_NE(gAudio->getLastEffectName(), "guide_sound/guide_31_1.mp3") << "not while it fades in";
  player.wait(0.2);
  EXPECT_EQ(gAudio->getLastEffectName(), "guide_sound/guide_31_1.mp3");
  EXPECT_EQ(bubble->getOpacity(), 255);
  // In for 0.4 s, up for 8, out in 1 and away for 20.
  player.wait(9.2);
  // This is 9.7 s after the start, just past the end of the fade out at 0.4 + 8 + 1 = 9.4 s.
  EXPECT_EQ(bubble->getOpacity(), 0);
  player.wait(20.2);
  // At 29.9 s the pause, over at 29.4 s, has ended and the bubble is fading in again.
  EXPECT_GT(bubble->getOpacity(), 0);
}

TEST_F(GuideViews, TheGentleGuideBlocksNothingAndCountsDownToZero) {
  auto* overlay =
      stage().add<GuideLayer>(GuideLayerOptions{.hole = {100, 100, 88, 88}, .handPos = Vec2{188, 100}});
  overlay->add<GuideNode>(11)->setPosition(150, 400);
  // A guide node made without a step id stays empty.
  EXPECT_TRUE(overlay->add<GuideNode>()->getChildren().empty());
  // The point is far outside the hole of 88 x 88 at (100, 100), and yet the touch arrives.
  EXPECT_TRUE(letsThrough({600, 900}));
  EXPECT_TRUE(player.reads(contentOf(11)));
  EXPECT_TRUE(player.reads("5秒"));
  // Two seconds more than the countdown needs, to show that it stops at 0 and does not go below.
  player.wait(7);
  EXPECT_TRUE(player.reads("0秒"));
}

// Finds the first direct child of the given type, or null. Deeper descendants are not searched.
template <class T>
T* childOf(Node& parent) {
  for (const NodePtr& child : parent.getChildren()) {
    if (auto* found = dynamic_cast<T*>(child.get())) return found;
  }
  return nullptr;
}

// Compares by distance with a tolerance, as places such as 158.4 are not exact in floating point.
MATCHER_P(NearPoint, expected, "") {
  return glm::distance(arg, expected) < 0.01F;
}

struct OlderStep {
  int step;
  // Here x and y hold the glow's centre, not its corner. For step 3 the size of 108 is a hole of
  // 88 and 20 more.
  Rect glow;
  // Empty for a step that shows no hand; the test then requires that the node is absent.
  std::optional<Vec2> hand;
  Vec2 bubble;
};

class OlderGuideSteps : public GuideViews, public testing::WithParamInterface<OlderStep> {};

// The node is 100 x 60, centred on (300, 500).
TEST_P(OlderGuideSteps, EachStepPutsItsGlowHandAndBubbleByTheNode) {
  const OlderStep& expected = GetParam();
  Node* node = addBox({300, 500, 100, 60});
  // Moving the anchor to the middle turns the given corner into the centre, so the node covers 250
  // to 350 by 470 to 530.
  node->setAnchorPoint({0.5F, 0.5F});
  guideRoot().executeGuideStep(expected.step, {.node = *node});

  auto* overlay = dynamic_cast<GuideLayer*>(guideRoot().getGuideLayer());
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(guideRoot().getExecuteingGuideId(), expected.step);
  const Node* glow = overlay->view("imgGlow");
  const Size glowSize = glow->getContentSize();
  EXPECT_EQ((Rect{glow->getPosition().x, glow->getPosition().y, glowSize.width, glowSize.height}),
            expected.glow);
  const Node* hand = overlay->getChildByName("nodeHand");
  // Checks both directions: a missing hand and an unexpected one fail alike.
  ASSERT_EQ(hand != nullptr, expected.hand.has_value());
  if (hand) {
    EXPECT_THAT(hand->getPosition(), NearPoint(*expected.hand));
  }
  const Node* bubble = childOf<GuideNode>(*overlay);
  ASSERT_NE(bubble, nullptr);
  EXPECT_THAT(bubble->getPosition(), NearPoint(expected.bubble));
  EXPECT_TRUE(player.reads("5秒")) << "a step without a row of its own still counts down";
}

// The glow's centre and size: the hole's, and 32 larger for the first two steps, 20 for the others.
INSTANTIATE_TEST_SUITE_P(
    Steps, OlderGuideSteps,
    testing::Values(OlderStep{1, {300, 500, 132, 92}, std::nullopt, {360, 840}},
                    OlderStep{2, {175, 459, 282, 114}, Vec2{250, 459}, {200, 738}},
                    OlderStep{3, {294, 514, 108, 108}, Vec2{338, 470}, {158.4F, 588.8F}},
                    OlderStep{4, {300, 493, 170, 78}, Vec2{345, 475.6F}, {158.4F, 588.8F}},
                    OlderStep{5, {301, 519, 108, 108}, Vec2{345, 475}, {158.4F, 588.8F}},
                    OlderStep{6, {300, 538, 170, 78}, Vec2{345, 520.6F}, {158.4F, 588.8F}}));

TEST_F(GuideViews, AnOlderStepStartsOnceAndTakesThePlaceOfTheOverlayBefore) {
  Node* node = addBox({300, 500, 100, 60});
  guideRoot().executeGuideStep(3, {.node = *node});
  Node* first = guideRoot().getGuideLayer();
  // Asking again for the running step keeps its overlay; the same pointer shows that it was not
  // built anew.
  guideRoot().executeGuideStep(3, {.node = *node});
  EXPECT_EQ(guideRoot().getGuideLayer(), first);

  guideRoot().executeGuideStep(7, {.node = *node});
  EXPECT_EQ(guideRoot().getGuideLayer(), nullptr) << "there is no seventh step, and the third is gone";
  // The root forgets the overlay at once, but the tree is searched only after a frame has passed.
  player.step();
  EXPECT_EQ(childOf<GuideLayer>(guideRoot()), nullptr);
}

TEST_F(GuideViews, TheSixthStepMovesARightHandPanelAsideFirst) {
  Node* panel = stage().add<Node>();
  panel->setAnchorPoint({1, 0.5F});
  panel->setPosition(700, 300);
  Node* node = panel->add<Node>();
  node->setPosition(20, 40);
  guideRoot().executeGuideStep(6, {.node = *node, .layer = panel});

  // The panel moves 60 to the right before the node is measured; measured first, the glow would
  // stand at x = 720. Its height is 340 + 9 + 58 / 2 = 378.
  EXPECT_EQ(panel->getPosition(), Vec2(760, 300));
  // The node stands at (780, 340); the hole reaches 75 left of it and starts 9 above it.
  EXPECT_EQ(guideRoot().getGuideLayer()->view("imgGlow")->getPosition(), Vec2(780, 378));
}

TEST_F(GuideViews, OlderStepsMayStartOnlyWithinTheMainlineWhileTheGuideIsOn) {
  GuideManager& guides = gMgr->getGuideManager();
  ASSERT_FALSE(guides.isMainlineGuideFinish());
  EXPECT_TRUE(guideRoot().checkGuideProgress(kMainGuideLine, 3));
  EXPECT_FALSE(guideRoot().checkGuideProgress(kMainGuideLine, 7)) << "no such step";
  EXPECT_FALSE(guideRoot().checkGuideProgress(kMainGuideLine, 15)) << "beyond the line";
  EXPECT_FALSE(guideRoot().checkGuideProgress(2, 3)) << "no such line";

  GuideRootLayer::setGuideStepIsDone(kMainGuideLine, MainGuideStep::kFirstBuy, true);
  EXPECT_TRUE(guides.isDoneGuideStep(MainGuideStep::kFirstBuy));
  guides.setMainlineGuideFinish();
  // The same line and step were accepted above; finishing the mainline alone turns the answer to
  // false.
  EXPECT_FALSE(guideRoot().checkGuideProgress(kMainGuideLine, 3));
}

TEST_F(GuideViews, TheTutorialShowsTheGuidesPagesInTurnAndThenNoMore) {
  const GuideLayerOptions params{.hole = {100, 100, 88, 88}};
  std::vector<std::string> pages;
  // Each call puts up the next page and answers true; the false after the last page ends the loop.
  while (guideRoot().executeGameTutorialGuide(params)) {
    auto* page = dynamic_cast<GameTutorialGuideLayer*>(guideRoot().getGuideLayer());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getLocalZOrder(), 100);
    pages.push_back(screen::textsOf(*page).at(0));
    player.step();
  }
  EXPECT_THAT(pages, ElementsAre(contentOf(11), contentOf(12), contentOf(13), contentOf(14)));
  EXPECT_NE(guideRoot().getGuideLayer(), nullptr) << "the last page stays until it is removed";
}

}  // namespace
}  // namespace sg
