/*
 * Opens an advertisement's frame hidden, has the advertisement drawn in its panel, and reveals the
 * frame on success or when the wait runs out. initEventListener needs info_ and panel_ as
 * initLayout leaves them. Messages for the frame's own position then reveal or close it, and close
 * cancels the timer and clears the advertisement.
 */
#include "app/views/advertisement/ADAlertLayer.h"

#include <string>

#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/uikit/alert/BlockLayer.h"
#include "app/utils/AppBase.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/advertisement/AdPopups.h"

namespace sg {
namespace {

AdFrames& frames() {
  return gMgr->getAdManager().frames();
}

}  // namespace

ADAlertLayer::ADAlertLayer(ADAlertParams params)
    : AlertLayerBase({.id = AlertId::kAdAlertLayer, .enableBackKeyToClose = false}), params_(params) {}

void ADAlertLayer::initLayout() {
  if (!params_.hasBlock) {
    getBlockLayer()->setVisible(false);
    getBlockLayer()->setIsTouchFalse(true);
  }
  info_ = frames().getAdInfoByPositionId(params_.positionId);
  auto background = info_ ? createAdUiBgLayer(params_.uiId, params_.positionId, *info_) : nullptr;
  // A position without information, or parameters that give no background, hides the layer before
  // it has shown anything.
  if (!background) return hide();

  background_ = getRootNode()->addChild(background);
  background_->setTarget(this);
  background_->setVisible(false);
  panel_ = background_->getAdPanelInfo();
  if (isVideo()) {
    // A video loads only when videoOnClicked asks for it, so its frame has no advertisement to
    // wait for.
    showBackground();
  } else {
    showAtLatest_ = gScheduler->after(kLongestWait, [this] { showBackground(); });
  }
}

void ADAlertLayer::initEventListener() {
  regMsg(kAbandonAdChance, [this] { close(); });
  regMsg(kMiddleAdShowed, [this](const AdEventMsg& message) {
    if (!isOwn(message)) return;
    if (message.code == 200) {
      // Kept for closeOnClicked, which passes it on to didAdCloseSuccess.
      message_ = message;
      showBackground();
    } else if (!isVideo()) {
      // A code other than 200 closes the frame of the other kinds. A video's frame stays, and
      // videoOnClicked can load again.
      close();
    }
  });
  for (const auto event : {kMiddleAdClicked, kMiddleAdClosed}) {
    regMsg(event, [this](const AdEventMsg& message) {
      // For a video neither a click nor a close message ends the frame; kMiddleAdPlayEnd does.
      if (isOwn(message) && message.code == 200 && !isVideo()) close();
    });
  }
  regMsg(kMiddleAdPlayEnd, [this](const AdEventMsg& message) {
    if (isOwn(message) && message.code == 200) close();
  });

  // Comes after the registrations, so that a message sent during the call already finds its
  // handler.
  if (!isVideo() && app->getController()) app->getController()->loadAndShowAd(params_.positionId, panel_);
}

bool ADAlertLayer::isOwn(const AdEventMsg& message) const {
  return message.positionId == static_cast<int>(params_.positionId);
}

void ADAlertLayer::showBackground() {
  showAtLatest_.cancel();
  if (background_) background_->setVisible(true);
}

void ADAlertLayer::closeOnClicked() {
  // Only a frame with an award and background 1 asks before it closes. If the warning cannot be
  // opened, the close goes ahead as for the others.
  if (info_ && info_->awardFlag && params_.uiId == 1) {
    // Every position asks with the same words: the one for offline earnings has none of its own.
    const TextParams position{{"positionId", std::to_string(static_cast<int>(params_.positionId))}};
    AlertRootLayer* alerts = app->getController() ? app->getController()->getAlertRootLayer() : nullptr;
    if (AlertLayerBase* warning =
            alerts ? alerts->addAlertLayerWithConfig(AlertId::kADDidClosedWarming, position) : nullptr) {
      // Makes this layer receive the warning's buttons, of which the right one closes both.
      warning->setTarget(this);
      return;
    }
  }
  frames().didAdCloseSuccess(params_.positionId, info_ ? info_->adType : AdType::kNative, message_);
  close();
}

// Closes without didAdCloseSuccess, which only an unprompted close reports.
void ADAlertLayer::alertDidClickedRight(AlertLayerBase& alert) {
  alert.hide();
  close();
}

void ADAlertLayer::videoOnClicked() {
  if (app->getController()) app->getController()->loadAndShowAd(params_.positionId);
}

void ADAlertLayer::close() {
  // A repeated call while the layer is already hiding must not clear the position a second time.
  if (getHiding()) return;
  showAtLatest_.cancel();
  frames().clearAd(params_.positionId);
  AlertLayerBase::close();
}

AlertLayerBase* AdPopups::showADAlertLayer(const ADAlertParams& params) {
  return root_.open<ADAlertLayer>(params);
}

}  // namespace sg
