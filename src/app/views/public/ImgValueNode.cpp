/*
 * Writes a price into a layout's label, starting from the style remembered at construction, so one
 * call's colour or outline doesn't carry over to the next.
 */
#include "app/views/public/ImgValueNode.h"

#include "engine/widgets/Text.h"

namespace sg {

ImgValueNode::ImgValueNode(Node& layout, const ImgValueOptions& options)
    : label_(layout.view("nodeRich")->view<Label>("label")) {
  if (options.bold || options.outline)
    label_ = convertToXKLabel(label_, {.outline = options.outline, .bold = options.bold});
  defaultStyle_ = label_->getStyle();
}

void ImgValueNode::setValue(std::string_view text, const ValueLook& look) {
  TextStyle style = defaultStyle_;
  if (look.color) style.color = *look.color;
  // An outline is only replaced, never added to a label that has none.
  if (look.outline && style.outline) style.outline = look.outline;
  label_->setStyle(style);
  label_->setString(text);
}

}  // namespace sg
