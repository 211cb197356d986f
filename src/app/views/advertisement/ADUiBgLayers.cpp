/*
 * Builds the backgrounds that surround a framed advertisement and tells the caller, through an
 * AdPanelInfo, which rectangle is left for the network to draw in. Backgrounds 1, 2 and 4 load a
 * layout, wire its close button and measure its "panel_ad"; background 3 has no layout and works
 * its rectangle out from the visible screen. Clicks pass through the base layer to the delegate
 * given by setTarget. The position and frame info from the constructor drive texts, pictures and
 * statistics, and the layouts must be loaded in init before anything looks up their nodes.
 */
#include "app/views/advertisement/ADUiBgLayers.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/controllers/ControllerBase.h"
#include "app/models/st/STManager.h"
#include "app/uikit/buttons/ButtonHelper.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/AppBase.h"
#include "app/utils/TextTemplate.h"
#include "app/utils/text/NumberText.h"
#include "engine/anim/Actions.h"
#include "engine/base/Strings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr float kClosePressScale = 0.06F;
constexpr const char* kVideoText = "观看视频";
constexpr float kVideoButtonWidth = 200;
constexpr Size kBannerSize{540, 90};

// The statistics take plain integers, so both enums are cast here; showing and clicking the video
// button report the same four values.
StAdInfo stInfoOf(PositionId position, const AdFrameInfo& info) {
  return {.positionId = static_cast<int>(position),
          .adType = static_cast<int>(info.adType),
          .adNo = info.adNo,
          .awardGold = info.awardGold};
}

// An empty frame name, or a node that is not a Sprite, leaves the node as the layout made it, so a
// position may configure only some of its pictures.
void setPicture(Node& node, const std::string& frame) {
  if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && !frame.empty())
    sprite->setSpriteFrame("#" + frame);
}

/// Centred lines across the holder's width, from its top down.
void addTips(Node& holder, RichTextStyle style, const std::string& markup) {
  // The holder's content size is the room: its width wraps the text and its height gives the top
  // edge from which the lines run down.
  const Size room = holder.getContentSize();
  auto* tips = holder.add<RichLabel>(
      RichLabelOptions{.style = std::move(style), .maxWidth = room.width, .align = TextAlign::kCenter});
  // The text has to be set before the label is measured below. In a room 400 wide, a label 300
  // wide gets x = 50; the maximum with 0 keeps a label wider than the room from starting left of
  // the holder.
  tips->setString(markup);
  // A line shorter than the room keeps to the left of the label, so the label itself is centred.
  tips->setPosition(std::max(0.0F, (room.width - tips->getContentSize().width) / 2), room.height);
}

/// Its "Panel_Left" wiggles to the right, its "Panel_Right" to the left.
ActionPtr wiggle(float side) {
  // Each move out is matched by a move back of the same length, so the node ends every round where
  // it began and the endless repeat cannot drift. With side = 1 it goes 10 to the right and back,
  // twice; one round lasts 1.6 s, of which the first second is rest.
  const Vec2 out{10 * side, 0};
  const Vec2 back{-10 * side, 0};
  return repeatForever(sequence(delay(1), moveBy(0.1, out), delay(0.05), moveBy(0.1, back), delay(0.1),
                                moveBy(0.1, out), delay(0.05), moveBy(0.1, back)));
}

}  // namespace

void AdUiBgLayer::closeOnClicked() {
  // With a target the layer does not remove itself: the delegate decides what closing means and
  // has to take the background away.
  if (target_) {
    target_->closeOnClicked();
  } else {
    removeFromParent();
  }
}

void AdUiBgLayer::videoOnClicked() {
  // Without a target a click on the video button has no effect beyond the statistics sent by the
  // button's own handler.
  if (target_) target_->videoOnClicked();
}

