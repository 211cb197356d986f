/*
 * Paints a fixed scene straight through the engine's renderer and graphics device, as a baseline
 * for the cost of a frame. The constructor loads both pictures, opens an offscreen window and then
 * creates the device; each frame collects quads in the renderer and hands its batches to the
 * device.
 */
#include "Floor.h"

#include <stdexcept>

namespace sg::tools {
namespace {

constexpr PixelSize kWindow{720, 1280};

// Decodes at once, so a broken picture throws here and the decoding doesn't fall into the first
// frame.
TexturePtr load(const std::filesystem::path& file) {
  TexturePtr texture = Texture::fromFile(file);
  if (!texture || !texture->decode()) throw std::runtime_error("can't read " + file.string());
  return texture;
}

}  // namespace

Floor::Floor(const std::filesystem::path& resources)
    : viewport_(Viewport::fit(DesignResolution{}, kWindow)),
      background_(load(resources / "res/image/scene_bg/scene_bg_04.jpg")),
      sprite_(load(resources / "res/image/icon_default/icon_default_load.png")) {
  if (const auto failure = window_.openOffscreen()) throw std::runtime_error(*failure);
  // The device is optional so that its creation can wait until the window is open.
  device_.emplace();
}

void Floor::drawFrame() {
  const Size visible = viewport_.visibleSize;
  renderer_.beginFrame(visible, viewport_.pixelsPerUnit);
  const DrawState state;
  renderer_.drawQuads(*background_, std::array{Quad{{0, 0, visible.width, visible.height}, {0, 0, 1, 1}}},
                      state);
  const int columns = static_cast<int>(visible.width / kSpriteSide);
  // Runs from 1 to 29, then 0, and starts over.
  const float drift = static_cast<float>(++frame_ % 30);
  for (int i = 0; i < kSprites; ++i) {
    const int row = i / columns;
    const float x = static_cast<float>(i % columns) * kSpriteSide + drift;
    // Rows are 49.5 units apart for sprites 90 high, so neighbouring rows overlap and have to be
    // blended.
    const float y = static_cast<float>(row) * kSpriteSide * 0.55F;
    renderer_.drawQuads(*sprite_, std::array{Quad{{x, y, kSpriteSide, kSpriteSide}, {0, 0, 1, 1}}}, state);
  }
  device_->paint(renderer_.batches(), viewport_, PaintTarget::kOffscreen);
  device_->finish();
}

}  // namespace sg::tools
