#include "app/utils/EditBoxHelper.h"

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/widgets/EditBox.h"

namespace sg {
namespace {

constexpr char kInputFrame[] = "#public_input_bg_01.png";
constexpr float kSmallerBy = 4;

bool isStretchable(std::string_view background) {
  return !background.empty() && findSpriteFrame(background).capInsets.has_value();
}

}  // namespace

EditBox* EditBoxHelper::replaceTextField(Node* field, std::optional<size_t> maxLength,
                                         std::string_view background) {
  auto* textField = dynamic_cast<EditBox*>(field);
  if (!textField) return nullptr;

  const NodePtr keep = textField->shared_from_this();
  auto box =
      create<EditBox>(EditBoxOptions{.size = textField->getContentSize(),
                                     .bg = std::string(isStretchable(background) ? background : kInputFrame),
                                     .text = textField->getText(),
                                     .fontSize = textField->getFontSize() - kSmallerBy,
                                     .textColor = kBlack,
                                     .placeHolder = textField->getPlaceHolder(),
                                     .placeHolderFontSize = textField->getFontSize(),
                                     .maxLength = maxLength.value_or(0)});
  box->setAnchorPoint(textField->getAnchorPoint());
  box->setPosition(textField->getPosition());
  box->setName(textField->getName());
  box->setTag(textField->getTag());
  // In a row or a column the box takes the field's turn.
  if (Node* parent = textField->getParent()) {
    parent->replaceChild(*textField, box);
  } else {
    textField->removeFromParent();
  }
  return box.get();
}

}  // namespace sg
