#pragma once

#include <optional>
#include <utility>

#include "engine/scene/Label.h"

namespace sg {

/// A layout's label. A width that it is given wraps it.
class Text : public Label {
 public:
  explicit Text(LabelOptions options = {}) : Label(std::move(options)) {}

  void takeSize(const GivenSize& size) override;
  /// Makes the letters smaller whenever the text outgrows this box. A side of 0 is no
  /// limit.
  void setFit(Size box);

 protected:
  void onSizeChanged() override;
  NodePtr cloneSelf() const override;

 private:
  struct Fit {
    Size box;
    float fullFontSize = 0;
    float shownFontSize = 0;
  };

  void shrinkToFit();

  std::optional<Fit> fit_;
  bool isFitting_ = false;
};

struct LabelConversion {
  /// None keeps the layout's.
  std::optional<TextAlign> align;
  std::optional<TextOutline> outline;
  bool bold = false;
  std::optional<float> lineHeight;
  /// Wraps the text at the width that the label has now.
  bool dimensions = false;
};

/// Puts a plain label in the place of a layout's: its position, anchor, order, type size, text and colour go
/// over, aligned by `options.align` (left when none), and the layout's label leaves its parent. The new label
/// has no name, so keep the one returned. A label without a parent is answered as it is.
Label* convertToXKLabel(Label* label, const LabelConversion& options = {});

}  // namespace sg
