/*
 * Measures the sample at the field's present font size and, if it is too wide, swaps the field's
 * typing box for a copy with a smaller font.
 */
#include "app/views/test/TestFieldFit.h"

#include <cmath>
#include <string>

#include "app/views/test/TestLayerBase.h"
#include "engine/scene/Label.h"
#include "engine/widgets/EditBox.h"

namespace sg {

EditBox* fitFieldFont(TestInput& field, std::string_view sample) {
  // A typing box keeps 14 on each side of its text, and room for the caret.
  constexpr float kSides = 28;
  constexpr float kCaretRoom = 4;
  EditBox* shown = field.input;
  const float room = shown->getContentSize().width - kSides - kCaretRoom;
  const float width = TestLayerBase::newLabel(sample, shown->getFontSize())->getContentSize().width;
  if (sample.empty() || width <= room) return shown;
  // Width grows with font size, so the size is scaled by room / width and rounded down: size 38
  // with 300 of room for 400 of text gives 28.
  auto box = create<EditBox>(EditBoxOptions{.size = shown->getContentSize(),
                                            .text = shown->getText(),
                                            .fontSize = std::floor(shown->getFontSize() * room / width),
                                            .textColor = Color::rgb(0xff0000)});
  box->setName(shown->getName());
  box->setAnchorPoint(shown->getAnchorPoint());
  box->setPosition(shown->getPosition());
  box->setEnabled(shown->isEnabled());
  // Everything needed from the old box is read before this. Pointers to it must be dropped
  // afterwards in favour of the returned one.
  shown->removeFromParent();
  field.input = field.addChild(box);
  return field.input;
}

}  // namespace sg
