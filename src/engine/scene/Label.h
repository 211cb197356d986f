#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/text/TextLayout.h"
#include "engine/render/text/TextStyle.h"
#include "engine/scene/Node.h"

namespace sg {

class Font;
class TextMesh;

struct LabelOptions {
  std::string text;
  /// A font that is not among the resources gives way to the default one.
  std::string font{kDefaultTtfFont};
  /// With true, `font` names a face of the system rather than a file.
  bool isSystemFont = false;
  float size = 24;
  Color color = kWhite;
  TextAlign align = TextAlign::kLeft;
  VerticalAlign valign = VerticalAlign::kTop;
  /// The text's box: lines wrap at a width above 0, and a side that is 0 grows with the text.
  Size dimensions;
  Vec2 position{0, 0};
  std::optional<TextOutline> outline;
};

/// TrueType text, anchored at its centre. Its content size is right as soon as anything about it is set.
class Label : public Node {
 public:
  explicit Label(LabelOptions options = {});
  ~Label() override;

  const std::string& getString() const { return text_; }
  void setString(std::string_view text);
  std::string getDisplayedText() const override { return text_; }

  float getFontSize() const { return fontSize_; }
  void setFontSize(float size);
  Color getTextColor() const { return style_.color; }
  /// The letters' own colour; `setColor` would tint the outline too.
  void setTextColor(Color color) { style_.color = color; }

  Size getDimensions() const { return dimensions_; }
  void setDimensions(Size dimensions);
  void setAlignment(TextAlign align, std::optional<VerticalAlign> valign = {});
  /// The step from one line to the next.
  float getLineHeight() const;
  void setLineHeight(float height);
  /// Room added after every letter.
  float getAdditionalKerning() const { return kerning_; }
  void setAdditionalKerning(float kerning);
  /// Makes the letters smaller where the text would not fit its dimensions.
  void setShrinkToFit(bool shrinks);
  /// With false, only line breaks in the text start new lines.
  void setWrapEnabled(bool wraps);
  const TextLayout& getLayout() const { return layout_; }
  /// The width that `text` would take on one line of this label.
  float measure(std::string_view text) const;

  const TextStyle& getStyle() const { return style_; }
  void setStyle(const TextStyle& style);
  void enableOutline(Color color, float width);
  void enableShadow(Color color = kBlack, Vec2 offset = {2, -2});
  void enableGlow(Color color);
  void enableBold();
  void enableItalics();
  void enableUnderline();
  void enableStrikethrough();

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;
  NodePtr cloneSelf() const override;
  /// For the `cloneSelf` of subclasses: takes over the text and everything about its look.
  void copyTextFrom(const Label& other);

 private:
  TextLayout layOutAt(float fontSize) const;
  void layOut();
  /// The style, for a change that needs a new mesh.
  TextStyle& restyle();

  std::string text_;
  std::shared_ptr<Font> font_;
  float fontSize_;
  Size dimensions_;
  TextAlign align_;
  VerticalAlign valign_;
  std::optional<float> lineHeight_;
  float kerning_ = 0;
  bool shrinks_ = false;
  bool wraps_ = true;
  TextStyle style_;

  TextLayout layout_;
  /// What its lines cover, with room for an outline, a shadow or a glow around them.
  Rect inkBox_;
  /// The font size after shrinking.
  float shownSize_ = 0;
  /// Made when the label is drawn, dropped when it changes.
  std::unique_ptr<TextMesh> mesh_;
};

}  // namespace sg
