/*
 * Tests the launcher's click handler and its text labels on a bare engine scene. The button tests
 * send touches, let time pass and compare the calls recorded in heard, in order, together with the
 * button's scale. The waits are chosen to fall before or after the shrinking and the lock that
 * follow a tap, so changing those durations means changing the waits.
 */
#include <string>
#include <vector>

#include "engine/anim/Actions.h"
#include "engine/input/Input.h"
#include "engine/render/text/FontCache.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Widget.h"
#include "launch/utils/LaunchDisplayEx.h"
#include "launch/utils/LaunchNodeEx.h"
#include "support/EngineFixture.h"

namespace sg::launch {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LaunchButton : public EngineFixture {
 protected:
  // Default member initialisers run before this body, so button already exists although it is
  // declared further down.
  LaunchButton() {
    button->setContentSize({100, 40});
    button->setPosition(200, 200);
  }

  void handle(bool noScale = false) {
    setLaunchClickHandler(*button, {.onClick = [this] { heard.emplace_back("click"); },
                                    .onPress = [this] { heard.emplace_back("press"); },
                                    .onCancel = [this] { heard.emplace_back("cancel"); },
                                    .noScale = noScale});
  }

  Vec2 centre() const { return button->getWorldBoundingBox().center(); }

  // The step plays one frame, so that the touch is handled before the caller checks anything.
  void press() {
    gInput->touchBegan(centre());
    step();
  }

  void lift() {
    gInput->touchEnded(centre());
    step();
  }

  Widget* button = scene().add<Widget>();
  std::vector<std::string> heard;
};

TEST_F(LaunchButton, GrowsWhilePressedAndClicksOnceItHasShrunkBack) {
  handle();
  press();
  wait(0.2);
  EXPECT_FLOAT_EQ(button->getScaleX(), 1.05F);
  lift();
  // The click is missing here on purpose: it waits until the button is back at its normal size.
  EXPECT_THAT(heard, ElementsAre("press"));
  wait(0.1);
  EXPECT_THAT(heard, ElementsAre("press", "click"));
  EXPECT_FLOAT_EQ(button->getScaleX(), 1);
}

TEST_F(LaunchButton, ASecondTapWithinTheLockDoesNothingAndTheLocksEndStopsWhatTheClickStarted) {
  setLaunchClickHandler(*button, {.onClick = [this] {
    heard.emplace_back("click");
    // This action never ends by itself, so a count of 0 later shows that something stopped it.
    button->runAction(repeatForever(rotateBy(1, 90)));
  }});
  tap(button);
  wait(0.1);
  ASSERT_THAT(heard, ElementsAre("click"));
  EXPECT_EQ(button->getNumberOfRunningActions(), 1);
  // Falls within the lock, so the button does not even begin to grow.
  tap(button);
  EXPECT_FLOAT_EQ(button->getScaleX(), 1);
  // About 0.2 seconds after the first tap the lock is over. Its end stops the rotation that the
  // click began, and the next tap counts again.
  wait(0.1);
  EXPECT_EQ(button->getNumberOfRunningActions(), 0);
  EXPECT_THAT(heard, ElementsAre("click"));

  tap(button);
  wait(0.15);
  EXPECT_THAT(heard, ElementsAre("click", "click"));
}

TEST_F(LaunchButton, WithoutScalingItClicksAtOnceAndNeverChangesSize) {
  handle(true);
  press();
  wait(0.2);
  EXPECT_FLOAT_EQ(button->getScaleX(), 1);
  lift();
  // No wait is needed after lift(), because there is no shrinking for the click to wait for.
  EXPECT_THAT(heard, ElementsAre("press", "click"));
}

TEST_F(LaunchButton, APressThatSlidesOffIsCancelledWithoutAClickOrALock) {
  handle();
  // Ends 300 units away from a button that is 40 high, so the touch is well outside when it is
  // lifted.
  drag(centre(), centre() + Vec2{0, 300});
  wait(0.3);
  EXPECT_THAT(heard, ElementsAre("press", "cancel"));
  EXPECT_FLOAT_EQ(button->getScaleX(), 1);
  // Accepted at once, which shows that a cancelled press sets no lock.
  tap(button);
  wait(0.15);
  EXPECT_THAT(heard, ElementsAre("press", "cancel", "press", "click"));
}

using LaunchLabel = EngineFixture;

TEST_F(LaunchLabel, OnlyTheGamesOwnFontIsDrawnFromItsFile) {
  EXPECT_TRUE(launchUseTTF());
  EXPECT_FALSE(launchUseTTF("fonts/other.ttf"));

  const auto own = launchTTFLabel({.text = "Update now", .size = 30});
  const auto other =
      launchTTFLabel({.text = "Update now", .font = "Arial", .size = 30, .position = Vec2{5, 6}});
  EXPECT_EQ(own->getFontSize(), 30);
  // The text and size are equal, so different widths mean that two different fonts were used.
  EXPECT_NE(own->getLayout().extent.width, other->getLayout().extent.width);
  EXPECT_THAT(other->getPosition(), IsAt(5, 6));
  EXPECT_TRUE(other->getTextColor() == kWhite);
}

}  // namespace
}  // namespace sg::launch
