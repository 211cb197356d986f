#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/art/Drawing.h"
#include "content/markup/Element.h"

namespace sg::tools {

/// A bitmap font's glyphs, each drawn in a cell much larger than itself with the baseline in the middle.
struct FontArt {
  std::string name;
  int size = 0;
  /// How far neighbouring glyphs reach into each other, so that their outlines join.
  int overlap = 0;
  std::vector<Drawing> glyphs;
};

/// What one art source holds.
struct ArtFile {
  std::vector<Drawing> frames;
  std::vector<FontArt> fonts;
  /// The pixels a unit that it asks of its sheet.
  std::optional<double> scale;
  /// Whether it asks its sheet to cut the clear edges off frames without insets.
  bool trims = false;

  /// Reads an expanded source; `shared` is what its libraries hold.
  static ArtFile read(const Element& root, const std::vector<Element>& shared);
};

}  // namespace sg::tools
