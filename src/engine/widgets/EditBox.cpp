/*
 * Edits text that is kept as code points in text_, with caret_ as an index into it and unconfirmed
 * input apart in composition_. Typed text arrives through insertText and keys through pressKey;
 * both change that state and then call show, which hands the display one merged string.
 * beginEditing and endEditing switch the text input and the update of each frame on and off
 * together.
 */
#include "engine/widgets/EditBox.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/widgets/EditBoxText.h"

namespace sg {
namespace {

constexpr char32_t kPasswordMark = U'•';

}  // namespace

EditBox::EditBox(EditBoxOptions options)
    : options_(std::move(options)),
      display_(addPart<EditBoxText>(options_.fontSize, options_.fontName,
                                    options_.inputMode == InputMode::kMultiLine)) {
  setTouchEnabled(true);
  setBackground(options_.bg);
  setContentSize(options_.size);
  setText(options_.text);
  addTouchListener({.onBegan = [this](const Touch& touch) {
    if (!hitTest(touch.position)) endEditing();
    return false;
  }});
}

EditBox::~EditBox() {
  // Not through endEditing, which would redraw and call back while the box is being destroyed.
  if (isEditing_) gInput->endTextInput(*this);
}

std::string EditBox::getText() const {
  return encodeUtf8(text_);
}

void EditBox::setText(std::string_view text) {
  text_.clear();
  caret_ = 0;
  insert(text);
  show();
}

void EditBox::setPlaceHolder(std::string text) {
  options_.placeHolder = std::move(text);
  show();
}

void EditBox::setMaxLength(size_t characters) {
  options_.maxLength = characters;
  // Setting the text again cuts it to the new limit and puts the caret at its end.
  setText(getText());
}

void EditBox::beginEditing() {
  if (std::exchange(isEditing_, true)) return;
  gInput->beginTextInput(*this, getWorldBoundingBox());
  scheduleUpdate();
  show();
  announce(EditEvent::kBegan);
}

void EditBox::endEditing() {
  // The flag falls before anything else is called, so a didLoseTextInput on the way would return
  // at once and kEnded is announced once.
  if (!std::exchange(isEditing_, false)) return;
  gInput->endTextInput(*this);
  unscheduleUpdate();
  composition_.clear();
  show();
  announce(EditEvent::kEnded);
}

void EditBox::onTap(Vec2 worldPoint) {
  // The first tap puts the caret at the end; later ones move it.
  const size_t tapped =
      isEditing_ ? display_->indexAt(display_->convertToNodeSpace(worldPoint)) : text_.size();
  // The display may be showing the placeholder, whose indices can lie past the end of the text.
  caret_ = std::min(tapped, text_.size());
  show();
  beginEditing();
}

// In a box of several lines the display's y is the padding, so twice that covers top and bottom:
// three lines of 30 with a padding of 14 need 118.
float EditBox::getHeightForText() const {
  return display_->getTextHeight() + 2 * display_->getPositionY();
}

void EditBox::onLookChanged() {
  showBackground(options_.bg, options_.pressedBg, options_.disabledBg);
}

void EditBox::onSizeChanged() {
  const Size size = getContentSize();
  const Vec2 padding{options_.padding, options_.inputMode == InputMode::kMultiLine ? options_.padding : 0};
  display_->setPosition(padding);
  display_->setContentSize({size.width - 2 * padding.x, size.height - 2 * padding.y});
  show();
}

void EditBox::onExit() {
  Widget::onExit();
  endEditing();
}

void EditBox::update(double /*seconds*/) {
  // Runs while the box is being edited, so one that is hidden or disabled meanwhile gives up the
  // input.
  if (!isRealVisible() || !isEnabled()) endEditing();
}

bool EditBox::accepts(char32_t character) const {
  if (options_.inputMode == InputMode::kDigits) return character >= U'0' && character <= U'9';
  if (character == U'\n') return options_.inputMode == InputMode::kMultiLine;
  return character >= U' ' && character != U'\x7f';
}

bool EditBox::insert(std::string_view text) {
  std::u32string accepted = decodeUtf8(text);
  std::erase_if(accepted, [this](char32_t character) { return !accepts(character); });
  // A picture of several characters goes in whole or not at all.
  size_t count = 0;
  for (size_t end = 0; count < accepted.size(); count = end) {
    end = clusterEnd(accepted, count);
    // With a limit of 5 and 4 characters present, a picture of two code points would make 6, so
    // count stays 0; a single letter would still fit.
    if (options_.maxLength > 0 && text_.size() + end > options_.maxLength) break;
  }
  text_.insert(caret_, accepted, 0, count);
  caret_ += count;
  return count > 0;
}

void EditBox::insertText(std::string_view text) {
  composition_.clear();
  const bool hasChanged = insert(text);
  show();
  if (hasChanged) announce(EditEvent::kChanged);
}

void EditBox::setComposition(std::string_view text) {
  composition_ = decodeUtf8(text);
  show();
}

// Removes the whole cluster around the index, so a picture of several code points goes at one
// stroke. An index at the end does nothing, which Backspace at the start of the text relies on.
void EditBox::erase(size_t index) {
  if (index >= text_.size()) return;
  const size_t start = clusterStart(text_, index);
  text_.erase(start, clusterEnd(text_, start) - start);
  caret_ = start;
  announce(EditEvent::kChanged);
}

void EditBox::pressEnter() {
  if (options_.inputMode == InputMode::kMultiLine) {
    insertText("\n");
  } else {
    endEditing();
    announce(EditEvent::kReturn);
  }
}

void EditBox::pressKey(Key key) {
  // While it composes, the keys are the input method's.
  if (!composition_.empty()) return;
  switch (key) {
    case Key::kEnter: pressEnter(); break;
    case Key::kBackspace: erase(caret_ > 0 ? caret_ - 1 : text_.size()); break;
    case Key::kDelete: erase(caret_); break;
    case Key::kLeft: caret_ = caret_ > 0 ? clusterStart(text_, caret_ - 1) : 0; break;
    case Key::kRight: caret_ = clusterEnd(text_, caret_); break;
    case Key::kUp: caret_ = display_->indexLinesBelowCaret(-1); break;
    case Key::kDown: caret_ = display_->indexLinesBelowCaret(1); break;
    case Key::kHome: caret_ = 0; break;
    case Key::kEnd: caret_ = text_.size(); break;
    case Key::kBack: break;
  }
  // In an empty box, Up and Down get an index into the placeholder, which can be past the text.
  caret_ = std::min(caret_, text_.size());
  show();
}

void EditBox::show() {
  // The composition is shown at the caret without entering text_, so dropping it needs no repair
  // of the text.
  std::u32string shown = std::u32string(text_).insert(caret_, composition_);
  if (options_.isPassword) std::ranges::fill(shown, kPasswordMark);
  if (shown.empty()) {
    display_->show(decodeUtf8(options_.placeHolder), options_.placeHolderFontColor, 0,
                   options_.placeHolderFontSize.value_or(options_.fontSize));
  } else {
    // Outside editing the caret is passed as 0, which brings the beginning of a long text back
    // into sight.
    display_->show(std::move(shown), options_.textColor, isEditing_ ? caret_ + composition_.size() : 0,
                   options_.fontSize);
  }
  if (isEditing_) {
    display_->showCaret(options_.textColor);
  } else {
    display_->hideCaret();
  }
}

void EditBox::announce(EditEvent event) const {
  // Called from a copy, as the callback may replace itself through setCallback.
  if (const auto callback = options_.callback) callback(event);
}

NodePtr EditBox::cloneSelf() const {
  EditBoxOptions options = options_;
  options.text = getText();
  options.callback = {};
  return withSameWidget(create<EditBox>(std::move(options)));
}

}  // namespace sg
