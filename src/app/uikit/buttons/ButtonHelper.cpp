/*
 * Makes code-built buttons and fits them with extras. Styled buttons all end in the
 * `createButtonWithConfig` that takes a `ButtonTitles`, and node or picture buttons in
 * `createScaleButtonEx`; the count-down and exchange functions build on these two. An exchange
 * swaps the new button into the scene in place of a layout's, whose parent then owns it. The
 * coupon functions bind a badge to a finished button and differ mainly in placement.
 */
#include "app/uikit/buttons/ButtonHelper.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/Log.h"
#include "engine/anim/Actions.h"
#include "engine/scene/Sprite.h"

namespace sg::ButtonHelper {
namespace {

constexpr Size kSwitchSize{174, 64};
constexpr Size kSwitchThumbSize{114, 0};

// An empty image name gives null rather than an empty sprite, so that look has no background of
// its own.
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

// Puts `button` where `old` stood, with the same name, so that lookups by name find the new one.
// `old` must have a parent. Only the properties set here carry over; its click handler and
// children do not. The returned pointer is owned by the parent.
XKButton* replace(Button& old, const std::shared_ptr<XKButton>& button) {
  button->setName(old.getName());
  button->setVisible(old.isVisible());
  button->setPosition(old.getPosition());
  button->setScale(old.getScaleX(), old.getScaleY());
  button->setAnchorPoint(old.getAnchorPoint());
  button->setRotation(old.getRotation());
  old.getParent()->addChild(button, old.getLocalZOrder());
  // Has to come after the last read of `old`, which may be destroyed here if the parent held the
  // last reference to it.
  old.removeFromParent();
  return button.get();
}

}  // namespace

std::shared_ptr<XKButton> createButtonWithType(ButtonId typeId, const std::string& title, Options options) {
  return createButtonWithType(typeId, ButtonTitles{.normal = title}, options);
}

std::shared_ptr<XKButton> createButtonWithType(ButtonId typeId, const ButtonTitles& title, Options options) {
  const ButtonStyle* style = findButtonStyle(typeId);
  return style ? createButtonWithConfig(*style, title, options) : nullptr;
}

std::shared_ptr<XKButton> createButtonWithConfig(const ButtonStyle& style, const std::string& title,
                                                 Options options) {
  return createButtonWithConfig(style, ButtonTitles{.normal = title}, options);
}

// Resolves four looks, measures the normal title to find the width, then makes the backgrounds and
// the button. Each property of a look falls back to the normal one by itself: a style that sets
// only `disFontColor` gets a disabled look with that colour and the normal size, shadow and title.
std::shared_ptr<XKButton> createButtonWithConfig(const ButtonStyle& style, const ButtonTitles& title,
                                                 Options options) {
  struct Look {
    ButtonState state;
    std::string_view image;
    Color imageColor;
    TitleProperties titleProperties;
    // Refers into the caller's `title`, so a `Look` must not outlive this call.
    const std::string& text;
  };
  const TitleProperties normal{style.normalFontSize, style.normalFontColor, style.normalShadow};
  const auto lookOf = [&](ButtonState state, std::string_view image, std::optional<Color> imageColor,
                          std::optional<float> fontSize, std::optional<Color> fontColor,
                          const std::optional<TextShadow>& shadow, const std::optional<std::string>& text) {
    // The image name is the one property without a fallback: an empty one leads to a null
    // background. A missing shadow means the normal shadow, so a look cannot ask for none when the
    // normal one has it.
    return Look{state,
                image,
                imageColor.value_or(style.normalImageColor),
                {fontSize.value_or(normal.fontSize), fontColor.value_or(normal.fontColor),
                 shadow ? shadow : normal.shadow},
                text ? *text : title.normal};
  };
  const Look looks[] = {
      {kNormalButtonState, style.normalImage, style.normalImageColor, normal, title.normal},
      lookOf(kOnButtonState, style.onImage, style.onImageColor, style.onFontSize, style.onFontColor,
             style.onShadow, title.on),
      lookOf(kDisabledButtonState, style.disImage, style.disImageColor, style.disFontSize, style.disFontColor,
             style.disShadow, title.disabled),
      lookOf(kSelectedButtonState, style.selectedImage, style.selectedImageColor, style.selectedFontSize,
             style.selectedFontColor, style.selectedShadow, title.selected),
  };

  const auto label = create<RichLabel>(RichLabelOptions{
      .style = {.fontSize = normal.fontSize, .fontColor = normal.fontColor, .shadow = normal.shadow},
      .type = RichLayoutType::kDiv1});
  label->setString(title.normal);
  // A title 120 wide with a padding of 20 needs 160, which a minimum of 200 raises to 200; a title
  // 180 wide gives 220. Only the normal title is measured, so a longer one for another look does
  // not widen the button. An explicit width wins even when it is below the minimum.
  const float fitting = std::max(label->getContentSize().width + 2 * style.minPaddingX, style.minWidth);
  const Size size{options.width.value_or(fitting), style.height};

  ButtonNodes nodes{.size = size,
                    .label = label,
                    .onScale = style.onScale.value_or(1),
                    .isSwallowTouches = options.isSwallowTouches};
  // The order must match that of `looks`, since the loop pairs the two by index.
  NodePtr* backgrounds[] = {&nodes.normal, &nodes.on, &nodes.disabled, &nodes.selected};
  for (size_t i = 0; i < std::size(looks); ++i)
    *backgrounds[i] = createBackground(looks[i].image, size, looks[i].imageColor);

  auto button = create<XKButton>(nodes);
  for (const Look& look : looks) {
    button->setTitlePropertiesForState(look.titleProperties, look.state);
    button->setTitleForState(look.text, look.state);
  }
  return button;
}

namespace {

/// Rides on a count-down button: it counts while the button is on stage, and clicks it once the time is out.
class AutoNode : public NodeBase {
 public:
  // The title is read once, here, so the button must already have it. A title set on the button
  // later is overwritten by the next update. The node is made a child of the button, which keeps
  // the reference good while it counts.
  AutoNode(XKButton& button, double autoTime, std::function<void(bool)> onClicked)
      : button_(button),
        title_(button.getTitleForState(kNormalButtonState)),
        remaining_(autoTime),
        onClicked_(std::move(onClicked)) {}

