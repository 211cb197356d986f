/*
 * Keeps one shared texture for each resolved path, so that repeated requests for a picture answer
 * with the same object. `addImage` tells a new texture the current density before storing it, and
 * the deferred load goes through it too; a later change of density is passed on to the textures
 * already held.
 */
#include "engine/render/TextureCache.h"

#include <utility>

#include "engine/files/Files.h"

namespace sg {

TexturePtr TextureCache::addImage(std::string_view file) {
  const auto path = gFiles->fullPath(file);
  if (!path) return nullptr;
  if (const auto cached = textures_.find(*path); cached != textures_.end()) return cached->second;

  TexturePtr texture = Texture::fromFile(*path);
  if (!texture) return nullptr;
  texture->suitDensity(pixelsPerUnit_);
  textures_[*path] = texture;
  return texture;
}

Timer TextureCache::addImageAsync(std::string file, std::function<void(TexturePtr)> onLoaded) {
  return gScheduler->after(0, [this, file = std::move(file), onLoaded = std::move(onLoaded)] {
    TexturePtr texture = addImage(file);
    // Damage may show only on decoding, when the texture is cached already, so the entry is
    // dropped and a later request reads the file again.
    if (texture && !texture->decode()) {
      removeTexture(file);
      texture = nullptr;
    }
    onLoaded(std::move(texture));
  });
}

void TextureCache::removeTexture(std::string_view file) {
  textures_.erase(gFiles->fullPath(file).value_or(std::string(file)));
}

void TextureCache::suitDensity(float pixelsPerUnit) {
  if (pixelsPerUnit == pixelsPerUnit_) return;
  pixelsPerUnit_ = pixelsPerUnit;
  for (const auto& [path, texture] : textures_) texture->suitDensity(pixelsPerUnit);
}

void TextureCache::removeUnusedTextures() {
  // A count of one means that the map's own reference is the last.
  std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace sg