// The cast only serves the lookup by name; nothing is changed. The corner is the panel's own
// origin in world space at the moment of the call, so ask again if the layer or one of its parents
// has moved since. The size is the panel's content size, with no scale applied to it here.
AdPanelInfo AdUiBgLayer::panelOf(std::string_view name, int adStyle) const {
  Node* panel = const_cast<AdUiBgLayer*>(this)->view(name);
  const Vec2 corner = panel->convertToWorldSpace({0, 0});
  return {.adStyle = adStyle, .adPos = corner, .adSize = panel->getContentSize()};
}

void AdUiBgLayer::placeVideoButton() {
  Node* panel = view("panel_ad");
  auto button = ButtonHelper::createButtonWithType(
      kNewYellowButton,
      fmt::format("<img src=#btn_icon_videoad.png scale=0.5 /><div fontsize=28 fontcolor=#592800>{}</div>",
                  kVideoText),
      {.width = kVideoButtonWidth});
  button->setName("btnVideo");
  // The click is reported first, because the delegate may close the frame in answer to
  // videoOnClicked and the report still needs this layer's position and info.
  button->setClickedListener([this] {
    gXKSTMgr->stLEAdVideoBtnClicked(stInfoOf(position_, info_), kVideoText);
    videoOnClicked();
  });
  button->setAnchorPoint({0.5F, 0.5F});
  // The bounding box is in the coordinates of the panel's parent, so the button is added to that
  // parent. As a child of the panel it would also vanish when the panel is hidden below.
  button->setPosition(panel->getBoundingBox().center());
  panel->getParent()->addChild(button);
  // Hidden, not removed: panelOf still looks the panel up by name when the caller asks for the
  // rectangle.
  panel->setVisible(false);
  gXKSTMgr->stLEAdVideoBtnShowed(stInfoOf(position_, info_));
}

// The sprite sheet is added before the pictures are set, since the title's frame is looked up in
// it. Without a current controller the sheet is not added here.
void ADUiBg1Layer::init() {
  AdUiBgLayer::init();
  // The frame's own title lives in its own sheet.
  if (ControllerBase* controller = app->getController()) controller->addPlist("texture/package_public.plist");
  addChild(loadLayout("ccs/app/advertisement/layer_adui01"));
  view<Widget>("btnAdClose")->setClickHandler([this] { closeOnClicked(); }, {.scaleDelta = kClosePressScale});

  const AdPosConfig& texts = info_.posConfig;
  setPicture(*view("sprite_title"), texts.nativeTitle);
  setPicture(*view("sprite_icon"), texts.icon);

  // A configured middle text wins over the gold amount. With midTip empty and an award of 500, the
  // line is preTip in white, the formatted 500 in yellow, then lastTip in white.
  const std::string middle = texts.midTip.empty() ? getNumberStr(info_.awardGold) : texts.midTip;
  // An empty text yields no markup at all, so a missing part leaves no empty element in the line.
  // Escaping keeps signs in the configured text from being read as tags.
  const auto part = [](const std::string& text, const char* colour) {
    return text.empty()
               ? std::string()
               : fmt::format("<div fontcolor={} outline=3,#6E1D16>{}</div>", colour, escapeMarkup(text));
  };
  addTips(*view("nodeTxt"), {.fontSize = 29, .fontColor = kWhite},
          part(texts.preTip, "#ffffff") + part(middle, "#fff000") + part(texts.lastTip, "#ffffff"));

  if (info_.adType == AdType::kVideo) placeVideoButton();
}

AdPanelInfo ADUiBg1Layer::getAdPanelInfo() const {
  AdPanelInfo panel = panelOf("panel_ad", 1);
  // This background brings its own close button, so it tells the receiver of the panel info that
  // no other is needed.
  panel.needClose = false;
  return panel;
}

