#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/TextSheet.h"
#include "engine/render/text/TextStyle.h"

namespace sg {

class Font;

/// A line's box is this many font sizes high.
inline constexpr float kLineBoxPerSize = 1.2F;

/// The quads of a laid-out text at the screen's scale, so that one texel of a glyph is one pixel of the
/// screen. Where it can, the mesh paints the whole text, every coat of it, onto the text sheet once, and
/// draws that as one quad; else it draws each coat letter by letter. A mesh made for a window holds only the
/// letters whose room, with their effects, reaches into it: a text far larger than the screen asks the glyph
/// atlas for no more than what could show.
class TextMesh {
 public:
  /// `window` is in the text's units, from its origin; none takes every letter.
  TextMesh(const TextLayout& layout, Font& font, float fontSize, const TextStyle& style, float pixelsPerUnit,
           std::optional<Rect> window = std::nullopt);

  bool isStale() const;
  /// Whether it holds every letter that lies within `sight`, in the text's units.
  bool covers(const Rect& sight) const { return !window_ || window_->contains(sight); }
  /// Only the colours of `style` may differ from the style that the mesh was made for.
  void draw(Renderer& renderer, const TextStyle& style, DrawState state);
  /// Whether the text is drawn as one picture from the text sheet.
  bool isPainted() const { return picture_.has_value(); }

 private:
  /// Glyphs of one line that lie on one page, in pixels from the start of the line's baseline.
  struct Run {
    TexturePtr page;
    /// In screen pixels from the text's origin; whole pixels.
    Vec2 baseline;
    Transform placement;
    std::vector<Quad> quads;
  };
  using Coat = std::vector<Run>;
  /// One coat as it is drawn: its colour, and how far it is moved in pixels.
  struct Layer {
    const Coat* coat = nullptr;
    Color color;
    Vec2 shift;
  };
  /// The text painted whole.
  struct Picture {
    TextSheet::Place place;
    /// In whole pixels from the text's origin, with an empty pixel on every side.
    Bounds box;
    /// Of the layers it was painted with.
    std::vector<Color> colors;
  };

  Coat makeCoat(const TextLayout& layout, Font& font, GlyphKey look) const;
  /// Whether a letter with this room, in the text's units, is one that the mesh holds.
  bool holds(const Rect& room) const;
  Vec2 baselineOf(const TextLine& line) const;
  void addRules(const TextLayout& layout, float height);
  std::vector<Layer> layersOf(const TextStyle& style) const;
  /// The outline, else the letters' shapes where some are in colour, else the letters.
  const Coat& shadowCoat() const;
  bool hasColoredLetters() const;
  /// In whole pixels from the text's origin; null for a glyph too far away to be painted.
  static std::optional<Bounds> placedGlyph(Vec2 origin, const Rect& rect);
  /// Finds the text room on the sheet and paints it there; it stays drawn letter by letter if there is none.
  void reservePicture(const TextStyle& style);
  void paintPicture(const TextStyle& style);
  static void drawCoat(Renderer& renderer, const Coat& coat, Color color, const DrawState& state);

  float fontSize_;
  float pixelsPerUnit_;
  float slant_;
  int generation_;
  std::optional<Rect> window_;
  /// In the text's units: how far a letter's effects may reach beyond its room.
  float reach_ = 0;
  Coat glow_;
  Coat outline_;
  Coat letters_;
  /// The letters as shapes, for a shadow without an outline where some letters are in colour.
  Coat shapes_;
  /// Underlines and strike-throughs.
  std::vector<Rect> rules_;
  std::optional<Picture> picture_;
};

}  // namespace sg
