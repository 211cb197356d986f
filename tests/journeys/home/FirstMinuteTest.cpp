#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "HomeJourney.h"
#include "engine/scene/Director.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Sprite.h"
#include "main/Runtime.h"
#include "support/ScreenMeasures.h"

namespace sg {
namespace {

/// The mean brightness that a battlefield keeps, even in shade. The ink and the few labels of an empty strip
/// stay far below it.
constexpr double kLitStrip = 60;
/// The tutorial's dim lets this much of the light through.
constexpr double kThroughTheDim = 1 - 178.0 / 255;

std::string describe(const Rect& box) {
  return fmt::format("[{:.0f} {:.0f} to {:.0f} {:.0f}]", box.x, box.y, box.maxX(), box.maxY());
}

/// Whether two boxes share more than an edge.
bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
}

Rect enclose(const Rect& a, const Rect& b) {
  const float left = std::min(a.x, b.x);
  const float bottom = std::min(a.y, b.y);
  return {left, bottom, std::max(a.maxX(), b.maxX()) - left, std::max(a.maxY(), b.maxY()) - bottom};
}

/// What the tutorial uncovers of a node: its lower-left corner on the screen, and its size unscaled.
Rect holeOf(const Node& node) {
  const Vec2 corner = node.convertToWorldSpace({0, 0});
  return {corner.x, corner.y, node.getContentSize().width, node.getContentSize().height};
}

/// The boxes of a figure's pictures.
std::vector<Rect> partsOf(Node& figure) {
  std::vector<Rect> parts;
  figure.walk(
      [&parts](Node& node) {
        if (dynamic_cast<Sprite*>(&node) && node.getContentSize().width > 0) {
          parts.push_back(node.getWorldBoundingBox());
        }
      },
      [](Node& node) { return node.isVisible(); });
  return parts;
}

/// The box around every picture of a figure.
Rect figureOf(Node& figure) {
  std::optional<Rect> box;
  for (const Rect& part : partsOf(figure)) box = box ? enclose(*box, part) : part;
  return box.value_or(Rect{});
}

/// How far apart two boxes stand: along the axis where they are farthest apart, and below 0 where they
/// overlap.
float gapBetween(const Rect& a, const Rect& b) {
  return std::max(std::max(a.x, b.x) - std::min(a.maxX(), b.maxX()),
                  std::max(a.y, b.y) - std::min(a.maxY(), b.maxY()));
}

/// The room that the skip button keeps from the box above it and from the instructor beside it.
constexpr float kSkipRoom = 6;

/// A new player's tutorial on three phones and in the three shapes of a desktop's window.
class FirstMinute : public HomeJourney, public testing::WithParamInterface<PixelSize> {
 protected:
  FirstMinute() { player.options.game.windowSize = GetParam(); }

  std::string phone() const { return fmt::format("{}x{}", GetParam().width, GetParam().height); }

  /// The mean of the strip's pixels, weighed as the eye weighs red, green and blue.
  double stripBrightness() {
    const Rect strip = screen::find("pnl_fight")->getWorldBoundingBox();
    return meanBrightness(player.runtime().engine().capture(), strip).value_or(0);
  }

  /// Before the first fight the strip has no ground of its own, and its hero stands hidden.
  static bool isStripIdle() {
    Node& strip = *screen::find("pnl_fight");
    const Node& hero = *strip.findDescendant("me_point")->getChildren().at(0);
    return strip.findDescendant("node_fight")->getChildren().empty() && !hero.isVisible();
  }

