/*
 * Resolves a source string to a frame, through the sheet cache for "#" names and the texture cache
 * for files, and reports whatever neither finds.
 */
#include "engine/render/SpriteFrame.h"

#include <utility>

#include "engine/base/Diagnostics.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace sg {

SpriteFrame SpriteFrame::of(TexturePtr texture) {
  if (!texture) return {};
  const Vec2 size{texture->getSize().width, texture->getSize().height};
  // Read before the texture is moved into the frame below.
  std::string source = texture->getPath().string();
  return {.source = std::move(source),
          .texture = std::move(texture),
          .uv = {0, 0, 1, 1},
          .size = {size.x, size.y}};
}

SpriteFrame findSpriteFrame(std::string_view source) {
  if (source.empty()) return {};
  if (source.starts_with('#')) {
    if (const SpriteFrame* frame = gSpriteFrames->getSpriteFrame(source.substr(1))) return *frame;
  } else if (TexturePtr texture = gTextures->addImage(source)) {
    SpriteFrame frame = SpriteFrame::of(std::move(texture));
    // Replaces the texture's own path, so that the same string finds the frame again.
    frame.source = source;
    return frame;
  }
  gDiagnostics->reportMissing(source);
  return {};
}

}  // namespace sg
