#include <fmt/format.h>

#include "HomeJourney.h"
#include "app/models/game/Stages.h"
#include "app/views/public/HeroNode.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Engine.h"
#include "main/Runtime.h"
#include "support/ScreenMeasures.h"

namespace sg {
namespace {

/// Below the darkest sky of the grounds, a night's, and well above black with the strip's labels and buttons
/// on it.
constexpr double kLit = 12;
/// The tutorial's dim lets this much of the light through.
constexpr double kThroughTheDim = 1 - 178.0 / 255;
/// What a phone as narrow as the design shows of a ground, and so what every ground has in its middle.
constexpr float kGroundMiddle = 960;
/// How high the middle reaches above the board.
constexpr float kGroundHeight = 1000;
constexpr int kGroundCount = 10;

/// The mean brightness of the screen's parts where the strip's ground is most often missing; none where the
/// screen has no such part.
struct StripEdges {
  std::optional<double> left;
  std::optional<double> right;
  /// From the screen's top down to the top bar's.
  std::optional<double> aboveTheTopBar;
};

/// A player of the desktop, who plays in a maximised window, a small one, or a tall one set on its side; and
/// two phones, which need nothing beyond the ground's middle.
class WindowShapes : public HomeJourney, public testing::WithParamInterface<PixelSize> {
 protected:
  WindowShapes() { player.options.game.windowSize = GetParam(); }

  std::string shape() const { return fmt::format("{}x{}", GetParam().width, GetParam().height); }

  StripEdges measure() {
    const Image picture = player.runtime().engine().capture();
    const Size screenSize = gDirector->getVisibleSize();
    const Rect strip = screen::find("pnl_fight")->getWorldBoundingBox();
    const float middle = strip.x + strip.width / 2;
    const float besides = (screenSize.width - kGroundMiddle) / 2;
    StripEdges edges;
    if (besides >= 1) {
      edges.left = meanBrightness(picture, {0, strip.y, besides, strip.height});
      edges.right = meanBrightness(picture, {middle + kGroundMiddle / 2, strip.y, besides, strip.height});
    }
    const float topBar = screen::find("pnl_top/node_gold")->getWorldBoundingBox().maxY();
    edges.aboveTheTopBar = meanBrightness(picture, {0, topBar, screenSize.width, screenSize.height - topBar});
    return edges;
  }

  void expectNoBlack(std::string_view when, double least = kLit) {
    SCOPED_TRACE(fmt::format("{} at {}", when, shape()));
    const StripEdges edges = measure();
    const std::pair<const char*, std::optional<double>> parts[] = {
        {"left of the middle", edges.left},
        {"right of the middle", edges.right},
        {"above the top bar", edges.aboveTheTopBar}};
    for (const auto& [where, value] : parts) {
      if (value) {
        EXPECT_GE(*value, least) << "black " << where;
      }
    }
    // A tall window has nothing beside its middle.
    EXPECT_EQ(edges.left.has_value(), GetParam().width > GetParam().height);
  }

  /// A picture of the ground that lies off the screen is never read: a phone pays for the middle alone.
  void expectOnlyThePicturesInSightRead(std::string_view ground) {
    SCOPED_TRACE(fmt::format("{} at {}", ground, shape()));
    const Size screenSize = gDirector->getVisibleSize();
    const float board = screen::find("pnl_fight")->getWorldBoundingBox().y;
    const bool isWide = screenSize.width > kGroundMiddle;
    const bool isTall = screenSize.height - board > kGroundHeight;
    const std::pair<const char*, bool> pieces[] = {
        {"", true}, {"_left", isWide}, {"_right", isWide}, {"_top", isTall}};
    for (const auto& [piece, isInSight] : pieces) {
      const TexturePtr picture = gTextures->addImage(fmt::format("image/fight/{}{}.xk", ground, piece));
      ASSERT_NE(picture, nullptr) << piece;
      EXPECT_EQ(!picture->hasChangedRows(), isInSight) << "the picture " << ground << piece;
    }
  }

  static Node* scene() {
    const auto& scenes = screen::find("pnl_fight")->findDescendant("node_fight")->getChildren();
    return scenes.empty() ? nullptr : scenes.front().get();
  }
};

TEST_P(WindowShapes, TheStripStandsWholeBesideAndAboveEveryGround) {
  player.start();
  player.dismissPopups();
  player.until("MainGuideLayer");
  player.snapshot(fmt::format("home-{}", shape()));
  expectNoBlack("before the tutorial", kLit * kThroughTheDim);
  expectOnlyThePicturesInSightRead("fight_camp");

  player.finishTutorial();
  player.wait(1);
  player.snapshot(fmt::format("after-{}", shape()));
  expectNoBlack("once the tutorial is over");

  // Stage 1 is lost again and again, each time on the next ground.
  for (int ground = 1; ground <= kGroundCount; ++ground) {
    Node* before = scene();
    game().stages().getCurStageData()->sceneIdx = ground;
    auto& hero = dynamic_cast<HeroNode&>(*screen::find("me_point")->getChildren().at(0));
    hero.getHeroData()->blood = 1;
    ASSERT_TRUE(playUntil([&before] { return scene() != before; }, 30)) << "ground " << ground;
    player.wait(0.5);
    player.snapshot(fmt::format("ground-{}-{}", ground, shape()));
    expectNoBlack(fmt::format("on ground {}", ground));
    expectOnlyThePicturesInSightRead(fmt::format("fight_bg_{}", ground));
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowShapes, testing::ValuesIn(kEveryWindowShape), shapeName);

}  // namespace
}  // namespace sg
