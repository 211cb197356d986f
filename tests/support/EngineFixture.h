#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Random.h"
#include "engine/base/ScopedGlobal.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Engine.h"
#include "support/TempDir.h"

namespace sg {

/// An engine without a window, on a virtual clock and a folder of its own, with an empty scene running. It
/// finds the game's resources and the tests' own. An error or a missing resource fails the test; a test that
/// expects one checks `diagnostics` and clears it.
class EngineFixture : public testing::Test {
 protected:
  EngineFixture();
  ~EngineFixture() override;

  Scene& scene() { return *gDirector->getRunningScene(); }

  /// Each frame moves the clock, polls the network and steps the engine.
  void step(int frames = 1);
  void wait(double seconds);

  /// Presses and lifts within one frame, then steps.
  void tap(Vec2 point);
  void tap(const Node* node) { tap(node->getWorldBoundingBox().center()); }
  void drag(Vec2 from, Vec2 to, int frames = 6);
  void pressKey(Key key);

  /// Draws the frame and reads the colour at a point of the scene.
  Color pixelAt(Vec2 point);

  /// Puts a file where the engine finds it before any resource of that name.
  std::filesystem::path writeResource(const std::string& name, std::string_view content);
  std::filesystem::path writePicture(const std::string& name, const Image& image);

  /// The writable path.
  TempDir folder;
  VirtualClock clock{1'800'000'000};
  Diagnostics diagnostics;
  Random random{1};

 private:
  ScopedGlobal<const Clock> clockGlobal_{gClock, clock};
  ScopedGlobal<Random> randomGlobal_{gRandom, random};

 protected:
  Engine engine;
};

void PrintTo(const Color& color, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);

/// Matches a colour whose red, green and blue are each within 3 of the expected ones.
testing::Matcher<Color> LooksLike(Color expected);
/// Matches a point within 0.01 of (x, y).
testing::Matcher<Vec2> IsAt(float x, float y);

}  // namespace sg
