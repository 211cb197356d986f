#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/TextStyle.h"

namespace sg {

class Font;

/// A line's box is this many font sizes high.
inline constexpr float kLineBoxPerSize = 1.2F;

/// The quads of a laid-out text at the screen's scale, so that one texel of a glyph is one pixel of the
/// screen.
class TextMesh {
 public:
  TextMesh(const TextLayout& layout, Font& font, float fontSize, const TextStyle& style, float pixelsPerUnit);

  bool isStale() const;
  /// Only the colours of `style` may differ from the style that the mesh was made for.
  void draw(Renderer& renderer, const TextStyle& style, DrawState state) const;

 private:
  /// Glyphs of one line that lie on one page, in pixels from the start of the line's baseline.
  struct Run {
    TexturePtr page;
    Transform placement;
    std::vector<Quad> quads;
  };
  using Coat = std::vector<Run>;

  Coat makeCoat(const TextLayout& layout, Font& font, GlyphKey look) const;
  Transform placementOf(const TextLine& line) const;
  void addRules(const TextLayout& layout, float height);
  static void drawCoat(Renderer& renderer, const Coat& coat, Color color, const DrawState& state);

  float fontSize_;
  float pixelsPerUnit_;
  float slant_;
  int generation_;
  Coat glow_;
  Coat outline_;
  Coat letters_;
  /// Underlines and strike-throughs.
  std::vector<Rect> rules_;
};

}  // namespace sg
