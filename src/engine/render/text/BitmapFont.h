#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

namespace sg {

/// A ".fnt" file in its text form, with one page. Lengths are in pixels, y down.
struct BitmapFont {
  struct Character {
    Rect source;
    /// From the pen, at the top of the line, to the picture's top left corner.
    Vec2 offset{0, 0};
    float advance = 0;
  };

  TexturePtr texture;
  float lineHeight = 0;
  std::map<char32_t, Character> characters;

  /// Nothing when the file or its picture is missing.
  static std::optional<BitmapFont> load(const std::string& file);
};

}  // namespace sg
