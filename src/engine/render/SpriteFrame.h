#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

namespace sg {

/// The widths of a nine-slice picture's caps, in design units.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

/// A rectangle of a texture. Whoever holds a frame keeps its texture alive; without a texture it is empty.
struct SpriteFrame {
  /// What `findSpriteFrame` takes to find it.
  std::string source;
  TexturePtr texture;
  /// Texture coordinates from 0 to 1, y down.
  Rect uv;
  /// In design units.
  Size size;
  std::optional<Insets> capInsets;
  /// The part of the frame that the texture holds, in design units from its bottom left, when its sheet cut
  /// the clear edges off; `uv` is then that part's. Sprites and particles draw it in its place; a sheet trims
  /// no frame with insets, so nine-slices and bars get whole frames.
  std::optional<Rect> trimmed;
  /// A clear part in the middle of a whole frame, in design units from its bottom left, which is not drawn.
  std::optional<Rect> hole;

  /// The whole texture, one pixel to the design unit.
  static SpriteFrame of(TexturePtr texture);
};

/// "#name.png" is a frame of a sheet, anything else a picture file. An empty source gives an empty frame; so
/// does a missing one, which is reported.
SpriteFrame findSpriteFrame(std::string_view source);

}  // namespace sg
