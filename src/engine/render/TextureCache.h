#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Scheduler.h"
#include "engine/render/Texture.h"

namespace sg {

/// One texture for each picture file. Files are named as for `gFiles`, or by their full path.
class TextureCache {
 public:
  /// Null when the file is missing or no picture.
  TexturePtr addImage(std::string_view file);
  /// Loads and decodes the file in a later frame, then calls back as `addImage` would answer.
  Timer addImageAsync(std::string file, std::function<void(TexturePtr)> onLoaded);

  /// Sprites that show the texture keep it.
  void removeTexture(std::string_view file);
  void removeUnusedTextures();

  size_t size() const { return textures_.size(); }

  /// How many pixels the window draws a design unit, which picks between a sheet and its copy
  /// (`Texture::suitDensity`): for the textures cached already and those to come.
  void suitDensity(float pixelsPerUnit);

 private:
  std::map<std::filesystem::path, TexturePtr> textures_;
  float pixelsPerUnit_ = 1;
};

inline TextureCache* gTextures = nullptr;

}  // namespace sg
