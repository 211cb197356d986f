/*
 * Turns a configuration into a message popup that fits its height to its text and shows itself.
 * The constructor passes the base its options and keeps the configuration. `initLayout` then fills
 * the layout's named nodes from it, ties the buttons to the target's callbacks and has the message
 * measured before the panel and the scroll area get their heights.
 */
#include "app/uikit/alert/NormalAlertLayer.h"

#include <algorithm>

#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/text/Characters.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace sg {
namespace {

constexpr float kTopMargin = 73;
constexpr float kBottomMargin = 68;
constexpr float kBottomMarginWithButtons = 186;
constexpr float kMinHeight = 456;
constexpr float kMaxHeight = 1024;
constexpr float kFontSize = 36;
constexpr Color kTextColor{0, 4, 62};

// Takes a name with or without its extension: "ok" and "ok.png" both give "#ok.png".
std::string frameSource(const std::string& name) {
  return "#" + name + (name.ends_with(".png") ? "" : ".png");
}

}  // namespace

// The base is initialised first, so it reads `config` before the move into `config_` empties it.
NormalAlertLayer::NormalAlertLayer(NormalAlertConfig config)
    : AlertLayerBase({.layout = "ccs/app/alert/layer_normal_alert",
                      .id = config.id,
                      .enableBackKeyToClose = config.enableBack,
                      .enableOutside = config.enableOutside}),
      config_(std::move(config)) {}

void NormalAlertLayer::initLayout() {
  setShowCloseBtn(config_.needCloseBtn);
  if (!config_.titleImg.empty()) view<Sprite>("imgTitle")->setSpriteFrame(frameSource(config_.titleImg));
  // A text title wins over a picture: with both set, the picture is hidden again. With neither,
  // the layout's `imgTitle` stays as it is.
  if (!config_.title.empty()) {
    view("imgTitle")->setVisible(false);
    setText("labTitle", config_.title);
  }
  initButton("btnLeft", "spriteLeft", config_.leftBtnIcon, &AlertDelegate::alertDidClickedLeft);
  initButton("btnRight", "spriteRight", config_.rightBtnIcon, &AlertDelegate::alertDidClickedRight);
  placeMessage();
  // Shown before anyone pushes it, so that one made by hand dims like one from the catalogue.
  show();
}

void NormalAlertLayer::initButton(std::string_view button, std::string_view sprite, const std::string& icon,
                                  void (AlertDelegate::*report)(AlertLayerBase&)) {
  view(button)->setVisible(!icon.empty());
  if (icon.empty()) return;
  view<Sprite>(sprite)->setSpriteFrame(frameSource(icon));
  // The target is looked up at the press, so one set later counts too. With a target the popup
  // does not hide itself here; that is left to the callback.
  onClick(button, [this, report] { getTarget() ? (getTarget()->*report)(*this) : hide(); });
}

void NormalAlertLayer::setShowCloseBtn(bool isShown) {
  view("btnClose")->setVisible(isShown);
}

Widget* NormalAlertLayer::getLeftButton() const {
  return getRootNode()->view<Widget>("btnLeft");
}

Widget* NormalAlertLayer::getRightButton() const {
  return getRootNode()->view<Widget>("btnRight");
}

NodePtr NormalAlertLayer::createMessage(float width) const {
  const std::string& msg = config_.msg;
  const TextAlign align = parseAlignment(config_.alignment).value_or(TextAlign::kCenter);
  // Only these two tags choose the rich label; text with other markup alone goes to the plain one.
  if (msg.find("<div") != std::string::npos || msg.find("<img") != std::string::npos) {
    auto rich = create<RichLabel>(RichLabelOptions{.style = {.fontSize = kFontSize, .fontColor = kTextColor},
                                                   .maxWidth = width,
                                                   .lineSpace = 5,
                                                   .align = align});
    rich->setString(cutMarkup(msg));
    return rich;
  }
  auto plain = create<Label>(LabelOptions{.text = cutLine(msg),
                                          .size = kFontSize,
                                          .color = kTextColor,
                                          .align = align,
                                          .dimensions = {width, 0}});
  plain->setLineHeight(42);
  return plain;
}

void NormalAlertLayer::placeMessage() {
  Node* panel = view("pnlMain");
  Node* area = view("pnlScroll");
  const float width = area->getContentSize().width;
  const NodePtr message = createMessage(width);
  const float textHeight = message->getContentSize().height;

  const bool hasButtons = !config_.leftBtnIcon.empty() || !config_.rightBtnIcon.empty();
  const float margins = kTopMargin + (hasButtons ? kBottomMarginWithButtons : kBottomMargin);
  // Without buttons the margins are 141, so a text of 300 gives 441, raised to 456. With buttons
  // they are 259, so a text of 800 gives 1059, cut to 1024, which leaves 765 to scroll in.
  const float height = std::clamp(textHeight + margins, kMinHeight, kMaxHeight);
  panel->setContentSize({panel->getContentSize().width, height});
  area->setContentSize({width, height - margins});

  auto* scroll = area->add<ScrollView>(area->getContentSize());
  scroll->setPosition(area->getContentSize().center());
  scroll->setScrollBarEnabled(false);
  scroll->setBounceEnabled(textHeight > height - margins);
  scroll->setInnerContainerSize({width, textHeight});
  Node* inner = scroll->getInnerContainer();
  message->setName("labMessage");
  message->setAnchorPoint({0.5f, 0.5f});
  inner->addChild(message)->setPosition(inner->getContentSize().center());
}

}  // namespace sg
