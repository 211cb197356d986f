/*
 * Draws steps 1 to 6 of the older guide over the home screen's store button, once for each window
 * shape in kEveryWindowShape, and measures where the glow, the hand and the countdown land. The
 * fixture fixes the window size, the test then starts the game, and the button's box is taken once
 * and reused for all six steps. Boxes and points are compared in world coordinates.
 */
#include <algorithm>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "HomeJourney.h"
#include "app/controllers/HomeController.h"
#include "app/utils/AppBase.h"
#include "app/views/GuideRootLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "support/ScreenMeasures.h"

namespace sg {
namespace {

std::string describe(const Rect& box) {
  return fmt::format("[{:.0f} {:.0f} to {:.0f} {:.0f}]", box.x, box.y, box.maxX(), box.maxY());
}

/// The countdown that every bubble of the older guide shows.
std::optional<Rect> countdownBox(Node& overlay) {
  // Stays empty when no label ends in "秒", which the caller asserts against; if several do, the
  // last one visited wins.
  std::optional<Rect> box;
  overlay.walk([&box](Node& node) {
    if (auto* label = dynamic_cast<Label*>(&node); label && label->getString().ends_with("秒")) {
      box = label->getWorldBoundingBox();
    }
  });
  return box;
}

/// The older guide's steps pointed at the home screen's "枪械室" in the windows of two phones, a tablet and a
/// desktop: each step's glow lies on the button and its hand points beside it, and its countdown stays on the
/// screen.
class OlderGuideShapes : public HomeJourney, public testing::WithParamInterface<PixelSize> {
 protected:
  // Set in the constructor so that the size is in place before the test body starts the game.
  OlderGuideShapes() { player.options.game.windowSize = GetParam(); }

  std::string shape() const { return fmt::format("{}x{}", GetParam().width, GetParam().height); }
};

TEST_P(OlderGuideShapes, EveryStepGlowsBesideItsButtonAndCountsDownOnTheScreen) {
  startWith({.guns = {3}});
  GuideRootLayer& guides = *app->getController()->getGuideRootLayer();
  const Size screenSize = gDirector->getVisibleSize();
  const Rect screen{0, 0, screenSize.width, screenSize.height};
  Node& store = *screen::find("btn_store");
  const Rect button = store.getWorldBoundingBox();
  for (int step = 1; step <= 6; ++step) {
    SCOPED_TRACE(fmt::format("step {} at {}", step, shape()));
    guides.executeGuideStep(step, {.node = store});
    player.wait(1.5);
    player.snapshot(fmt::format("older-guide-{}-{}", step, shape()));
    Node* overlay = guides.getGuideLayer();
    ASSERT_NE(overlay, nullptr);
    const Rect glow = screen::find("GuideLayer/imgGlow")->getWorldBoundingBox();
    EXPECT_TRUE(intersection(glow, button).has_value())
        << "the glow " << describe(glow) << " misses 枪械室 " << describe(button);
    // A step may have no hand, and then both fingertip checks are skipped.
    if (Node* hand = screen::find("GuideLayer/nodeHand")) {
      const Vec2 fingertip = hand->getParent()->convertToWorldSpace(hand->getPosition());
      EXPECT_TRUE(screen.contains(fingertip))
          << "the hand points off the screen at " << fingertip.x << " " << fingertip.y;
      // The button's box grown by its own size on each side: a button from x 200 to 300 allows a
      // fingertip from 100 to 400.
      const Rect near{button.x - button.width, button.y - button.height, button.width * 3, button.height * 3};
      EXPECT_TRUE(near.contains(fingertip)) << "the hand points far from 枪械室";
    }
    const std::optional<Rect> countdown = countdownBox(*overlay);
    ASSERT_TRUE(countdown);
    EXPECT_TRUE(isInside(*countdown, screen))
        << "the countdown " << describe(*countdown) << " is off the screen";
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, OlderGuideShapes, testing::ValuesIn(kEveryWindowShape), shapeName);

}  // namespace
}  // namespace sg
