/*
 * Hangs a text from the top of a scroll area and refits the area after each change.
 */
#include "app/uikit/effects/ScrollText.h"

#include <utility>

namespace sg {

ScrollText::ScrollText(Size size, const NodePtr& content, TextSetter setText)
    : ScrollView(size), content_(getInnerContainer()->addChild(content)), setText_(std::move(setText)) {
  setScrollBarEnabled(false);
  content_->setAnchorPoint({0, 1});
  resetInnerSize();
}

void ScrollText::setString(std::string_view text) {
  if (setText_) setText_(text);
  resetInnerSize();
}

void ScrollText::resetInnerSize() {
  setInnerContainerSize(content_->getContentSize());
  // Uses the container's height, so the text stays at the top even if the container is taller.
  content_->setPosition(0, getInnerContainer()->getContentSize().height);
  scrollToTop();
}

}  // namespace sg
