#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/uikit/richlabel/LabelParser.h"
#include "engine/scene/Label.h"

namespace sg {

/// The look of text whose tag says nothing else.
struct RichTextStyle {
  std::string fontName{kDefaultTtfFont};
  float fontSize = 24;
  Color fontColor = kWhite;
  std::optional<TextShadow> shadow;
  std::optional<TextOutline> outline;
};

/// The nodes of one element: a label for each character of a `div`, one for a whole `div1`, a sprite for an
/// `img`. Nothing, and a line in the log, for an unknown tag or a malformed shadow or outline.
std::optional<std::vector<NodePtr>> buildRichNodes(const MarkupElement& element,
                                                   const RichTextStyle& defaults);

}  // namespace sg