  /// Waits for the step's dialog, and checks that nothing of it covers what the step teaches, while it types
  /// and once its text is whole.
  void expectTheStepInSight(int step, const Rect& hole, bool isBeforeTheFirstFight) {
    SCOPED_TRACE(fmt::format("step {} on {}", step, phone()));
    ASSERT_TRUE(player.waitFor([this] { return player.sees("MainGuideLayer/btnSkip"); }, 3));
    player.snapshot(fmt::format("step-{}-{}-typing", step, phone()));
    const std::pair<std::string, Rect> covers[] = {
        {"the skip button", screen::find("MainGuideLayer/btnSkip")->getWorldBoundingBox()},
        {"the dialog", screen::find("MainGuideLayer/imgBg")->getWorldBoundingBox()},
        {"the instructor", figureOf(*screen::find("MainGuideLayer/Skeleton"))}};
    expectTheSkipButtonClear(covers[0].second);
    ASSERT_TRUE(player.waitFor([this] { return !player.sees("MainGuideLayer/btnSkip"); }, 3));
    player.snapshot(fmt::format("step-{}-{}", step, phone()));

    const Rect glow = screen::find("MainGuideLayer/imgGlow")->getWorldBoundingBox();
    for (const auto& [what, box] : covers) {
      EXPECT_FALSE(overlap(box, hole))
          << what << " " << describe(box) << " covers the hole " << describe(hole);
      EXPECT_FALSE(overlap(box, glow))
          << what << " " << describe(box) << " covers the glow " << describe(glow);
    }
    EXPECT_EQ(screen::find("MainGuideLayer/imgBg")->getWorldBoundingBox(), covers[1].second);
    EXPECT_EQ(isStripIdle(), isBeforeTheFirstFight);
    EXPECT_EQ(player.sees("pnl_fight/img_backdrop"), isBeforeTheFirstFight)
        << "the camp stays only until a ground covers it";
    // Steps before the fight dim the strip; the fight's step uncovers it.
    const double least = isBeforeTheFirstFight ? kLitStrip * kThroughTheDim : kLitStrip;
    EXPECT_GE(stripBrightness(), least) << "the battle strip is a black void";
  }

  Rect seatBox(int seatId) const { return holeOf(*screen::find(seat(seatId))); }

  /// The skip button touches neither the box, nor its tag, nor any picture of the instructor, as she talks.
  void expectTheSkipButtonClear(const Rect& skip) {
    const Rect box = screen::find("MainGuideLayer/imgBg")->getWorldBoundingBox();
    const Rect tag = screen::find("MainGuideLayer/imgBg/text:教官")->getParent()->getWorldBoundingBox();
    EXPECT_GE(gapBetween(skip, box), kSkipRoom)
        << "the skip button " << describe(skip) << " and the box " << describe(box);
    EXPECT_GE(gapBetween(skip, tag), kSkipRoom)
        << "the skip button " << describe(skip) << " and the tag " << describe(tag);
    float nearest = std::numeric_limits<float>::max();
    Rect nearestPart;
    for (int moment = 0; moment < 4; ++moment) {
      for (const Rect& part : partsOf(*screen::find("MainGuideLayer/Skeleton"))) {
        const float gap = gapBetween(skip, part);
        if (gap < nearest) {
          nearest = gap;
          nearestPart = part;
        }
      }
      player.wait(0.25);
    }
    EXPECT_GE(nearest, kSkipRoom) << "the skip button " << describe(skip) << " and the instructor's picture "
                                  << describe(nearestPart);
  }
};

TEST_P(FirstMinute, TheTutorialShowsABattlefieldAndLeavesEachStepsControlInSight) {
  player.start();
  player.dismissPopups();
  player.until("MainGuideLayer");
  player.snapshot(fmt::format("home-{}", phone()));
  EXPECT_GE(stripBrightness(), kLitStrip) << "the battle strip is a black void";
  expectTheStepInSight(11, holeOf(*screen::find("btn_buy")), true);
  player.press("btn_buy");
  expectTheStepInSight(12, holeOf(*screen::find("btn_buy")), true);
  player.press("btn_buy");
  ASSERT_THAT(player.gunLevels(), testing::ElementsAre(1, 1));

  expectTheStepInSight(13, enclose(seatBox(1), seatBox(2)), true);
  player.merge(1, 2);
  expectTheStepInSight(14, holeOf(*screen::find("pnl_fight")), false);
  player.press("pnl_fight");

  ASSERT_FALSE(player.sees("MainGuideLayer"));
  player.wait(1);
  player.snapshot(fmt::format("after-{}", phone()));
  EXPECT_GE(stripBrightness(), kLitStrip) << "the battle strip is a black void";
}

INSTANTIATE_TEST_SUITE_P(Shapes, FirstMinute, testing::ValuesIn(kEveryWindowShape), shapeName);

}  // namespace
}  // namespace sg
