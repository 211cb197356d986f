#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/uikit/ViewBase.h"
#include "engine/render/text/TextStyle.h"

namespace sg {

enum class ButtonState { kNormalButtonState, kOnButtonState, kSelectedButtonState, kDisabledButtonState };
using enum ButtonState;

struct TitleProperties {
  float fontSize = 30;
  Color fontColor = kWhite;
  std::optional<TextShadow> shadow;
};

/// What a button is made of. A look without a node of its own shows the normal one.
struct ButtonNodes {
  /// The normal node's size unless given.
  std::optional<Size> size;
  NodePtr normal;
  NodePtr on;
  NodePtr disabled;
  NodePtr selected;
  /// A `RichLabel` or a `Label`.
  NodePtr label;
  /// Of the pressed background and title. The button itself, and so its touch area, keeps its size.
  float onScale = 1;
  /// Off, a list behind the button can still be dragged by it.
  bool isSwallowTouches = true;
};

/// A button built from nodes, with a normal, a pressed ("on"), a selected and a disabled look. A click is a
/// touch that begins and ends inside it and hardly moves.
class XKButton : public NodeBase {
 public:
  using Callback = std::function<void()>;

  explicit XKButton(const ButtonNodes& nodes = {});

  void setClickedListener(Callback listener) { clickedListener_ = std::move(listener); }
  const Callback& getClickedListener() const { return clickedListener_; }
  void setPressedListener(Callback listener) { pressedListener_ = std::move(listener); }
  /// Called when a press ends, click or not.
  void setPressedEndedListener(Callback listener) { pressedEndedListener_ = std::move(listener); }
  void setOnScale(float scale) { onScale_ = scale; }
  /// Makes the node the normal look. The caller adds it to the button.
  void setNormalBackground(Node* node);
  /// Empty for none.
  void setClickSound(std::string name) { sound_ = std::move(name); }

  ButtonState getState() const { return state_; }
  bool getEnabled() const { return enabled_; }
  /// Disabling also ends a press.
  void setEnabled(bool isEnabled);
  /// Hears each `setEnabled` before the button changes, for what sits on the button and follows its state.
  void setEnabledListener(std::function<void(bool isEnabled)> listener) {
    enabledListener_ = std::move(listener);
  }
  bool getSelected() const { return selected_; }
  void setSelected(bool isSelected);

  /// A state without a title or a style of its own has the normal one.
  void setTitleForState(std::string text, ButtonState state = kNormalButtonState);
  void setTitleForAllState(const std::string& text);
  void setTitlePropertiesForState(const TitleProperties& properties, ButtonState state = kNormalButtonState);
  std::string getTitleForState(ButtonState state) const;
  Node* getLabel() const { return label_; }
  Node* getBackground(ButtonState state) const;

 private:
  Node* addCentred(const NodePtr& node, int zOrder);
  /// A part that a list around the button clips away doesn't count.
  bool isHitAt(Vec2 point) const { return containsWorldPoint(point) && !isClippedAt(point); }
  bool onTouchBegan(Vec2 point);
  void onTouchMove(Vec2 point);
  void onTouchEnded(Vec2 point);
  void onTouchCancelled(Vec2 point);
  ButtonState restingState() const;
  void updateTitleState(ButtonState state);
  void showTitle();

  std::map<ButtonState, Node*> backgrounds_;
  std::map<ButtonState, std::string> titles_;
  std::map<ButtonState, TitleProperties> titleProperties_;
  Node* label_ = nullptr;

  ButtonState state_ = kNormalButtonState;
  bool enabled_ = true;
  bool selected_ = false;
  float onScale_;
  std::string sound_ = "click";
  /// Set while a press can still become a click.
  std::optional<Vec2> startPos_;

  Callback clickedListener_;
  Callback pressedListener_;
  Callback pressedEndedListener_;
  std::function<void(bool)> enabledListener_;
};

}  // namespace sg
