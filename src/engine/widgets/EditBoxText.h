#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace sg {

class Label;

/// What an edit box shows: its text broken into lines and moved so that the blinking caret stays in sight.
class EditBoxText : public Node {
 public:
  /// `fontName` names a face of the system; empty for the game's font file.
  EditBoxText(float fontSize, std::string_view fontName, bool wraps);

  void show(std::u32string text, Color color, size_t caret, float fontSize);
  /// Shows the caret, which blinks from now on.
  void showCaret(Color color);
  void hideCaret() { caretColor_.reset(); }

  /// The gap between characters that is nearest to a point of this node.
  size_t indexAt(Vec2 point) const;
  size_t indexLinesBelowCaret(int lines) const;
  /// As high as the lines of the text shown.
  float getTextHeight() const;

 protected:
  void update(double seconds) override { blinkTime_ += seconds; }
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  struct Line {
    size_t start;
    size_t length;
  };

  float widthOf(size_t start, size_t length) const;
  void breakLines();
  /// The top of the caret at an index, from the text's top left corner.
  Vec2 offsetOf(size_t index) const;
  void keepCaretInSight();

  Label* label_;
  bool wraps_;
  std::u32string text_;
  std::vector<Line> lines_;
  Vec2 caret_{0, 0};
  std::optional<Color> caretColor_;
  double blinkTime_ = 0;
};

}  // namespace sg