void ADUiBg2Layer::init() {
  AdUiBgLayer::init();
  addChild(loadLayout("ccs/app/advertisement/layer_adui02"));
  view<Widget>("btnAdClose")->setClickHandler([this] { closeOnClicked(); }, {.scaleDelta = kClosePressScale});

  const AdPosConfig& texts = info_.posConfig;
  // The tip names an amount of gold, so it needs a positive award and a configured text; the
  // offline position goes without it in any case.
  const bool showsTip = info_.awardGold > 0 && position_ != kAdPosOffline && !texts.interstitialTip.empty();
  // Both side panels hold children of the same names, so each child is looked up from its own
  // panel and not from the layer. The sign makes the two hands move in opposite directions.
  for (const auto& [name, side] : {std::pair{"Panel_Left", 1.0F}, std::pair{"Panel_Right", -1.0F}}) {
    Node* side_panel = view(name);
    setPicture(*side_panel->view("imgTitle"), texts.interstitialTitle);
    Node* icon = side_panel->view("imgIcon");
    setPicture(*icon, texts.icon);
    icon->setScale(0.6F);
    if (showsTip) {
      // The amount goes in before escaping, so the finished text is escaped once as a whole. With
      // an amount shown as 500, "得#gold#金币" becomes "得500金币".
      const std::string text = replaceAll(texts.interstitialTip, "#gold#", getNumberStr(info_.awardGold));
      addTips(*side_panel->view("nodeTxt"), {.fontSize = 28, .fontColor = Color::rgb(0xfcff00)},
              fmt::format("<div fontcolor=#fcff00 outline=2,#840304>{}</div>", escapeMarkup(text)));
    }
    side_panel->view("imgGuide")->runAction(wiggle(side));
  }

  if (info_.adType == AdType::kVideo) placeVideoButton();
}

AdPanelInfo ADUiBg2Layer::getAdPanelInfo() const {
  return panelOf("panel_ad", 2);
}

// The default is a 540 x 90 banner in the middle; the cases move it, and y grows upwards. On a
// visible screen of 720 x 1280 the default corner is (90, 595), the diamond stores give (90,
// 1190), the task award (90, 388), position 12 (90, 404) and relieve (90, 0). Free guns alone
// changes size and x as well: 520 x 86 at (0, 1194).
AdPanelInfo ADUiBg3Layer::getAdPanelInfo() const {
  const Size screen = gDirector->getVisibleSize();
  const Vec2 centre = screen.center();
  Size size = kBannerSize;
  Vec2 corner{centre.x - size.width / 2, centre.y - size.height / 2};
  // Position 12 has no video, only this slot beneath the centre.
  switch (static_cast<int>(position_)) {
    case static_cast<int>(kAdPosDiamondStore1):
    case static_cast<int>(kAdPosDiamondStore2): corner.y = screen.height - size.height; break;
    case static_cast<int>(kAdPosFreeGuns):
      size = {520, 86};
      corner = {0, screen.height - size.height};
      break;
    case static_cast<int>(kAdPosTaskAward): corner.y = centre.y - 252; break;
    case 12: corner.y = centre.y - 236; break;
    case static_cast<int>(kAdPosRelieve): corner.y = 0; break;
    default: break;
  }
  return {.adStyle = 1, .adPos = corner, .adSize = size};
}

void ADUiBg4Layer::init() {
  AdUiBgLayer::init();
  addChild(loadLayout("ccs/app/advertisement/layer_adui04"));
  view<Widget>("btnAdClose")->setClickHandler([this] { closeOnClicked(); }, {.scaleDelta = kClosePressScale});
}

AdPanelInfo ADUiBg4Layer::getAdPanelInfo() const {
  return panelOf("panel_ad", 2);
}

// The background's number is not the adStyle that it reports: 1 and 3 report style 1, while 2 and
// 4 report style 2.
std::shared_ptr<AdUiBgLayer> createAdUiBgLayer(int uiId, PositionId position, const AdFrameInfo& info) {
  switch (uiId) {
    case 1: return create<ADUiBg1Layer>(position, info);
    case 2: return create<ADUiBg2Layer>(position, info);
    case 3: return create<ADUiBg3Layer>(position, info);
    case 4: return create<ADUiBg4Layer>(position, info);
    default: return nullptr;
  }
}

}  // namespace sg
