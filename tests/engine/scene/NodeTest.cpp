/*
 * Checks how a node tree behaves as it enters, changes and leaves, and how scenes, sizes and
 * frames are handed on. Witness nodes write their callbacks to one log shared with the fixture,
 * and takeLog empties it, so an expectation sees just the events since the last one. Time moves
 * when a test calls step or advances its own clock. At thirty steps a second, a change of half a
 * second takes fifteen steps.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Scheduler.h"
#include "engine/scene/FramePacer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"

namespace sg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Log = std::vector<std::string>;

/// Writes down its five callbacks.
class Witness : public Scene {
 public:
  Witness(std::string name, std::shared_ptr<Log> log) : log_(std::move(log)) { setName(std::move(name)); }

 private:
  void onEnter() override { note("enter"); }
  void onEnterTransitionFinish() override { note("arrive"); }
  void onExitTransitionStart() override { note("depart"); }
  void onExit() override { note("exit"); }
  void onCleanup() override { note("cleanup"); }
  void note(const std::string& event) { log_->push_back(getName() + " " + event); }

  // Shared because the fixture's members are destroyed before its base class: a witness let go
  // after them still has a log to write to.
  std::shared_ptr<Log> log_;
};

class NodeTest : public EngineFixture {
 protected:
  std::shared_ptr<Witness> witness(const std::string& name) { return create<Witness>(name, log_); }
  Log takeLog() { return std::exchange(*log_, {}); }

  static Node* addNamed(Node* parent, const std::string& name) {
    Node* child = parent->add();
    child->setName(name);
    return child;
  }

 private:
  std::shared_ptr<Log> log_ = std::make_shared<Log>();
};

// Entering makes two passes over the subtree and leaving makes three. A pass ends before the next
// begins, and in each the child hears the event before its parent.
TEST_F(NodeTest, TheTransitionPairFiresAtOnceInARunningScene) {
  const auto parent = witness("parent");
  parent->addChild(witness("child"));
  EXPECT_THAT(takeLog(), IsEmpty());
  scene().addChild(parent);
  EXPECT_THAT(takeLog(), ElementsAre("child enter", "parent enter", "child arrive", "parent arrive"));
  parent->removeFromParent();
  EXPECT_THAT(takeLog(), ElementsAre("child depart", "parent depart", "child exit", "parent exit",
                                     "child cleanup", "parent cleanup"));
}

// The enter handler of `first` runs before `doomed` has had its turn, so `doomed` hears cleanup
// without ever entering, and `late` must be caught by the passes under way. The second handler
// removes the parent again while it is already being removed, which must not repeat an event.
TEST_F(NodeTest, CallbacksMayChangeTheTreeAndEachNodeStillHearsEachEventOnce) {
  const auto parent = create();
  Node* first = parent->add();
  Node* doomed = parent->addChild(witness("doomed"));
  first->onNodeEvent(NodeEvent::kEnter, [&] {
    doomed->removeFromParent();
    parent->addChild(witness("late"));
  });
  first->onNodeEvent(NodeEvent::kExitTransitionStart, [&] { parent->removeFromParent(); });
  scene().addChild(parent);
  EXPECT_THAT(takeLog(), ElementsAre("doomed cleanup", "late enter", "late arrive"));
  parent->removeFromParent();
  EXPECT_THAT(takeLog(), ElementsAre("late depart", "late exit", "late cleanup"));
}

TEST_F(NodeTest, ARemovedNodeLivesToTheEndOfTheFrame) {
  const WeakNode node = scene().add();
  node->removeFromParent();
  // Something still holds the node after its removal, so a callback may go on using it; the next
  // step lets it go.
  ASSERT_TRUE(node);
  EXPECT_EQ(node->getParent(), nullptr);
  step();
  EXPECT_FALSE(node);
}

TEST_F(NodeTest, ScenesAreSwappedBetweenFrames) {
  gDirector->replaceScene(witness("a"));
  EXPECT_THAT(takeLog(), IsEmpty());
  step();
  EXPECT_THAT(takeLog(), ElementsAre("a enter", "a arrive"));
  // A replacement waits for the next step, and a later one displaces it. The displaced scene never
  // entered, so cleanup is all it hears.
  gDirector->replaceScene(witness("skipped"));
  gDirector->replaceScene(witness("b"));
  step();
  EXPECT_THAT(takeLog(),
              ElementsAre("skipped cleanup", "a depart", "a exit", "a cleanup", "b enter", "b arrive"));
  EXPECT_EQ(scene().getClassName(), "Witness");
}

TEST_F(NodeTest, AFadeHoldsBothScenesUntilItEndsOrTheNextBegins) {
  gDirector->clearScenes();
  gDirector->replaceScene(witness("a"), Fade{0.5});
  step();
  EXPECT_THAT(takeLog(), ElementsAre("a enter", "a arrive")) << "the first scene starts without its fade";

  gDirector->replaceScene(witness("b"), Fade{0.5});
  // Fifteen steps leave the fade one short of its end: a has departed but not exited, and b has
  // entered but not arrived. A child added now enters at once, yet arrives together with b on the
  // sixteenth.
  step(15);
  scene().addChild(witness("child"));
  EXPECT_THAT(takeLog(), ElementsAre("a depart", "b enter", "child enter"));
  step();
  EXPECT_THAT(takeLog(), ElementsAre("a exit", "a cleanup", "child arrive", "b arrive"));

  gDirector->replaceScene(witness("c"), Fade{0.5});
  step(2);
  takeLog();
  // Replacing in the middle of a fade must clean up both of its scenes. The order is left open
  // here.
  gDirector->replaceScene(witness("d"));
  step();
  EXPECT_THAT(takeLog(), testing::IsSupersetOf({"b cleanup", "c cleanup", "d arrive"}));
  EXPECT_FALSE(gDirector->isInTransition());
}

TEST_F(NodeTest, TheNearestNameWinsAndThenTheEarlierParent) {
  Node* first = scene().add();
  Node* second = scene().add();
  // The nodes are made in the reverse of the order in which they must be found, so neither
  // creation order nor a depth-first search would pass: `deep` lies a level below the other two.
  Node* deep = addNamed(first->add(), "x");
  Node* underSecond = addNamed(second, "x");
  Node* underFirst = addNamed(first, "x");
  for (Node* expected : {underFirst, underSecond, deep}) {
    EXPECT_EQ(scene().findViewByName("x"), expected);
    expected->removeFromParent();
  }
}

TEST_F(NodeTest, AMissingViewIsReportedAndSearchedForAgain) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(scene().findViewByName("labGold"), nullptr);
  // A missing view still yields something that can be called without effect. The misses write two
  // lines but leave one diagnostic, and they don't hide a node added later.
  scene().view<Label>("labGold")->setString("goes nowhere");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "can not find : labGold\ncan not find : labGold\n")
      << "every miss is written";
  EXPECT_THAT(diagnostics.missing(), ElementsAre(HasSubstr("labGold")));
  diagnostics.clear();
  Node* added = addNamed(&scene(), "labGold");
  EXPECT_EQ(scene().findViewByName("labGold"), added);
}

TEST_F(NodeTest, HitTestsFollowAnchorScaleAndRotation) {
  Node* parent = scene().add();
  parent->setPosition(100, 200);
  parent->setRotation(90);
  Node* box = parent->add();
  box->setContentSize({40, 10});
  box->setAnchorPoint({0, 0.5});
  box->setScale(2);
  // The point lies 40 right of the anchor, which scale 2 makes 80. The parent's quarter turn
  // clockwise points that down, so 200 becomes 120. The box now spans x 90 to 110, hence 109 is
  // inside and 111 outside.
  EXPECT_THAT(box->convertToWorldSpace({40, 5}), IsAt(100, 120));
  EXPECT_TRUE(box->containsWorldPoint({109, 121}));
  EXPECT_FALSE(box->containsWorldPoint({111, 121}));
  // Scale 0 has no inverse, so the hit test has to answer false even for the anchor itself.
  box->setScale(0);
  EXPECT_FALSE(box->containsWorldPoint({100, 200}));
}

TEST_F(NodeTest, ACloneIsDeepAndIndependent) {
  Node* row = scene().add<Scale9Sprite>("", Size{200, 50});
  auto* label = row->add<Label>(LabelOptions{.text = "一", .position = {10, 20}});
  label->setName("title");

  const NodePtr copy = row->clone();
  label->setString("二");
  EXPECT_EQ(copy->dumpNode(), "- \"\" Scale9Sprite\n-- \"title\" Label\n");
  EXPECT_EQ(copy->getContentSize(), (Size{200, 50}));
  EXPECT_EQ(copy->view<Label>("title")->getString(), "一");
  EXPECT_THAT(copy->view("title")->getPosition(), IsAt(10, 20));
}

TEST_F(NodeTest, ColourAndOpacityReachEveryNodeOfTheSubtree) {
  Node* root = scene().add();
  Node* middle = root->add();
  // Cascading stops here, so the leaf is reached only if the subtree calls set every node
  // themselves.
  middle->setCascadeEnabled(false);
  Node* leaf = middle->add<Sprite>("");
  const Color red{255, 0, 0};

  root->setChildrenColor(red);
  root->setChildrenOpacity(100);
  for (const Node* node : {root, middle, leaf}) {
    EXPECT_TRUE(node->getColor() == red);
    EXPECT_EQ(node->getOpacity(), 100);
  }

  root->tintChildrenToColor(0.5, kWhite);
  root->fadeChildrenToOpacity(0.5, 255);
  step(5);
  EXPECT_GT(leaf->getOpacity(), 100);
  EXPECT_LT(leaf->getOpacity(), 255);
  step(30);
  for (const Node* node : {root, middle, leaf}) {
    EXPECT_TRUE(node->getColor() == kWhite);
    EXPECT_EQ(node->getOpacity(), 255);
  }
}

TEST_F(NodeTest, LayersFollowTheScreenUntilTheyHaveASizeOfTheirOwn) {
  auto* full = scene().add<Layer>();
  auto* sized = scene().add<Layer>();
  sized->setContentSize({100, 100});
  // Made before the resize but added after it, so it has to catch up with the new screen. The
  // window's 360 by 780 becomes 720 wide, hence 1560 high.
  const auto outside = create<Layer>();

  engine.resize({360, 780});
  scene().addChild(outside);
  EXPECT_EQ(full->getContentSize(), (Size{720, 1560}));
  EXPECT_EQ(outside->getContentSize(), (Size{720, 1560}));
  EXPECT_EQ(sized->getContentSize(), (Size{100, 100}));
}

TEST_F(NodeTest, TheVisibleSizeKeepsTheDesignWidthOrHeight) {
  // A window narrower than 720 by 1280 keeps the width: 500 by 1085 gives 720 * 1085 / 500 =
  // 1562.4. A wider one keeps the height: 400 by 640 gives 1280 * 400 / 640 = 800. The flag turns
  // on somewhere between the heights 1555.2 and 1562.4.
  const struct {
    PixelSize window;
    Size visible;
    bool isTall;
  } cases[] = {{{1080, 1920}, {720, 1280}, false},  {{500, 1080}, {720, 1555.2F}, false},
               {{500, 1085}, {720, 1562.4F}, true}, {{400, 640}, {800, 1280}, false},
               {{1080, 1440}, {960, 1280}, false},  {{2160, 1080}, {2560, 1280}, false},
               {{300, 1080}, {720, 2592}, true}};
  for (const auto& [window, visible, isTall] : cases) {
    engine.resize(window);
    EXPECT_EQ(gDirector->getVisibleSize(), visible);
    EXPECT_EQ(gDirector->isKuanPing(), isTall);
    EXPECT_THAT(gDirector->getViewport().toDesign(Vec2{window.width, window.height} / 2.0F),
                IsAt(visible.width / 2, visible.height / 2));
  }
}

TEST(FramePacer, CatchesUpOnAHitchButDropsALongStall) {
  VirtualClock clock(0);
  FramePacer pacer(clock);
  EXPECT_EQ(pacer.takeDueFrames(), 1);
  EXPECT_EQ(pacer.takeDueFrames(), 0);
  // Three whole frames fall due and the half left over is kept, so the next is half a frame away.
  // After the long stall the backlog is dropped instead of being played out.
  clock.advance(3.5 * kFrameTime);
  EXPECT_EQ(pacer.takeDueFrames(), 3);
  EXPECT_NEAR(pacer.secondsUntilNextFrame(), kFrameTime / 2, 1e-9);
  clock.advance(600);
  EXPECT_LT(pacer.takeDueFrames(), 10);
  EXPECT_EQ(pacer.takeDueFrames(), 0);
}

}  // namespace
}  // namespace sg
