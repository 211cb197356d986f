/*
 * Runs announcements one at a time through a clipped strip, in a loop of two states. While
 * waiting, a single delayed call asks the marquee manager for a message; while scrolling, a
 * callback moves the label left every frame until it is out, and then the wait begins again. The
 * background's visibility is the only record of which state holds.
 */
#include "app/views/public/MarqueeBox.h"

#include "app/configs/ColorConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/marquee/MarqueeManager.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "engine/base/Random.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

constexpr float kSideMargin = 10;
constexpr int kShortestPause = 5;
constexpr int kLongestPause = 20;

}  // namespace

MarqueeBox::MarqueeBox(const MarqueeOptions& options) : speed_(options.speed) {
  const Size size = options.size.value_or(Size{gDirector->getVisibleSize().width - 240, 32});
  setContentSize(size);
  bg_ = add<Scale9Sprite>("#alert_bg_block_34.png", size);
  bg_->setPosition(size.center());
  bg_->setVisible(false);

  auto* window = add<ClippingRectangleNode>(Rect{kSideMargin, 0, size.width - 2 * kSideMargin, size.height});
  label_ = window->add<RichLabel>(
      RichLabelOptions{.style = {.fontSize = 22, .fontColor = kYellowColor}, .type = RichLayoutType::kDiv1});
  label_->setAnchorPoint({0, 0.5f});
}

void MarqueeBox::showMessage() {
  if (isShowing()) return;
  const auto message = gMgr->getMarqueeManager().getMessage();
  // With no message the strip stays hidden and asks again after 5 to 20 seconds.
  if (!message) return startMsgCheck();

  label_->setString(cutMarkup(*message));
  label_->setPosition(getContentSize().width, getContentSize().height / 2);
  bg_->setVisible(true);
  // Clears a waiting check before the scroll starts; after `schedule` it would stop the scroll
  // too.
  stopAllActions();
  schedule([this] { onScroll(); }, 0);
}

// This also cancels a waiting check, so the strip stays idle until `showMessage` or
// `clearShowContent` is called.
void MarqueeBox::stopScroll() {
  stopAllActions();
  label_->setString("");
  bg_->setVisible(false);
}

void MarqueeBox::clearShowContent() {
  stopScroll();
  startMsgCheck();
}

void MarqueeBox::startMsgCheck() {
  stopAllActions();
  performWithDelay([this] { showMessage(); },
                   static_cast<double>(gRandom->integer(kShortestPause, kLongestPause)));
}

void MarqueeBox::onScroll() {
  // The label's right edge counts, not its position, so a long text leaves completely before the
  // next wait.
  if (label_->getBoundingBox().maxX() <= -kSideMargin) {
    clearShowContent();
  } else {
    label_->setPositionX(label_->getPositionX() - speed_);
  }
}

}  // namespace sg
