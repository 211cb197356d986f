/*
 * Checks who receives a touch and what a click then does. Handlers write a word to one shared
 * list, so its order shows both who was called and when. The layouts are centred on the same
 * point, which lets a single tap meet several widgets stacked there.
 */
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/NativeViews.h"
#include "support/LayoutFixture.h"

namespace sg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kCenter{300, 200};

class WidgetTest : public LayoutFixture {
 protected:
  Widget* clickable(const std::string& name, ClickOptions options = {}) {
    auto* widget = view<Widget>(name);
    // Captures the name by value, because the handler outlives this call.
    widget->setClickHandler([this, name] { heard.push_back(name); }, std::move(options));
    return widget;
  }

  std::vector<std::string> heard;
};

TEST_F(WidgetTest, AClickShrinksCallsBackSoundsAndLocks) {
  ClickSound sound = [this](const std::string& name) { heard.push_back("sound " + name); };
  const ScopedGlobal<ClickSound> published(gClickSound, sound);
  show(R"(<button name="a" size="100" scale="-1 1"/>)");
  Widget* button = clickable("a", {.sound = "click3"});

  // Near the right edge at 350. Pressing shrinks the button to 95%, which draws that edge in to
  // 347.5, and a release at 349 must still count. The mirrored button keeps its sign while it
  // shrinks.
  gInput->touchBegan({349, 200});
  EXPECT_FLOAT_EQ(button->getScaleX(), -0.95F);
  gInput->touchEnded({349, 200});
  EXPECT_EQ(button->getScaleX(), -1);
  EXPECT_THAT(heard, ElementsAre("a", "sound click3"));

  // Comes right after the first click and is ignored, as is the press after it, which doesn't even
  // shrink the button. That press still clicks if it ends once the lock has run out.
  tap(kCenter);
  gInput->touchBegan(kCenter);
  EXPECT_EQ(button->getScaleY(), 1);
  EXPECT_EQ(heard.size(), 2);
  wait(0.2);
  gInput->touchEnded(kCenter);
  EXPECT_EQ(heard.size(), 4);
}

TEST_F(WidgetTest, APressThatDoesNotEndOnTheWidgetIsNoClick) {
  show(R"(<button name="a" size="100"/>)");
  Widget* button = clickable("a");
  // Three presses that must come to nothing: one slides off, one is cancelled, and one ends on a
  // button disabled meanwhile.
  drag(kCenter, {500, 200});
  gInput->touchBegan(kCenter);
  gInput->cancelTouch();
  gInput->touchBegan(kCenter);
  button->setEnabled(false);
  gInput->touchEnded(kCenter);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(button->getScale(), 1);
}

TEST_F(WidgetTest, OnlyWhatCanBeSeenAndIsEnabledTakesATouch) {
  // Without swallowing, the touch goes on to the button behind. In the clipped case the front
  // button covers the tap at 300, but its panel shows just 310 to 330, so the back one hears it.
  // The last panel has no handler and still keeps the touch from both.
  const std::vector<std::pair<const char*, std::vector<std::string>>> cases{
      {R"(<button name="front" size="50"/>)", {"front"}},
      {R"(<button name="front" size="50" swallow="false"/>)", {"front", "back"}},
      {R"(<button name="front" size="50" x="60"/>)", {"back"}},
      {R"(<node visible="false"><button name="front" size="50"/></node>)", {"back"}},
      {R"(<panel enabled="false"><button name="front" size="50"/></panel>)", {"back"}},
      {R"(<panel size="20" x="20" clip="true"><button name="front" size="90"/></panel>)", {"back"}},
      {R"(<button name="front" size="50"/><panel size="50" touch="true"/>)", {}},
  };
  for (const auto& [front, expected] : cases) {
    show(fmt::format(R"(<button name="back" size="100"/>{})", front));
    clickable("back");
    clickable("front");
    tap(kCenter);
    EXPECT_EQ(std::exchange(heard, {}), expected) << front;
    root->removeFromParent();
  }
}

TEST_F(WidgetTest, AClickMayReplaceItsHandlerAndRemoveItsWidget) {
  show(R"(<button name="a" size="100"/>)");
  // The handler replaces itself and then still uses its capture, so the running one must be kept
  // until it returns. Forty characters are too long for the string's inner buffer in the usual
  // libraries, so the word lives on the heap and an early release would show.
  view<Button>("a")->setClickHandler([this, word = std::string(40, 'x')] {
    clickable("a");
    root->removeFromParent();
    heard.push_back(word);
  });
  tap(kCenter);
  wait(0.5);
  EXPECT_THAT(heard, ElementsAre(std::string(40, 'x')));
}

TEST_F(WidgetTest, ADisabledButtonTurnsGreyAndWhatWasPutIntoItKeepsItsColours) {
  show(
      R"(<button name="a" frame="test_block.png" size="200"><image frame="test_block.png" x="150"/></button>)");
  for (const bool isEnabled : {false, true}) {
    view<Button>("a")->setEnabled(isEnabled);
    const Color button = pixelAt(kCenter);
    // The image sits 150 right of the centre, outside the button's own 200, so this pixel is the
    // image's alone. Equal red and blue stand for grey.
    const Color icon = pixelAt({450, 200});
    EXPECT_EQ(button.r != button.b, isEnabled);
    EXPECT_NE(icon.r, icon.b);
  }
}

TEST_F(WidgetTest, ACheckBoxTogglesOnEachTap) {
  show(R"(<checkbox name="a" size="60" selected="true"/>)");
  view<CheckBox>("a")->setChangeHandler([this](bool isOn) { heard.emplace_back(isOn ? "on" : "off"); });
  tap(kCenter);
  tap(kCenter);
  // A change made by code isn't reported, so the list holds just the two taps.
  view<CheckBox>("a")->setSelected(false);
  EXPECT_THAT(heard, ElementsAre("off", "on"));
}

TEST_F(WidgetTest, AVideoReportsLaterThatItCannotPlay) {
  std::vector<VideoEvent> events;
  auto* player = scene().add<VideoPlayer>();
  player->setEventHandler([&](VideoEvent event) { events.push_back(event); });
  player->play();
  // The event comes in a later frame and not from inside play, so a caller can finish its setup
  // first.
  EXPECT_THAT(events, IsEmpty());
  step(2);
  EXPECT_THAT(events, ElementsAre(VideoEvent::kUnavailable));
}

}  // namespace
}  // namespace sg
