/*
 * Runs a silent engine on a scratch folder and lets tests drive it frame by frame. The input
 * helpers feed gInput and then step, so a frame has handled the input when they return. Errors and
 * missing resources gathered on the way fail the test when the fixture goes.
 */
#include "support/EngineFixture.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/base/FileIo.h"
#include "engine/base/Scheduler.h"
#include "engine/files/Files.h"
#include "engine/input/Input.h"
#include "engine/net/Network.h"

namespace sg {

EngineFixture::EngineFixture()
    : engine({.resourceRoot = executableFolder(), .writablePath = folder.path(), .isSilent = true}) {
  gFiles->addSearchPath("test-res/");
  gFiles->addSearchPath("res/");
  gFiles->addSearchPath(gFiles->getWritablePath(), true);
  gDirector->replaceScene(create<Scene>());
  engine.step();
}

EngineFixture::~EngineFixture() {
  // Scenes go first, so that errors raised while they are torn down are still counted below.
  gDirector->clearScenes();
  EXPECT_THAT(diagnostics.errors(), testing::IsEmpty());
  EXPECT_THAT(diagnostics.missing(), testing::IsEmpty());
}

void EngineFixture::step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // The clock moves first, so that the network and the engine both work at the new time.
    clock.advance(kFrameTime);
    gNetwork->poll();
    engine.step();
  }
}

void EngineFixture::wait(double seconds) {
  // Rounds up to whole frames. The 1e-6 absorbs rounding errors: a quotient of 30.0000001 gives 30
  // frames, not 31.
  step(static_cast<int>(std::ceil(seconds / kFrameTime - 1e-6)));
}

void EngineFixture::tap(Vec2 point) {
  gInput->touchBegan(point);
  gInput->touchEnded(point);
  step();
}

void EngineFixture::drag(Vec2 from, Vec2 to, int frames) {
  gInput->touchBegan(from);
  // With frames at 4 the finger moves to 1/4, 1/2, 3/4 and the end, with one step before each
  // move.
  for (int frame = 1; frame <= frames; ++frame) {
    step();
    gInput->touchMoved(from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames));
  }
  gInput->touchEnded(to);
  step();
}

void EngineFixture::pressKey(Key key) {
  gInput->keyDown(key);
  gInput->keyUp(key);
  step();
}

Color EngineFixture::pixelAt(Vec2 point) {
  const Vec2 pixel = gDirector->getViewport().toPixel(point);
  // A y on a pixel's edge belongs to the row before it: 10.0 gives row 9 and 10.4 gives row 10, so
  // y must be above 0.
  return engine.capture().at(static_cast<int>(pixel.x), static_cast<int>(std::ceil(pixel.y)) - 1);
}

std::filesystem::path EngineFixture::writeResource(const std::string& name, std::string_view content) {
  const auto path = folder.path() / name;
  EXPECT_TRUE(replaceFile(path, content));
  return path;
}

std::filesystem::path EngineFixture::writePicture(const std::string& name, const Image& image) {
  const auto path = writeResource(name, "");
  EXPECT_TRUE(image.savePng(path));
  return path;
}

void PrintTo(const Color& color, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

void PrintTo(const Size& size, std::ostream* out) {
  *out << size.width << " x " << size.height;
}

namespace {

MATCHER_P(IsNearColor, expected, "looks like " + testing::PrintToString(expected)) {
  // Allows a difference of 3 in each channel. Alpha is not compared.
  const auto isNear = [](int a, int b) { return std::abs(a - b) <= 3; };
  return isNear(arg.r, expected.r) && isNear(arg.g, expected.g) && isNear(arg.b, expected.b);
}

MATCHER_P2(IsNearPoint, x, y, fmt::format("is at ({}, {})", x, y)) {
  *result_listener << fmt::format("which is at ({}, {})", arg.x, arg.y);
  return glm::distance(arg, Vec2{x, y}) < 0.01F;
}

}  // namespace

testing::Matcher<Color> LooksLike(Color expected) {
  return IsNearColor(expected);
}

testing::Matcher<Vec2> IsAt(float x, float y) {
  return IsNearPoint(x, y);
}

}  // namespace sg
