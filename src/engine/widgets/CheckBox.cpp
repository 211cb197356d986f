/*
 * Keeps its state in the mark's visibility alone: setSelected writes it and isSelected reads it
 * back. A tap flips it and then calls the handler, which so finds the new state in place.
 */
#include "engine/widgets/CheckBox.h"

#include "engine/widgets/ImageView.h"

namespace sg {

CheckBox::CheckBox(std::string_view box, std::string_view mark) : mark_(addPart<ImageView>(mark)) {
  mark_->setVisible(false);
  setTouchEnabled(true);
  setBackground(box);
  sizeToBackground();
}

bool CheckBox::isSelected() const {
  return mark_->isVisible();
}

void CheckBox::setSelected(bool isSelected) {
  mark_->setVisible(isSelected);
}

void CheckBox::onTap(Vec2 /*worldPoint*/) {
  setSelected(!isSelected());
  // Called from a copy, so the handler may set another one while it runs.
  if (const auto handler = onChange_) handler(isSelected());
}

void CheckBox::onLookChanged() {
  setGray(!isBright());
}

void CheckBox::onSizeChanged() {
  // The mark grows with the box: a picture 40 wide in a box sized to 60 gives 1.5. Without a
  // picture the scale is 1, as there is no width to divide by.
  const float boxWidth = getBackground()->getSpriteFrame().size.width;
  mark_->setScale(boxWidth > 0 ? getContentSize().width / boxWidth : 1);
  mark_->setPosition(getContentSize().center());
}

NodePtr CheckBox::cloneSelf() const {
  auto copy = create<CheckBox>(getBackground()->getSpriteFrame().source, mark_->getSpriteFrame().source);
  copy->setSelected(isSelected());
  return withSameWidget(std::move(copy));
}

}  // namespace sg
