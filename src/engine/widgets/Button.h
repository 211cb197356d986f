#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/Widget.h"

namespace sg {

class Stack;
class Text;

/// Pictures as `Sprite` takes them. Without `disabled`, a button that isn't bright turns grey.
struct ButtonFrames {
  std::string normal;
  std::string pressed;
  std::string disabled;
};

/// A widget that takes touches from the start, with an icon and a title centred side by side.
class Button : public Widget {
 public:
  explicit Button(ButtonFrames frames = {});

  const ButtonFrames& getFrames() const { return frames_; }
  void setFrames(ButtonFrames frames);
  const std::string& getTitleText() const;
  /// The title shrinks where it would not fit the button.
  void setTitleText(std::string_view text);
  Text* getTitleLabel() const { return title_; }
  void setIcon(std::string_view source);
  /// Lifts icon and title off the centre, clear of the picture's lip.
  void setTitleOffset(float y);

 protected:
  void onLookChanged() override;
  void onSizeChanged() override;
  NodePtr cloneSelf() const override;

 private:
  void fitCaption();

  ButtonFrames frames_;
  Stack* caption_;
  ImageView* icon_;
  Text* title_;
};

}  // namespace sg
