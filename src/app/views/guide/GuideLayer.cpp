/*
 * Draws the gentle guide: a glow round the hole with an optional hand, and the text bubble laid
 * over it. `showBubble` builds the bubble for both ways in, which then place it differently: the
 * constructor with a guide id centres it in the node, while `setGuideData` sets it above or below
 * the node's origin. The countdown starts only in that constructor, so a tutorial page, which
 * fills an empty node through `setGuideData`, has none.
 */
#include "app/views/guide/GuideLayer.h"

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/guide/GuideManager.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr float kDefaultFrameWidth = 420;
constexpr float kTextPadding = 20;
constexpr int kCountdownSeconds = 5;
constexpr int kHandZ = 1;
/// Where a tutorial page's text is centred, in parts of the screen.
constexpr Vec2 kTutorialTextPlace{0.5F, 0.46F};

}  // namespace

GuideLayer::GuideLayer(const GuideLayerOptions& options) : options_(options) {
  // Half of the margin shows on each side: a hole of 250 by 82 with grow type 1 gets a glow of 282
  // by 114.
  const float margin = options.growType == 1 ? 32 : 20;
  const Size glowSize{options.hole.width + margin, options.hole.height + margin};
  auto* glow = add<Scale9Sprite>("#btn_glow_04.png", glowSize);
  glow->setName("imgGlow");
  glow->setPosition(options.hole.center());
  newHandAnim();
}

void GuideLayer::newHandAnim() {
  if (!options_.handPos) return;
  // The old hand goes first, so that calling this again leaves one hand and not two.
  if (Node* old = getChildByName("nodeHand")) old->removeFromParent();
  // The layout's origin is the fingertip.
  Node* hand = addChild(loadLayout("ccs/app/anims/node_guide_hand"), kHandZ);
  hand->setName("nodeHand");
  hand->setPosition(*options_.handPos);
}

GuideNode::GuideNode(std::optional<int> guideId, int owner) : owner_(owner) {
  if (!guideId) return;
  const GuideStepConfig* row = gMgr->getGuideManager().getConfigGuideStepById(*guideId);
  if (row && !row->content.empty()) {
    // The node takes the bubble's size before anything is placed, since the centre below and the
    // countdown's corner are both read from it.
    setContentSize(showBubble(*row));
    bubble_->setPosition(getContentSize().center());
  }
  startCountdown();
}

void GuideNode::setGuideData(const GuideStepConfig& row) {
  const float height = showBubble(row).height;
  // For a bubble 100 high, owner 1 puts its middle at 50, so its lower edge lies on the node's
  // origin; any other owner puts it at -50.
  bubble_->setPosition(0, owner_ == 1 ? height / 2 : -height / 2);
}

void GuideNode::setGuideId(int guideId) {
  if (const GuideStepConfig* row = gMgr->getGuideManager().getConfigGuideStepById(guideId))
    setGuideData(*row);
}

Size GuideNode::showBubble(const GuideStepConfig& row) {
  if (bubble_) bubble_->removeFromParent();
  // Depth -1 keeps the bubble behind the countdown, which hangs on the same node.
  bubble_ = addChild(create<Node>(), -1);
  const float width = row.frameWidth.value_or(kDefaultFrameWidth);
  const auto label = create<Label>(LabelOptions{
      .text = row.content, .color = Color::rgb(0xc76102), .dimensions = {width - kTextPadding, 0}});
  const Size size{width, label->getContentSize().height + kTextPadding};
  bubble_->add<Scale9Sprite>("#alert_bg_block_scale_1.png", size);
  bubble_->addChild(label);
  return size;
}

void GuideNode::startCountdown() {
  auto* label =
      add<Label>(LabelOptions{.color = {38, 83, 33}, .position = {getContentSize().width - 10, 10}});
  label->setAnchorPoint({1, 0});
  label->setString(fmt::format("{}秒", kCountdownSeconds));
  // All the changes are scheduled at once: 4 appears after one second and 0 after five, where the
  // text then stays.
  for (int left = 0; left < kCountdownSeconds; ++left) {
    label->performWithDelay([label, left] { label->setString(fmt::format("{}秒", left)); },
                            kCountdownSeconds - left);
  }
}

GameTutorialGuideLayer::GameTutorialGuideLayer(const GuideLayerOptions& params, const GuideStepConfig& config)
    : GuideLayer(params) {
  auto* text = add<GuideNode>();
  text->setGuideData(config);
  text->setPosition(getContentSize().width * kTutorialTextPlace.x,
                    getContentSize().height * kTutorialTextPlace.y);
}

}  // namespace sg
