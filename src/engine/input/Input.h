#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/Touch.h"

namespace sg {

class Director;
class Node;
class Window;

/// A field that takes typed text, between `Input::beginTextInput` and `Input::endTextInput`.
class TextInputClient {
 public:
  virtual ~TextInputClient() = default;

  /// Typed, composed or pasted text.
  virtual void insertText(std::string_view text) = 0;
  /// What the input method is still composing; empty when it is done.
  virtual void setComposition(std::string_view /*text*/) {}
  /// A key other than the back key went down or repeats.
  virtual void pressKey(Key /*key*/) {}
  /// The editing ended because another field took over or the player pressed the back key.
  virtual void didLoseTextInput() {}
};

/// Hands touches, keys and text to the running scene. The window's events and the driver's both come in here.
/// Positions are in design units. Nothing gets through while one scene fades into another.
class Input {
 public:
  Input(Director& director, Window& window) : director_(director), window_(window) {}

  void touchBegan(Vec2 position);
  void touchMoved(Vec2 position);
  void touchEnded(Vec2 position);
  void cancelTouch();
  void turnWheel(Vec2 position, Vec2 notches);
  void keyDown(Key key);
  void keyUp(Key key);
  /// False when no field is being edited.
  bool typeText(std::string_view text);
  bool isEditingText() const { return textClient_ != nullptr; }
  void composeText(std::string_view text);
  void paste();

  /// Cancels the touch for the listeners of every node below `container`, as a list does once it is dragged.
  void takeOverTouch(const Node& container);

  /// `area` is where the field is in the scene, for the input method's candidate window. A client must end
  /// its input before it is destroyed.
  void beginTextInput(TextInputClient& client, const Rect& area);
  void endTextInput(const TextInputClient& client);

 private:
  struct Subscription {
    std::weak_ptr<Node> node;
    std::weak_ptr<TouchListener> listener;

    /// Null once the listener is removed or its node has left the scene.
    std::shared_ptr<TouchListener> live() const;
  };
  using TouchCallback = std::function<void(const Touch&)> TouchListener::*;

  std::vector<std::shared_ptr<Node>> listeningNodesFrontFirst() const;
  std::vector<Subscription> subscriptionsFrontFirst() const;
  void moveTouchTo(Vec2 position);
  void finishTouch(TouchCallback callback);
  static void tell(const Subscription& holder, TouchCallback callback, const Touch& touch);
  void takeTextInputAway();

  Director& director_;
  Window& window_;
  std::optional<Touch> touch_;
  std::vector<Subscription> holders_;
  TextInputClient* textClient_ = nullptr;
  /// The keys that went down to a field come up only there: the back key that ends an editing, or a Backspace
  /// that is the back key, must not also close the popup around the field.
  std::vector<Key> keysForField_;
};

inline Input* gInput = nullptr;

}  // namespace sg
