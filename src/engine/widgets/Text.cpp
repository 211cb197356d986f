#include "engine/widgets/Text.h"

#include <algorithm>
#include <cmath>

namespace sg {
namespace {

constexpr float kSmallestFontSize = 10;

}  // namespace

void Text::takeSize(const GivenSize& size) {
  setDimensions({size[0].value_or(0), size[1].value_or(0)});
}

void Text::setFit(Size box) {
  if (!fit_) fit_ = Fit{};
  fit_->box = box;
  shrinkToFit();
}

void Text::onSizeChanged() {
  if (fit_ && !isFitting_) shrinkToFit();
}

void Text::shrinkToFit() {
  isFitting_ = true;
  if (getFontSize() != fit_->shownFontSize) fit_->fullFontSize = getFontSize();
  setFontSize(fit_->fullFontSize);

  const Size box = fit_->box;
  while (getFontSize() > kSmallestFontSize) {
    const Size size = getContentSize();
    const bool isTooWide = box.width > 0 && size.width > box.width && getDimensions().width == 0;
    const bool isTooHigh = box.height > 0 && size.height > box.height;
    if (!isTooWide && !isTooHigh) break;
    // Whole sizes only, so that labels share their glyphs.
    const float smaller = isTooWide ? std::floor(getFontSize() * box.width / size.width) : getFontSize() - 1;
    setFontSize(std::max(std::min(smaller, getFontSize() - 1), kSmallestFontSize));
  }
  fit_->shownFontSize = getFontSize();
  isFitting_ = false;
}

NodePtr Text::cloneSelf() const {
  auto copy = create<Text>();
  copy->copyTextFrom(*this);
  copy->fit_ = fit_;
  return copy;
}

Label* convertToXKLabel(Label* label, const LabelConversion& options) {
  Node* parent = label->getParent();
  if (!parent) return label;
  auto replacement = create<Label>(LabelOptions{.text = label->getString(),
                                                .size = label->getFontSize(),
                                                .color = label->getTextColor(),
                                                .align = options.align.value_or(TextAlign::kLeft)});
  replacement->setPosition(label->getPosition());
  replacement->setAnchorPoint(label->getAnchorPoint());
  if (options.outline) replacement->enableOutline(options.outline->color, options.outline->width);
  if (options.bold) replacement->enableBold();
  if (options.lineHeight) replacement->setLineHeight(*options.lineHeight);
  if (options.dimensions) replacement->setDimensions({label->getContentSize().width, 0});
  const int zOrder = label->getLocalZOrder();
  label->removeFromParent();
  return parent->addChild(replacement, zOrder);
}

}  // namespace sg
