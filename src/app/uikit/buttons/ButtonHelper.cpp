#include "app/uikit/buttons/ButtonHelper.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/uikit/richlabel/RichLabel.h"
#include "engine/anim/Actions.h"
#include "engine/scene/Sprite.h"

namespace sg::ButtonHelper {
namespace {

constexpr Size kSwitchSize{174, 64};
constexpr Size kSwitchThumbSize{114, 0};

NodePtr createBackground(std::string_view image, Size size, Color tint = kWhite) {
  if (image.empty()) return nullptr;
  auto background = create<Scale9Sprite>(image, size);
  background->setColor(tint);
  return background;
}

NodePtr createPicture(std::string_view image) {
  return image.empty() ? nullptr : create<Sprite>(image);
}

NodePtr createBox(Size size) {
  auto box = create();
  box->setContentSize(size);
  return box;
}

XKButton* replace(Button& old, const std::shared_ptr<XKButton>& button) {
  button->setName(old.getName());
  button->setVisible(old.isVisible());
  button->setPosition(old.getPosition());
  button->setScale(old.getScaleX(), old.getScaleY());
  button->setAnchorPoint(old.getAnchorPoint());
  button->setRotation(old.getRotation());
  old.getParent()->addChild(button, old.getLocalZOrder());
  old.removeFromParent();
  return button.get();
}

}  // namespace

std::shared_ptr<XKButton> createButtonWithType(ButtonId type, const std::string& title, Options options) {
  const ButtonStyle* style = findButtonStyle(type);
  return style ? createButtonWithConfig(*style, title, options) : nullptr;
}

std::shared_ptr<XKButton> createButtonWithConfig(const ButtonStyle& style, const std::string& title,
                                                 Options options) {
  const auto label = create<RichLabel>(
      RichLabelOptions{.style = {.fontSize = style.normalFontSize}, .type = RichLayoutType::kDiv1});
  label->setString(title);
  const float fitting = std::max(label->getContentSize().width + 2 * style.minPaddingX, style.minWidth);
  const Size size{options.width.value_or(fitting), style.height};

  auto button = create<XKButton>(ButtonNodes{.size = size,
                                             .normal = createBackground(style.normalImage, size),
                                             .on = createBackground(style.onImage, size, style.onImageColor),
                                             .disabled = createBackground(style.disImage, size),
                                             .label = label,
                                             .onScale = style.onScale,
                                             .isSwallowTouches = options.isSwallowTouches});
  button->setTitlePropertiesForState({style.normalFontSize, style.normalFontColor});
  button->setTitlePropertiesForState({style.normalFontSize, style.disFontColor}, kDisabledButtonState);
  button->setTitleForState(title);
  return button;
}

std::shared_ptr<XKButton> createAutoButtonWithType(ButtonId type, const std::string& title, double autoTime,
                                                   const std::function<void(bool)>& onClicked,
                                                   Options options) {
  auto button = createButtonWithType(type, title, options);
  if (!button) return nullptr;
  button->setClickedListener([onClicked] { onClicked(false); });
  const auto showTimeLeft = [button = button.get(), title, autoTime](float progress) {
    button->setTitleForAllState(fmt::format("{}({:.0f})", title, std::ceil(autoTime * (1 - progress))));
  };
  button->runAction(sequence(tween(autoTime, showTimeLeft), call([onClicked] { onClicked(true); })));
  return button;
}

std::shared_ptr<XKButton> createScaleButton(const NodePtr& node, float onScale, ScaleButtonOptions options) {
  return createScaleButtonEx(node, nullptr, nullptr, onScale, options);
}

std::shared_ptr<XKButton> createScaleButtonEx(const NodePtr& normalNode, const NodePtr& onNode,
                                              const NodePtr& disabledNode, float onScale,
                                              ScaleButtonOptions options) {
  return create<XKButton>(ButtonNodes{.size = options.size,
                                      .normal = normalNode,
                                      .on = onNode,
                                      .disabled = disabledNode,
                                      .onScale = onScale,
                                      .isSwallowTouches = options.isSwallowTouches});
}

std::shared_ptr<XKButton> createPushButton(const ButtonFrames& images, float onScale, ScaleButtonOptions options) {
  return createScaleButtonEx(createPicture(images.normal), createPicture(images.pressed),
                             createPicture(images.disabled), onScale, options);
}

std::shared_ptr<Button> createImageTitleButton(const ButtonFrames& images, std::string_view titleImage,
                                               float rotation, std::function<void()> onClicked) {
  auto button = create<Button>(images);
  button->setRotation(rotation);
  button->setClickHandler(std::move(onClicked), {.scaleDelta = 0.1f});
  if (!titleImage.empty())
    button->add<Sprite>(titleImage, button->getContentSize().center())->setRotation(rotation);
  return button;
}

std::shared_ptr<XKSwitchButton> createSwitchButton() {
  const NodePtr thumb = createBox(kSwitchThumbSize);
  thumb->add<Sprite>("#btn_switch_dot.png", kSwitchThumbSize.center());
  return create<XKSwitchButton>(SwitchNodes{.mask = createBox(kSwitchSize),
                                            .off = createBox(kSwitchSize),
                                            .on = createBox(kSwitchSize),
                                            .offThumb = thumb,
                                            .offFrame = createPicture("#btn_switch_bg.png")});
}

XKButton* exchangeCcsScaleButton(Button& layoutButton, float onScale, const ExchangeScaleOptions& options) {
  const ButtonFrames& frames = layoutButton.getFrames();
  const auto button = createScaleButtonEx(createPicture(frames.normal),
                                          options.noPressedImage ? nullptr : createPicture(frames.pressed),
                                          options.noDisabledImage ? nullptr : createPicture(frames.disabled),
                                          onScale, options.button);
  button->setOpacity(layoutButton.getOpacity());
  return replace(layoutButton, button);
}

XKButton* exchangeCcsButton(Button& layoutButton, ButtonId type, const std::string& title, Options options) {
  const auto button = createButtonWithType(type, title, options);
  return button ? replace(layoutButton, button) : nullptr;
}

namespace {

CouponButtonProtocal& addCoupon(XKButton& button, const std::optional<CouponGoods>& goods, CouponBag& bag,
                                CouponPlacement placement, bool followsEnabled = true) {
  CouponButtonProtocal& coupon = CouponButtonProtocal::onBind(button, bag);
  if (followsEnabled) coupon.bindingShowAndEnabled();
  coupon.resetGoodsDataForCoupon(goods, placement);
  return coupon;
}

}  // namespace

CouponButtonProtocal& addCouponForA1(XKButton& button, const std::optional<CouponGoods>& goods, CouponBag& bag) {
  return addCoupon(button, goods, bag, {.scale = 0.84f, .x = 27, .y = 33, .fontSize = 16});
}

CouponButtonProtocal& addCouponForA2(XKButton& button, const std::optional<CouponGoods>& goods, CouponBag& bag) {
  return addCoupon(button, goods, bag, {.scale = 0.68f, .x = 21, .y = 28, .fontSize = 12});
}

CouponButtonProtocal& addCouponForP22(XKButton& button, const std::optional<CouponGoods>& goods, CouponBag& bag) {
  return addCoupon(button, goods, bag, {.scale = 1, .x = 26, .y = 34, .fontSize = 18});
}

CouponButtonProtocal& addCouponForPayType(XKButton& button, const std::optional<CouponGoods>& goods,
                                          CouponDeductibleTarget& target, CouponBag& bag) {
  CouponButtonProtocal& coupon = CouponButtonProtocal::onBind(button, bag);
  coupon.bindingShowAndEnabled();
  coupon.setUpdateCouponCallback([&target, &bag](const std::optional<CouponItemData>& chosen) {
    target.updateCouponDeductible(chosen ? static_cast<double>(bag.getCouponDeductible(chosen->getId())) / 100 : 0);
  });
  coupon.resetGoodsDataForCoupon(goods, {.scale = 0.84f, .x = 20, .y = 21, .fontSize = 16});
  return coupon;
}

CouponButtonProtocal& addCouponForStore(XKButton& button, const std::optional<CouponGoods>& goods, CouponBag& bag) {
  return addCoupon(button, goods, bag, {.scale = 0.84f, .x = 25, .y = 31, .fontSize = 16}, false);
}

CouponButtonProtocal& addCouponForCHDF(XKButton& button, const std::optional<CouponGoods>& goods, CouponBag& bag) {
  return addCoupon(button, goods, bag, {.scale = 1, .x = 27, .y = 32, .fontSize = 18});
}

}  // namespace sg::ButtonHelper
