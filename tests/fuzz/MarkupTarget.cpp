#include <string>
#include <vector>

#include "FuzzTargets.h"
#include "app/uikit/richlabel/LabelParser.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/uikit/richlabel/RichLines.h"
#include "app/utils/Utils.h"
#include "engine/base/Utf8.h"

// Rich-text markup, which comes from the tables and the server's texts. It is flattened into elements, their
// attributes are read as the label reads them, and boxes of the sizes that they ask for are laid out in
// lines.
namespace sg::fuzz {

int fuzzMarkup(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto type = data[0] % 2 == 0 ? RichLayoutType::kDiv : RichLayoutType::kDiv1;
  const std::string_view text = asText(data + 1, size - 1);

  std::vector<RichBox> boxes;
  for (const MarkupElement& element : parseMarkup(text, type)) {
    (void)convertColor(element.text("fontcolor").value_or(""));
    (void)convertColor(element.text("glow").value_or(""));
    (void)element.flag("bold");
    (void)element.flag("visible");
    const float fontSize = element.number("fontsize").value_or(20);
    const float scale = element.number("scale").value_or(1);
    (void)element.number("rotate");
    const auto characters = static_cast<float>(utf8Length(element.content));
    boxes.push_back({.size = {characters * fontSize * scale, fontSize * scale},
                     .isLineBreak = element.content == "\n",
                     .hasLineBreak = element.content.find('\n') != std::string::npos});
  }
  (void)parseMarkupNumber(text);
  (void)parseAlignment(text);
  const float maxWidth = parseMarkupNumber(text.substr(0, 8)).value_or(300);
  (void)layOutRichLines(boxes, {.type = type, .maxWidth = maxWidth, .lineSpace = 5});
  return 0;
}

}  // namespace sg::fuzz
