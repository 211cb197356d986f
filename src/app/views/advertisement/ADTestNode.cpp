/*
 * Draws a placeholder for an advertisement and sends the messages that the frames around it listen
 * for. It announces itself as shown, reports clicks and closing, and for a video counts down to
 * kMiddleAdPlayEnd. All of them carry the same message_ with code 200, which listeners take as
 * success. The node removes itself on closing, on a matching clear or at the end of the countdown.
 */
#include "app/views/advertisement/ADTestNode.h"

#include <string_view>

#include <fmt/format.h>

#include "app/configs/ColorConfig.h"
#include "app/uikit/alert/BlockLayer.h"
#include "app/utils/MsgManager.h"
#include "app/utils/bridge/AdRequests.h"
#include "app/views/advertisement/SimulatedAdText.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr int kShownDim = 178;

/// These kinds are cleared by kind as well as by position.
bool isClearedByKind(AdType kind) {
  // A kind not listed here, such as kNative, goes only by its position or by kAll.
  return kind == AdType::kInterstitial || kind == AdType::kBanner || kind == AdType::kVideo;
}

}  // namespace

ADTestNode::ADTestNode(PositionId position, AdType adType)
    : position_(position),
      adType_(adType),
      message_{.adType = adType,
               .code = 200,
               .msg = fmt::format(" ## ## ##{}", static_cast<int>(position)),
               .positionId = static_cast<int>(position)} {}

void ADTestNode::init() {
  auto* block = add<BlockLayer>(kAlertBgColor);
  block->setIsTouchFalse(true);
  block->show(0, kShownDim);

  Node* root = addChild(loadLayout("ccs/app/advertisement/node_test_ad"));
  root->view<Label>("labInfo")->setString(
      fmt::format("展位{} {}", static_cast<int>(position_), simulatedAdText(adType_)));
  root->view<Widget>("pnlAd")->setClickHandler([this] { sendMsg(kMiddleAdClicked, message_); },
                                               {.scaleDelta = 0.01F});
  root->view<Widget>("btnAdClose")->setClickHandler([this] {
    // The countdown holds a pointer to this node, so it is stopped before the node is removed.
    countdown_.cancel();
    sendMsg(kMiddleAdClosed, message_);
    removeFromParent();
  });
  if (adType_ == AdType::kVideo) countDown(kSeconds);
}

void ADTestNode::initEventListener() {
  sendMsg(kMiddleAdShowed, message_);
  regMsg(kMiddleAdClear, [this](const AdClear& clear) {
    // A clear for banners at position 3 also removes a banner at position 5, while one for native
    // advertisements at 3 leaves a native one at 5 alone.
    if (clear.adType == AdType::kAll || clear.positionId == static_cast<int>(position_) ||
        (clear.adType == adType_ && isClearedByKind(adType_))) {
      countdown_.cancel();
      removeFromParent();
    }
  });
  regMsg(kMiddleAdVisible, [this](const AdVisible& visible) {
    // Changes only the visibility; a running countdown goes on while the node is hidden.
    if (visible.positionId == static_cast<int>(position_)) setVisible(visible.visible);
  });
}

void ADTestNode::countDown(int seconds) {
  auto* time = view<Label>("labTime");
  if (seconds <= 0) {
    time->setString("");
    sendMsg(kMiddleAdPlayEnd, message_);
    // Comes last, since removal may destroy the node and message_ with it.
    return removeFromParent();
  }
  time->setString(fmt::format("{}s", seconds));
  // Each call sets up the next one: from 2 the label reads "2s", then "1s", and the call with 0
  // ends the video 2 s after the start.
  countdown_ = gScheduler->after(1, [this, seconds] { countDown(seconds - 1); });
}

}  // namespace sg
