/*
 * Shows a button's picture according to its look, with icon and title in a caption stack. New
 * frames go through onLookChanged to the background, while a new size or icon goes through
 * fitCaption, which shares out the width. The constructor makes the caption and its contents
 * first, since sizing the button can already lead to fitCaption.
 */
#include "engine/widgets/Button.h"

#include <algorithm>
#include <utility>

#include "engine/widgets/ImageView.h"
#include "engine/widgets/Stack.h"
#include "engine/widgets/Text.h"

namespace sg {
namespace {

constexpr float kIconGap = 8;
/// The share of the button's width that icon and title may take.
constexpr float kCaptionWidth = 0.86F;
constexpr float kIconHeight = 0.56F;

}  // namespace

Button::Button(ButtonFrames frames)
    : caption_(addPart<Stack>(StackOptions{.gap = kIconGap})),
      icon_(caption_->add<ImageView>()),
      title_(caption_->add<Text>(LabelOptions{.size = 32, .align = TextAlign::kCenter})) {
  caption_->setPlacement({});
  icon_->setVisible(false);
  title_->setVisible(false);
  setTouchEnabled(true);
  setFrames(std::move(frames));
  sizeToBackground();
}

void Button::setFrames(ButtonFrames frames) {
  frames_ = std::move(frames);
  Button::onLookChanged();
}

const std::string& Button::getTitleText() const {
  return title_->getString();
}

void Button::setTitleText(std::string_view text) {
  title_->setString(text);
  title_->setVisible(!text.empty());
}

void Button::setIcon(std::string_view source) {
  icon_->setSpriteFrame(source);
  icon_->setVisible(!source.empty());
  fitCaption();
}

void Button::setTitleOffset(float y) {
  caption_->getPlacement()->axes[1].offset.units = y;
  layOutChildren();
}

void Button::onLookChanged() {
  showBackground(frames_.normal, frames_.pressed, frames_.disabled);
  setGray(!isBright() && frames_.disabled.empty());
}

void Button::onSizeChanged() {
  fitCaption();
}

// The icon is fitted first, as the title gets the width it leaves. On a button of 200 by 100, an
// icon of 80 by 80 shrinks to 56 by 56; with the gap it takes 64 of the caption's 172 units, and
// the title gets 108.
void Button::fitCaption() {
  const Size size = getContentSize();
  if (size.width == 0) return;
  const Size own = icon_->getSpriteFrame().size;
  icon_->setFit({own.width, std::min(own.height, size.height * kIconHeight)});
  const float iconRoom = icon_->isVisible() ? icon_->getContentSize().width + kIconGap : 0;
  title_->setFit({size.width * kCaptionWidth - iconRoom, 0});
}

NodePtr Button::cloneSelf() const {
  auto copy = create<Button>(frames_);
  // The title is swapped before setIcon, whose fitCaption then fits the new one. If it were not
  // removed, the first title would stay in the caption too.
  copy->title_->removeFromParent();
  copy->title_ = copy->caption_->addChild(std::static_pointer_cast<Text>(title_->clone()));
  copy->setIcon(icon_->getSpriteFrame().source);
  copy->setTitleOffset(caption_->getPlacement()->axes[1].offset.units);
  return withSameWidget(std::move(copy));
}

}  // namespace sg
