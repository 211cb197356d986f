/*
 * Checks when a preloader brings sheets into the global frame cache. With an open window, each
 * step loads one sheet in list order; constructing the preloader loads nothing. Without a window
 * the steps load nothing, and destroying the preloader ends its work.
 */
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/utils/SheetPreloader.h"
#include "engine/render/SpriteFrameCache.h"
#include "support/EngineFixture.h"

namespace sg {
namespace {

class SheetPreloaderTest : public EngineFixture {
 protected:
  // Each sheet is one white 4 by 4 picture and a plist whose single frame covers it.
  SheetPreloaderTest() {
    for (const std::string name : {"one", "two"}) {
      writePicture("texture/" + name + ".png", Image::filled({4, 4}, kWhite));
      writeResource("texture/" + name + ".plist", R"(<sheet scale="1"><frame name=")" + name +
                                                      R"(.png" x="0" y="0" w="4" h="4"/></sheet>)");
    }
  }

  /// As the game does, on SDL's driver that needs no display.
  std::optional<std::string> openWindow() {
    // The driver is set only while the window opens. The result is kept in a variable so that the
    // unset runs on failure too.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto failure = engine.openWindow();
    unsetenv("SDL_VIDEODRIVER");
    return failure;
  }

  static bool isLoaded(const char* sheet) { return gSpriteFrames->isSheetLoaded(sheet); }
};

TEST_F(SheetPreloaderTest, AGameInAWindowDecodesTheSheetsOneAFrameAheadOfTheirScreen) {
  ASSERT_EQ(openWindow(), std::nullopt);

  const SheetPreloader preloader({"texture/one.plist", "texture/two.plist"});
  EXPECT_FALSE(isLoaded("texture/one.plist"));
  step();
  EXPECT_TRUE(isLoaded("texture/one.plist"));
  EXPECT_FALSE(isLoaded("texture/two.plist"));
  step();
  EXPECT_TRUE(isLoaded("texture/two.plist"));
}

TEST_F(SheetPreloaderTest, OffScreenNothingIsDecodedBeforeItIsDrawn) {
  const SheetPreloader preloader({"texture/one.plist"});
  step(3);
  EXPECT_FALSE(isLoaded("texture/one.plist"));
}

TEST_F(SheetPreloaderTest, DroppedItStopsWhatIsLeft) {
  ASSERT_EQ(openWindow(), std::nullopt);
  // The optional lets the test destroy the preloader before the first step, when its one sheet is
  // still waiting.
  std::optional<SheetPreloader> preloader(std::in_place, std::vector<std::string>{"texture/one.plist"});
  preloader.reset();
  step(3);
  EXPECT_FALSE(isLoaded("texture/one.plist"));
}

}  // namespace
}  // namespace sg
