#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/input/Input.h"
#include "engine/widgets/Widget.h"

namespace sg {

class EditBoxText;

/// `kEmailAddress` takes one line, as `kSingleLine` does; a phone brings up its keyboard for addresses.
enum class InputMode { kSingleLine, kMultiLine, kDigits, kEmailAddress };
enum class EditEvent { kBegan, kChanged, kReturn, kEnded };

struct EditBoxOptions {
  Size size;
  std::string bg;
  /// Without these, `bg` serves.
  std::string pressedBg;
  std::string disabledBg;
  std::string text;
  float fontSize = 28;
  /// A face of the system by its name; empty for the game's own font file.
  std::string fontName;
  Color textColor = kBlack;
  std::string placeHolder;
  Color placeHolderFontColor = Color::rgb(0x9b9b9b);
  /// The hint's size; `fontSize` when absent.
  std::optional<float> placeHolderFontSize;
  /// Between the box's sides and its text, and above and below the lines of a box of several. A box that
  /// stands in a frame drawn around it needs none of its own.
  float padding = 14;
  /// In characters; 0 for no limit.
  size_t maxLength = 0;
  InputMode inputMode = InputMode::kSingleLine;
  bool isPassword = false;
  std::function<void(EditEvent)> callback;
};

/// A field that takes typed, composed and pasted text from a tap on it until Enter, the back key or a tap
/// elsewhere.
class EditBox : public Widget, private TextInputClient {
 public:
  explicit EditBox(EditBoxOptions options = {});
  ~EditBox() override;

  std::string getText() const;
  /// Keeps to the mode and the length, and does not call back.
  void setText(std::string_view text);
  const std::string& getPlaceHolder() const { return options_.placeHolder; }
  void setPlaceHolder(std::string text);
  float getFontSize() const { return options_.fontSize; }
  const std::string& getFontName() const { return options_.fontName; }
  InputMode getInputMode() const { return options_.inputMode; }
  size_t getMaxLength() const { return options_.maxLength; }
  void setMaxLength(size_t characters);
  void setCallback(std::function<void(EditEvent)> callback) { options_.callback = std::move(callback); }
  /// How high the box must be to show every line of what it shows now, at its width.
  float getHeightForText() const;

  bool isEditing() const { return isEditing_; }
  void beginEditing();
  void endEditing();

 protected:
  void onTap(Vec2 worldPoint) override;
  void onLookChanged() override;
  void onSizeChanged() override;
  void onExit() override;
  void update(double seconds) override;
  NodePtr cloneSelf() const override;

 private:
  void insertText(std::string_view text) override;
  void setComposition(std::string_view text) override;
  void pressKey(Key key) override;
  void didLoseTextInput() override { endEditing(); }

  bool accepts(char32_t character) const;
  /// Puts what it accepts of the text at the caret, and answers whether that was anything.
  bool insert(std::string_view text);
  void erase(size_t index);
  void pressEnter();
  void show();
  void announce(EditEvent event) const;

  EditBoxOptions options_;
  EditBoxText* display_;
  std::u32string text_;
  std::u32string composition_;
  size_t caret_ = 0;
  bool isEditing_ = false;
};

}  // namespace sg
