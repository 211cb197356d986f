#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "app/uikit/alert/AlertLayerBase.h"
#include "app/uikit/buttons/XKButton.h"
#include "app/views/test/TestConfig.h"
#include "engine/scene/Label.h"

namespace sg {

class TestPickerDelegate;
class TestPickerNode;

class EditBox;
class Label;

inline constexpr Color kTestTextColor = Color::rgb(0x3385c8);

/// A titled text field: the title, then a light grey box with the field in it.
class TestInput : public NodeBase {
 public:
  using ChangeCallback = std::function<void(EditBox& box, const std::string& text)>;

  /// A field that `wraps` breaks its text into lines at its width and is as high as they are, at least as
  /// high as a field of one line.
  TestInput(std::string_view title, float width, std::string_view text, ChangeCallback onChange,
            Color labelColor = kWhite, bool disabled = false, bool wraps = false);

  EditBox* input = nullptr;
};

class XKSwitchButton;

/// A title and the sliding switch after it.
class TestSwitchButtonEx : public NodeBase {
 public:
  TestSwitchButtonEx(std::string_view title, bool isOn, Color color);

  XKSwitchButton* switchButton = nullptr;
};

/// Every page of the debug panel: a full-screen popup with a title and a close button, which keeps touches
/// from the game beneath. The factories build the pages' small widgets.
class TestLayerBase : public AlertLayerBase {
 public:
  using Callback = std::function<void(TestLayerBase& page, const TestEntry& entry)>;

  explicit TestLayerBase(const TestEntry& entry);

  void setCallBack(Callback callback) { callBack_ = std::move(callback); }
  const TestEntry& getEntry() const { return entry_; }

  /// In the system's own face, not the game's font file; `layout` gives its alignment and box, which the
  /// text, size, colour and face replace.
  static std::shared_ptr<Label> newLabel(std::string_view text, float size = 26, Color color = kTestTextColor,
                                         LabelOptions layout = {.valign = VerticalAlign::kCenter});
  /// Just its title, pressed at 1.06.
  static std::shared_ptr<XKButton> newButton(std::string_view title, float size,
                                             Color color = kTestTextColor);
  /// A bare typing box, anchored at its left centre, with red text and a grey hint.
  static std::shared_ptr<EditBox> newEditbox(Size size);
  /// Shows `normal` and, once the page selects it, `selected`; the page flips it on each tap.
  static std::shared_ptr<XKButton> newSwitchButton(std::string_view normal, std::string_view selected,
                                                   float size, Color color = kTestTextColor);
  static std::shared_ptr<TestSwitchButtonEx> newSwitchButtonEx(std::string_view title, bool isOn,
                                                               Color color = kWhite);
  static std::shared_ptr<TestInput> newInput(std::string_view title, float width, std::string_view text = "",
                                             TestInput::ChangeCallback onChange = {},
                                             Color labelColor = kWhite, bool disabled = false);
  /// A picker of the guns up to a level, which tells the target the level picked.
  static std::shared_ptr<TestPickerNode> newGunPicker(TestPickerDelegate& target,
                                                      int highestLevel = std::numeric_limits<int>::max());
  /// The pages' toasts stay three seconds unless told otherwise.
  static void toast(const std::string& text, double seconds = 3);

 protected:
  const Callback& getCallBack() const { return callBack_; }
  static Size screenSize();
  /// Adds the node to the page's content, centred on the point.
  template <class T>
  T* place(std::shared_ptr<T> node, Vec2 centre) {
    node->setAnchorPoint({0.5F, 0.5F});
    node->setPosition(centre);
    return static_cast<T*>(getRootNode()->addChild(std::move(node)));
  }
  /// A button of `newButton`, named for finding it and centred on the point.
  XKButton* placeButton(std::string_view name, std::string_view title, float size, Vec2 centre,
                        XKButton::Callback onClick);

 private:
  TestEntry entry_;
  Callback callBack_;
};

}  // namespace sg
