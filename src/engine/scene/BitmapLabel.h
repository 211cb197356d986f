#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/text/TextLayout.h"
#include "engine/scene/Node.h"

namespace sg {

struct BitmapFont;

struct BitmapLabelOptions {
  std::string text;
  /// A ".fnt" file.
  std::string font;
  TextAlign align = TextAlign::kLeft;
  /// 0 for no wrapping.
  float maxLineWidth = 0;
  /// Where the font's glyphs start in its picture, in pixels.
  Vec2 imageOffset{0, 0};
  Vec2 position{0, 0};
};

/// Text made of a bitmap font's pictures, anchored at its centre. Characters that the font lacks are left
/// out.
class BitmapLabel : public Node {
 public:
  explicit BitmapLabel(BitmapLabelOptions options = {});

  const std::string& getString() const { return options_.text; }
  void setString(std::string_view text);
  std::string getDisplayedText() const override { return options_.text; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;
  NodePtr cloneSelf() const override;

 private:
  void layOut();
  void addQuads(const TextLine& line);

  BitmapLabelOptions options_;
  std::shared_ptr<const BitmapFont> font_;
  std::vector<Quad> quads_;
};

}  // namespace sg
