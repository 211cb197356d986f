/*
 * Maps touches, the enabled flag and the selected flag to one visible background and one title.
 * Each change of look goes through updateTitleState, which stores the state, shows its background
 * and refreshes the title. A press starts in onTouchBegan, can lose its click in onTouchMove and
 * finishes in onTouchEnded. The flags live apart from state_, so restingState can find the look to
 * return to after a press.
 */
#include "app/uikit/buttons/XKButton.h"

#include <tuple>
#include <utility>

#include <glm/geometric.hpp>

#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/AudioManager.h"

namespace sg {
namespace {

/// A finger that travels further is scrolling, not clicking.
constexpr float kMaxClickTravel = 22;

/// The state's entry, else the normal state's, else null.
template <class Value>
const Value* entryFor(const std::map<ButtonState, Value>& entries, ButtonState state) {
  auto found = entries.find(state);
  if (found == entries.end()) found = entries.find(kNormalButtonState);
  return found == entries.end() ? nullptr : &found->second;
}

void notify(const XKButton::Callback& listener) {
  // A copy, because a listener may replace itself.
  if (listener) XKButton::Callback{listener}();
}

}  // namespace

XKButton::XKButton(const ButtonNodes& nodes) : onScale_(nodes.onScale) {
  // Comes before any child is added, because addCentred places children by this size.
  setContentSize(nodes.size.value_or(nodes.normal ? nodes.normal->getContentSize() : Size{}));
  // The pressed and disabled looks lie above the normal one, and the title above them all.
  for (const auto& [state, node, zOrder] : {std::tuple{kNormalButtonState, nodes.normal, 1},
                                            {kOnButtonState, nodes.on, 2},
                                            {kDisabledButtonState, nodes.disabled, 2},
                                            {kSelectedButtonState, nodes.selected, 1}}) {
    // A missing look gets no entry, and entryFor then falls back to the normal one.
    if (node) backgrounds_[state] = addCentred(node, zOrder);
  }
  if (nodes.label) label_ = addCentred(nodes.label, 3);
  if (auto* rich = dynamic_cast<RichLabel*>(label_)) rich->setDefaultLabelType(RichLayoutType::kDiv1);
  updateTitleState(state_);

  addTouchListener({.onBegan = [this](const Touch& touch) { return onTouchBegan(touch.position); },
                    .onMoved = [this](const Touch& touch) { onTouchMove(touch.position); },
                    .onEnded = [this](const Touch& touch) { onTouchEnded(touch.position); },
                    .onCancelled = [this](const Touch& touch) { onTouchCancelled(touch.position); },
                    .swallows = nodes.isSwallowTouches});
}

Node* XKButton::addCentred(const NodePtr& node, int zOrder) {
  node->setAnchorPoint({0.5f, 0.5f});
  node->setPosition(getContentSize().center());
  return addChild(node, zOrder);
}

void XKButton::setNormalBackground(Node* node) {
  if (node) backgrounds_[kNormalButtonState] = node;
  updateTitleState(state_);
}

void XKButton::setEnabled(bool isEnabled) {
  if (enabledListener_) enabledListener_(isEnabled);
  enabled_ = isEnabled;
  // The end of this touch still reaches pressedEndedListener_, but without a start position it
  // makes no click.
  if (!enabled_) startPos_.reset();
  updateTitleState(restingState());
}

void XKButton::setSelected(bool isSelected) {
  selected_ = isSelected;
  updateTitleState(restingState());
}

void XKButton::setTitleForState(std::string text, ButtonState state) {
  titles_[state] = std::move(text);
  showTitle();
}

void XKButton::setTitleForAllState(const std::string& text) {
  // Replaces the whole map, so titles set earlier for other states can't hide the new one.
  titles_ = {{kNormalButtonState, text}};
  showTitle();
}

void XKButton::setTitlePropertiesForState(const TitleProperties& properties, ButtonState state) {
  titleProperties_[state] = properties;
  showTitle();
}

std::string XKButton::getTitleForState(ButtonState state) const {
  const std::string* title = entryFor(titles_, state);
  return title ? *title : "";
}

Node* XKButton::getBackground(ButtonState state) const {
  const auto* background = entryFor(backgrounds_, state);
  return background ? *background : nullptr;
}

bool XKButton::onTouchBegan(Vec2 point) {
  if (!enabled_ || !isRealVisible() || !isHitAt(point)) return false;
  updateTitleState(kOnButtonState);
  // Set before the listener runs: if the listener disables the button, setEnabled clears this
  // again and the press yields no click. In the other order the press would come back to life.
  startPos_ = point;
  notify(pressedListener_);
  return true;
}

void XKButton::onTouchMove(Vec2 point) {
  // A distance of 22 still counts as a click and 22.5 does not. Once cleared, the start stays
  // cleared, so moving the finger back doesn't restore the click.
  if (!startPos_ || glm::distance(*startPos_, point) <= kMaxClickTravel) return;
  startPos_.reset();
  updateTitleState(restingState());
}

void XKButton::onTouchEnded(Vec2 point) {
  updateTitleState(restingState());
  notify(pressedEndedListener_);
  // The exchange runs first, so the press is used up even when the finger lifts outside the
  // button.
  if (!std::exchange(startPos_, std::nullopt) || !isHitAt(point)) return;
  gAudioMgr->playSound(sound_);
  notify(clickedListener_);
}

void XKButton::onTouchCancelled(Vec2 point) {
  // With the start gone, onTouchEnded restores the look and reports the end of the press, then
  // stops before the sound and the click.
  startPos_.reset();
  onTouchEnded(point);
}

ButtonState XKButton::restingState() const {
  // Disabled wins over selected, and the selection shows again once the button is enabled.
  if (!enabled_) return kDisabledButtonState;
  return selected_ ? kSelectedButtonState : kNormalButtonState;
}

void XKButton::updateTitleState(ButtonState state) {
  state_ = state;
  const float scale = state == kOnButtonState ? onScale_ : 1;
  // Hides them all first, because the fallback may give several states the same node. The scale is
  // set each time for that reason too: a normal background enlarged by a press must return to 1.
  for (const auto& [look, background] : backgrounds_) background->setVisible(false);
  if (Node* background = getBackground(state)) {
    background->setVisible(true);
    background->setScale(scale);
  }
  if (label_) label_->setScale(scale);
  showTitle();
}

void XKButton::showTitle() {
  // Without a stored title the label keeps its present text.
  const std::string* title = entryFor(titles_, state_);
  if (auto* rich = dynamic_cast<RichLabel*>(label_)) {
    if (const TitleProperties* look = entryFor(titleProperties_, state_)) {
      rich->setDefaultStyle(
          {.fontSize = look->fontSize, .fontColor = look->fontColor, .shadow = look->shadow});
    }
    if (title) rich->setString(*title);
  } else if (auto* plain = dynamic_cast<Label*>(label_); plain && title) {
    plain->setString(*title);
  }
}

}  // namespace sg