 private:
  // Counting goes on from the time that was left when the button went off stage. Once the time has
  // run out `remaining_` is negative, so coming back does not start it again. A negative
  // `autoTime` never starts it at all.
  void onEnterTransitionFinish() override {
    NodeBase::onEnterTransitionFinish();
    if (remaining_ >= 0) scheduleUpdate();
  }

  void onExitTransitionStart() override {
    NodeBase::onExitTransitionStart();
    unscheduleUpdate();
  }

  void update(double seconds) override {
    if (remaining_ < 0) return;
    remaining_ -= seconds;
    // Rounded up, so 2.98 seconds left show as "(3)" and 0.5 as "(1)". The last update usually
    // lands below zero; the lower bound makes that "(0)", where rounding up -0.01 would give a
    // negative zero. The title carries no number until the first update.
    button_.setTitleForAllState(fmt::format("{}({})", title_, std::ceil(std::max(remaining_, 0.0))));
    // With exactly 0 left it still waits for one more update before it clicks.
    if (remaining_ >= 0) return;
    unscheduleUpdate();
    printInfo("...........auto button time over.........");
    if (onClicked_) onClicked_(true);
  }

  XKButton& button_;
  std::string title_;
  double remaining_;
  std::function<void(bool)> onClicked_;
};

}  // namespace

std::shared_ptr<XKButton> createAutoButtonWithType(ButtonId typeId, const std::string& title, double autoTime,
                                                   const std::function<void(bool)>& onClicked,
                                                   Options options) {
  auto button = createButtonWithType(typeId, title, options);
  if (!button) return nullptr;
  // The count-down keeps its own copy of `onClicked` and does not go through this listener, so
  // replacing the listener later changes only what a press does.
  if (onClicked) button->setClickedListener([onClicked] { onClicked(false); });
  button->addChild(create<AutoNode>(*button, autoTime, onClicked))->setName("autoNode");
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

// An empty name becomes a null node, so a missing pressed or disabled picture falls back to the
// normal one.
std::shared_ptr<XKButton> createPushButton(const ButtonFrames& images, float onScale,
                                           ScaleButtonOptions options) {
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

// The mask and both sides are empty boxes that only give a size; what is seen are the frame and
// the dot. The thumb box is 114 wide and has no height, so the dot's centre lies at 57, 0 in it.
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
  // A reference into the layout's button, so the pictures have to be made before `replace` removes
  // it.
  const ButtonFrames& frames = layoutButton.getFrames();
  const auto button = createScaleButtonEx(
      createPicture(frames.normal), options.noPressedImage ? nullptr : createPicture(frames.pressed),
      options.noDisabledImage ? nullptr : createPicture(frames.disabled), onScale, options.button);
  // Opacity is copied here because `replace` leaves it out; a button swapped in by
  // `exchangeCcsButton` does not take it over.
  button->setOpacity(layoutButton.getOpacity());
  return replace(layoutButton, button);
}

// The layout button's size is not taken over: the height comes from the style, and the width from
// `options` or the title. Pass a width to keep the old one.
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

CouponButtonProtocal& addCouponForA1(XKButton& button, const std::optional<CouponGoods>& goods,
                                     CouponBag& bag) {
  return addCoupon(button, goods, bag, {.scale = 0.84f, .x = 27, .y = 33, .fontSize = 16});
}

CouponButtonProtocal& addCouponForA2(XKButton& button, const std::optional<CouponGoods>& goods,
                                     CouponBag& bag) {
  return addCoupon(button, goods, bag, {.scale = 0.68f, .x = 21, .y = 28, .fontSize = 12});
}

CouponButtonProtocal& addCouponForP22(XKButton& button, const std::optional<CouponGoods>& goods,
                                      CouponBag& bag) {
  return addCoupon(button, goods, bag, {.scale = 1, .x = 26, .y = 34, .fontSize = 18});
}

// Does by hand what `addCoupon` does, because the callback has to be set between binding and
// handing over the goods; a choice made while the goods are set then already reaches `target`. The
// callback holds `target` and `bag` by reference, so both must outlive it.
CouponButtonProtocal& addCouponForPayType(XKButton& button, const std::optional<CouponGoods>& goods,
                                          CouponDeductibleTarget& target, CouponBag& bag) {
  CouponButtonProtocal& coupon = CouponButtonProtocal::onBind(button, bag);
  coupon.bindingShowAndEnabled();
  coupon.setUpdateCouponCallback([&target, &bag](const std::optional<CouponItemData>& chosen) {
    // The amount is in hundredths of a yuan: 250 becomes 2.5. The cast comes before the division,
    // so the fraction is kept.
    target.updateCouponDeductible(chosen ? static_cast<double>(bag.getCouponDeductible(chosen->getId())) / 100
                                         : 0);
  });
  coupon.resetGoodsDataForCoupon(goods, {.scale = 0.84f, .x = 20, .y = 21, .fontSize = 16});
  return coupon;
}

CouponButtonProtocal& addCouponForStore(XKButton& button, const std::optional<CouponGoods>& goods,
                                        CouponBag& bag) {
  // The final false skips `bindingShowAndEnabled`, so this badge does not follow the button's
  // enabled state.
  return addCoupon(button, goods, bag, {.scale = 0.84f, .x = 25, .y = 31, .fontSize = 16}, false);
}

CouponButtonProtocal& addCouponForCHDF(XKButton& button, const std::optional<CouponGoods>& goods,
                                       CouponBag& bag) {
  return addCoupon(button, goods, bag, {.scale = 1, .x = 27, .y = 32, .fontSize = 18});
}

}  // namespace sg::ButtonHelper
