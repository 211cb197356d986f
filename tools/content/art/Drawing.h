#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/art/Bitmap.h"
#include "content/markup/Element.h"

namespace sg::tools {

/// One picture, as a standard SVG document that holds all it needs and nothing else.
struct Drawing {
  /// The frame or glyph that it came from, without its children.
  Element source;
  double width = 0;
  double height = 0;
  std::string svg;

  Bitmap render(double pixelsPerUnit) const;
};

/// The definitions and CSS that the frames of one art file may use.
class Studio {
 public:
  /// Takes the <defs> and <style> among the elements, which must outlive the studio.
  void learn(const std::vector<Element>& elements);

  /// Draws the children of a <frame>, by its size and origin.
  Drawing draw(const Element& frame) const;

 private:
  std::map<std::string, const Element*> definitions_;
  std::string css_;
};

}  // namespace sg::tools
