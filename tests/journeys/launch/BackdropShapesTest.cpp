#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Engine.h"
#include "main/Runtime.h"
#include "server/Server.h"
#include "server/http/HttpFaults.h"
#include "server/params/ParameterServer.h"
#include "support/Journey.h"
#include "support/ScreenMeasures.h"

namespace sg {
namespace {

/// The picture in the middle of the launch and login screens, which a phone shows alone.
constexpr float kMiddleWidth = 960;
constexpr float kMiddleHeight = 1600;
/// How far the brightness may jump across an edge of the middle, at most of the places along it, where the
/// picture goes on: the rounding of the screen's pixels. A flat frame jumps by 8 beside the dark foreground,
/// by 10 and more beside the splash's light and by a hundred beside the sky.
constexpr double kSeamless = 4;

/// A player of the desktop, in a maximised window, a small one and a tall one set on its side, who waits
/// through the logo, a hot update and the login; and two phones, which need nothing beyond the middle.
class LaunchBackdrops : public Journey, public testing::WithParamInterface<PixelSize> {
 protected:
  LaunchBackdrops() { player.options.game.windowSize = GetParam(); }

  std::string shape() const { return fmt::format("{}x{}", GetParam().width, GetParam().height); }

  static bool isWide() { return gDirector->getVisibleSize().width > kMiddleWidth; }
  static bool isTall() { return gDirector->getVisibleSize().height > kMiddleHeight; }

  /// Along each edge of the middle that the screen shows, the jump in brightness between a strip just inside
  /// it and one just outside, at most of the places along it: a prop that crosses the edge jumps at a few.
  void expectWhole(std::string_view screenName) {
    SCOPED_TRACE(fmt::format("{} at {}", screenName, shape()));
    const Image picture = player.runtime().engine().capture();
    const Size size = gDirector->getVisibleSize();
    const float left = (size.width - kMiddleWidth) / 2;
    const float bottom = (size.height - kMiddleHeight) / 2;
    constexpr float kStep = 8;
    constexpr float kDepth = 4;
    constexpr float kGap = 2;
    const auto seam = [&](bool isUpright, float edge, float outward, float from, float to) {
      std::vector<double> jumps;
      for (float along = from; along + kStep <= to; along += kStep) {
        const auto strip = [&](float side) {
          const float across = side > 0 ? edge + kGap : edge - kGap - kDepth;
          return isUpright ? Rect{across, along, kDepth, kStep} : Rect{along, across, kStep, kDepth};
        };
        const auto outside = meanBrightness(picture, strip(outward));
        const auto inside = meanBrightness(picture, strip(-outward));
        if (!outside || !inside) continue;
        jumps.push_back(std::abs(*outside - *inside));
      }
      if (jumps.empty()) return 0.0;
      const auto median = jumps.begin() + static_cast<std::ptrdiff_t>(jumps.size() / 2);
      std::ranges::nth_element(jumps, median);
      return *median;
    };
    if (isWide()) {
      EXPECT_LT(seam(true, left, -1, 0, size.height), kSeamless) << "the left edge";
      EXPECT_LT(seam(true, left + kMiddleWidth, 1, 0, size.height), kSeamless) << "the right edge";
    }
    if (isTall()) {
      EXPECT_LT(seam(false, bottom + kMiddleHeight, 1, 0, size.width), kSeamless) << "the upper edge";
      EXPECT_LT(seam(false, bottom, -1, 0, size.width), kSeamless) << "the lower edge";
    }
  }

  /// A piece of the picture that lies off the screen is never read, so a phone pays for the middle alone.
  void expectOnlyThePiecesInSightRead(std::string_view picture, bool hasBands) {
    SCOPED_TRACE(fmt::format("{} at {}", picture, shape()));
    std::vector<std::pair<std::string_view, bool>> pieces = {{"_left", isWide()}, {"_right", isWide()}};
    if (hasBands) pieces.insert(pieces.end(), {{"_top", isTall()}, {"_bottom", isTall()}});
    for (const auto& [piece, isInSight] : pieces) {
      const TexturePtr texture = gTextures->addImage(fmt::format("launch/{}{}.png", picture, piece));
      ASSERT_NE(texture, nullptr) << piece;
      EXPECT_EQ(!texture->hasChangedRows(), isInSight) << picture << piece;
    }
  }
};

TEST_P(LaunchBackdrops, TheLogoTheHotUpdateAndTheLoginReachTheWindowsEdges) {
  player.launch([](server::Server& server) {
    server.parameters().publishHotUpdate(
        {.resVersion = 102002,
         .files = {{"res/one.txt", "1"}, {"res/two.txt", "2"}, {"res/three.txt", "3"}}});
    server.httpFaults().add({.path = "two.txt", .response = {.delivery = server::Response::Delivery::Never}});
  });
  player.wait(0.7);
  ASSERT_EQ(player.scene(), "LogoScene");
  player.snapshot(fmt::format("backdrop-logo-{}", shape()));
  expectWhole("the logo");
  // The splash fades out into the screen's own dark above and below, so it needs no bands.
  expectOnlyThePiecesInSightRead("launch_splash_bg", /*hasBands=*/false);

  player.until("ViduvaScene/text:游戏数据加载中:66%");
  player.snapshot(fmt::format("backdrop-hot-update-{}", shape()));
  expectWhole("the hot update");
  expectOnlyThePiecesInSightRead("launch_loading_bg", /*hasBands=*/true);

  player.quit();
  player.launch();
  player.until("LoginScene");
  player.wait(0.8);
  player.snapshot(fmt::format("backdrop-login-{}", shape()));
  expectWhole("the login");
}

INSTANTIATE_TEST_SUITE_P(Shapes, LaunchBackdrops, testing::ValuesIn(kEveryWindowShape), [](const auto& info) {
  return fmt::format("{}x{}", info.param.width, info.param.height);
});

}  // namespace
}  // namespace sg
