/*
 * Routes one touch, the wheel, keys and text to the nodes of the running scene or to the field
 * being edited. A touch goes through touchBegan, where listeners that claim it become holders_,
 * and later moves and the end reach only those holders. Callbacks may change the scene, the
 * holders or the text client while they run, so the methods loop over copies and update their own
 * state before calling out. Keys go to the text client first, and nodes hear of a key only when it
 * is released.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/base/Diagnostics.h"
#include "engine/base/Utf8.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"

namespace sg {

// Returns an owning pointer, which keeps the listener alive during its callback even if the
// callback removes it.
std::shared_ptr<TouchListener> Input::Subscription::live() const {
  const auto owner = node.lock();
  return owner && owner->isRunning() ? listener.lock() : nullptr;
}

std::vector<NodePtr> Input::listeningNodesFrontFirst() const {
  std::vector<NodePtr> nodes;
  Scene* scene = director_.getRunningScene();
  if (!scene || director_.isInTransition()) return nodes;
  scene->walk([&nodes](Node& node) {
    if (node.keyListener_ || !node.touchListeners_.empty()) nodes.push_back(node.shared_from_this());
  });
  // The walk runs in drawing order, back to front.
  std::ranges::reverse(nodes);
  return nodes;
}

std::vector<Input::Subscription> Input::subscriptionsFrontFirst() const {
  std::vector<Subscription> subscriptions;
  // This is a snapshot: nodes or listeners added by a callback do not join the round under way,
  // and removed ones are skipped through live().
  for (const auto& node : listeningNodesFrontFirst()) {
    if (node->disableTouch_) continue;
    for (const auto& listener : node->touchListeners_) subscriptions.push_back({node, listener});
  }
  return subscriptions;
}

void Input::touchBegan(Vec2 position) {
  // There is one touch at a time, so holders of an unfinished one are cancelled before the new one
  // starts.
  cancelTouch();
  const Touch touch{position, position, position};
  touch_ = touch;
  for (const auto& subscription : subscriptionsFrontFirst()) {
    const auto listener = subscription.live();
    if (!listener || !listener->onBegan) continue;
    bool claims = false;
    guarded([&] { claims = listener->onBegan(touch); });
    // The callback may have cancelled the touch; the listener must not become a holder of a touch
    // that is over.
    if (!touch_) return;
    if (!claims) continue;
    holders_.push_back(subscription);
    if (listener->swallows) return;
  }
}

void Input::moveTouchTo(Vec2 position) {
  // A move from x = 10 to x = 14 leaves previous at 10 and position at 14, so delta() gives 4.
  touch_->previous = std::exchange(touch_->position, position);
}

void Input::touchMoved(Vec2 position) {
  // A touch that was under way when a transition began is cancelled, and the empty touch_ then
  // stops this move.
  if (director_.isInTransition()) cancelTouch();
  if (!touch_ || position == touch_->position) return;
  moveTouchTo(position);
  const Touch touch = *touch_;
  for (const auto& holder : std::vector(holders_)) {
    // A listener before this one may have taken the touch over.
    const auto listener = holder.live();
    // Holders are matched by their live listener. If this one is dead, it may match another dead
    // one, but tell then does nothing.
    if (std::ranges::count(holders_, listener, &Subscription::live) > 0)
      tell(holder, &TouchListener::onMoved, touch);
  }
}

void Input::touchEnded(Vec2 position) {
  if (director_.isInTransition()) cancelTouch();
  if (!touch_) return;
  moveTouchTo(position);
  finishTouch(&TouchListener::onEnded);
}

void Input::cancelTouch() {
  if (touch_) finishTouch(&TouchListener::onCancelled);
}

// Needs a touch under way. Both touch_ and holders_ are emptied before the first callback, so a
// listener that calls cancelTouch finds nothing to finish and nobody is told twice.
void Input::finishTouch(TouchCallback callback) {
  const Touch touch = *std::exchange(touch_, std::nullopt);
  for (const auto& holder : std::exchange(holders_, {})) tell(holder, callback, touch);
}

void Input::tell(const Subscription& holder, TouchCallback callback, const Touch& touch) {
  const auto listener = holder.live();
  if (listener && (*listener).*callback) guarded([&] { ((*listener).*callback)(touch); });
}

void Input::takeOverTouch(const Node& container) {
  if (!touch_) return;
  // Moves the holders below the container to the back and keeps the order in both groups. With
  // holders A and C inside and B outside, B stays and A, then C, are cancelled.
  const auto inside =
      std::stable_partition(holders_.begin(), holders_.end(), [&container](const Subscription& holder) {
        const auto node = holder.node.lock();
        return !node || !node->isDescendantOf(container);
      });
  const std::vector<Subscription> losers(inside, holders_.end());
  // Removed before they are told, so a touchMoved in progress skips them from here on.
  holders_.erase(inside, holders_.end());
  const Touch touch = *touch_;
  for (const auto& loser : losers) tell(loser, &TouchListener::onCancelled, touch);
}

void Input::turnWheel(Vec2 position, Vec2 notches) {
  bool isUsed = false;
  for (const auto& subscription : subscriptionsFrontFirst()) {
    const auto listener = subscription.live();
    if (listener && listener->onWheel) guarded([&] { isUsed = listener->onWheel(position, notches); });
    if (isUsed) return;
  }
}

void Input::keyDown(Key key) {
  TextInputClient* client = textClient_;
  if (!client) return;
  // Noted before the client is called, because the back key ends the editing and its release must
  // still be recognised as the field's. A held key is noted once per repeat.
  keysForField_.push_back(key);
  if (key == Key::kBack) {
    takeTextInputAway();
  } else {
    guarded([&] { client->pressKey(key); });
  }
}

void Input::keyUp(Key key) {
  // Erases all repeats at once: three downs and one up leave no entry behind.
  if (std::erase(keysForField_, key) > 0) return;
  bool isUsed = false;
  for (const auto& node : listeningNodesFrontFirst()) {
    // A copy, so that the function survives if it replaces the node's listener while it runs.
    const KeyListener listener = node->keyListener_;
    if (listener && node->isRunning()) guarded([&] { isUsed = listener(key); });
    if (isUsed) return;
  }
}

bool Input::typeText(std::string_view text) {
  if (!textClient_) return false;
  guarded([&] { textClient_->insertText(toValidUtf8(text)); });
  return true;
}

void Input::composeText(std::string_view text) {
  if (textClient_) guarded([&] { textClient_->setComposition(toValidUtf8(text)); });
}

void Input::paste() {
  typeText(window_.getClipboardText());
}

void Input::beginTextInput(TextInputClient& client, const Rect& area) {
  // The same client may call again to move its area without losing its input.
  if (textClient_ != &client) takeTextInputAway();
  textClient_ = &client;
  const Viewport& viewport = director_.getViewport();
  // Scene y grows upward, so the top edge is maxY: an area at (10, 20) of size 100 by 30 has its
  // top left at (10, 50). With 2 pixels per unit the window gets 200 by 60.
  const Vec2 topLeft = viewport.toPixel({area.x, area.maxY()});
  window_.startTextInput(
      {topLeft.x, topLeft.y, area.width * viewport.pixelsPerUnit, area.height * viewport.pixelsPerUnit});
}

void Input::endTextInput(const TextInputClient& client) {
  // A client that has already been replaced must not end its successor's input.
  if (textClient_ != &client) return;
  textClient_ = nullptr;
  window_.stopTextInput();
}

void Input::takeTextInputAway() {
  TextInputClient* client = textClient_;
  if (!client) return;
  // Ended before the client is told, so a call to endTextInput from didLoseTextInput has no
  // effect.
  endTextInput(*client);
  guarded([client] { client->didLoseTextInput(); });
}

}  // namespace sg
