#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/configs/ButtonConfig.h"
#include "app/uikit/buttons/CouponButtonProtocal.h"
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

/// A title for each look, in markup; a look without one has the normal title.
struct ButtonTitles {
  std::string normal;
  std::optional<std::string> on;
  std::optional<std::string> disabled;
  std::optional<std::string> selected;
};

/// `title` is markup, the same for every look. Null for an id that has no style.
std::shared_ptr<XKButton> createButtonWithType(ButtonId typeId, const std::string& title,
                                               Options options = {});
std::shared_ptr<XKButton> createButtonWithType(ButtonId typeId, const ButtonTitles& title,
                                               Options options = {});
std::shared_ptr<XKButton> createButtonWithConfig(const ButtonStyle& style, const std::string& title,
                                                 Options options = {});
std::shared_ptr<XKButton> createButtonWithConfig(const ButtonStyle& style, const ButtonTitles& title,
                                                 Options options = {});

/// Counts down in its title, "(3)", "(2)" and so on, while it is on stage, and then clicks itself once with
/// `isAuto` true; a press of the player's comes with false.
std::shared_ptr<XKButton> createAutoButtonWithType(ButtonId typeId, const std::string& title, double autoTime,
                                                   const std::function<void(bool isAuto)>& onClicked,
                                                   Options options = {});

struct ScaleButtonOptions {
  /// The normal node's size unless given.
  std::optional<Size> size;
  bool isSwallowTouches = true;
};

/// A button that is just this node, scaled while it is pressed; pressed and disabled it shows the same node.
std::shared_ptr<XKButton> createScaleButton(const NodePtr& node, float onScale,
                                            ScaleButtonOptions options = {});
/// The same with a node of its own for the pressed and the disabled look; either may be null, and then shows
/// the normal node.
std::shared_ptr<XKButton> createScaleButtonEx(const NodePtr& normalNode, const NodePtr& onNode,
                                              const NodePtr& disabledNode, float onScale,
                                              ScaleButtonOptions options = {});
/// The same from pictures, each of them optional.
std::shared_ptr<XKButton> createPushButton(const ButtonFrames& images, float onScale,
                                           ScaleButtonOptions options = {});

/// A widget button that grows while it is pressed, with a picture for a title.
std::shared_ptr<Button> createImageTitleButton(const ButtonFrames& images, std::string_view titleImage,
                                               float rotation, std::function<void()> onClicked);

std::shared_ptr<XKSwitchButton> createSwitchButton();

struct ExchangeScaleOptions {
  ScaleButtonOptions button;
  /// Pressed or disabled, the new button then shows its normal picture.
  bool noPressedImage = false;
  bool noDisabledImage = false;
};

/// These two put a new button in the place, and under the name, of a layout's. The second answers null and
/// changes nothing for an id that has no style.
XKButton* exchangeCcsScaleButton(Button& layoutButton, float onScale,
                                 const ExchangeScaleOptions& options = {});
XKButton* exchangeCcsButton(Button& layoutButton, ButtonId type, const std::string& title,
                            Options options = {});

/// Coupon badges placed for the purchase buttons of each kind of screen; see `CouponButtonProtocal`. All but
/// the store's hide the badge while the button is disabled.
CouponButtonProtocal& addCouponForA1(XKButton& button, const std::optional<CouponGoods>& goods,
                                     CouponBag& bag);
CouponButtonProtocal& addCouponForA2(XKButton& button, const std::optional<CouponGoods>& goods,
                                     CouponBag& bag);
CouponButtonProtocal& addCouponForP22(XKButton& button, const std::optional<CouponGoods>& goods,
                                      CouponBag& bag);
/// Tells `target` what the chosen coupon takes off, in yuan (0 without one), whenever the choice changes.
CouponButtonProtocal& addCouponForPayType(XKButton& button, const std::optional<CouponGoods>& goods,
                                          CouponDeductibleTarget& target, CouponBag& bag);
CouponButtonProtocal& addCouponForStore(XKButton& button, const std::optional<CouponGoods>& goods,
                                        CouponBag& bag);
CouponButtonProtocal& addCouponForCHDF(XKButton& button, const std::optional<CouponGoods>& goods,
                                       CouponBag& bag);

}  // namespace sg::ButtonHelper
