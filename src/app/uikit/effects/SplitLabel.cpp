/*
 * Reveals a text by a timer that calls startShowString with a growing count. Running to the end
 * and skipping both finish in skipAction, which shows the full text and calls onDone_.
 */
#include "app/uikit/effects/SplitLabel.h"

#include <utility>

#include "engine/base/Utf8.h"

namespace sg {
namespace {

constexpr double kSecondsPerCharacter = 0.06;

}  // namespace

SplitLabel::SplitLabel(const LabelOptions& options) : Label(options) {}

void SplitLabel::init() {
  Label::init();
  setShowString(getString());
}

void SplitLabel::setShowString(std::string text, std::function<void()> onDone) {
  fullText_ = std::move(text);
  onDone_ = std::move(onDone);
  // The whole text is set once so that its final height can be measured before it is cut back to
  // one character.
  setString(fullText_);
  height_ = getContentSize().height;
  setVisible(true);
  startShowString(1);
}

void SplitLabel::skipAction() {
  stopAllActions();
  setString(fullText_);
  // A copy, because the callback may give the label its next text.
  if (const auto onDone = onDone_) onDone();
}

void SplitLabel::startShowString(size_t shownCount) {
  if (shownCount >= utf8Length(fullText_)) {
    skipAction();
    return;
  }
  stopAllActions();
  setString(utf8WholePrefix(fullText_, shownCount));
  performWithDelay([this, shownCount] { startShowString(shownCount + 1); }, kSecondsPerCharacter);
}

}  // namespace sg
