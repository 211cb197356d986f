#include "engine/scene/Layer.h"
#include "support/EngineFixture.h"

namespace sg {
namespace {

using testing::MatchesRegex;

constexpr Color kSky = Color::rgb(0x3366cc);

class FrameRate : public EngineFixture {
 protected:
  FrameRate() { scene().add<ColorLayer>(kSky); }

  /// Steps so many frames between two drawn ones.
  void play(int drawnFrames, int framesApart) {
    for (int frame = 0; frame < drawnFrames; ++frame) {
      step(framesApart);
      engine.draw();
    }
  }

  /// The pixels of the bottom left corner that the scene alone would not paint.
  int inkedPixels() {
    const Image image = engine.capture();
    const auto [width, height] = image.size;
    int inked = 0;
    for (int y = height - 40; y < height; ++y) {
      for (int x = 0; x < 200; ++x) inked += image.at(x, y) != image.at(width - 1, height / 2);
    }
    return inked;
  }
};

TEST_F(FrameRate, TheFigureCountsTheFramesDrawnInEachHalfSecond) {
  EXPECT_EQ(engine.getStatsText(), "");
  engine.setDisplayStats(true);
  EXPECT_EQ(engine.getStatsText(), "fps -- | calls --");

  play(16, 1);
  EXPECT_THAT(engine.getStatsText(), MatchesRegex("fps 30\\.0 [|] calls [1-9][0-9]*"));
  play(8, 2);
  EXPECT_THAT(engine.getStatsText(), MatchesRegex("fps 15\\.0 [|] calls [1-9][0-9]*"));
  // Frames that are stepped but not drawn don't count.
  play(1, 30);
  EXPECT_THAT(engine.getStatsText(), MatchesRegex("fps 1\\.0 [|] .*"));
}

TEST_F(FrameRate, TheFigureIsDrawnOverTheSceneOnlyWhileItIsOn) {
  EXPECT_EQ(inkedPixels(), 0);
  engine.setDisplayStats(true);
  EXPECT_GT(inkedPixels(), 100);
  engine.setDisplayStats(false);
  EXPECT_EQ(inkedPixels(), 0);
  EXPECT_EQ(engine.getStatsText(), "");
}

}  // namespace
}  // namespace sg
