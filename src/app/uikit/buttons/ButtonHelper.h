#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/configs/ButtonConfig.h"
#include "app/uikit/buttons/XKButton.h"
#include "app/uikit/buttons/XKSwitchButton.h"
#include "engine/widgets/Button.h"

/// Builds the buttons that code makes. Most buttons are a layout's `<button>` and need none of this.
namespace sg::ButtonHelper {

struct Options {
  /// Without it the button is as wide as its title needs.
  std::optional<float> width;
  bool isSwallowTouches = true;
};

/// `title` is markup. Null for an id that has no style.
std::shared_ptr<XKButton> createButtonWithType(ButtonId type, const std::string& title, Options options = {});
std::shared_ptr<XKButton> createButtonWithConfig(const ButtonStyle& style, const std::string& title,
                                                 Options options = {});

/// Counts down in its title and then clicks itself, once.
std::shared_ptr<XKButton> createAutoButtonWithType(ButtonId type, const std::string& title, double autoTime,
                                                   const std::function<void(bool isAuto)>& onClicked,
                                                   Options options = {});

/// A button that is just this node, scaled while it is pressed. It is as big as the node unless given a
/// size.
std::shared_ptr<XKButton> createScaleButton(const NodePtr& node, float onScale, std::optional<Size> size = {},
                                            bool isSwallowTouches = true);
/// The same from pictures, each of them optional.
std::shared_ptr<XKButton> createPushButton(const ButtonFrames& images, float onScale);

/// A widget button that grows while it is pressed, with a picture for a title.
std::shared_ptr<Button> createImageTitleButton(const ButtonFrames& images, std::string_view titleImage,
                                               float rotation, std::function<void()> onClicked);

std::shared_ptr<XKSwitchButton> createSwitchButton();

/// These two put a new button in the place, and under the name, of a layout's. The second answers null and
/// changes nothing for an id that has no style.
XKButton* exchangeCcsScaleButton(Button& layoutButton, float onScale);
XKButton* exchangeCcsButton(Button& layoutButton, ButtonId type, const std::string& title,
                            Options options = {});

}  // namespace sg::ButtonHelper
