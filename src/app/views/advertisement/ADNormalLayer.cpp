/*
 * Loads an advertisement into a rectangle and keeps it hidden while popups are open. setAdVisible
 * hides at once but shows only after 0.5 s, and isWanted_ holds the latest wish in between. The
 * timers call back into this layer, so onExitTransitionStart cancels both.
 */
#include "app/views/advertisement/ADNormalLayer.h"

#include "app/configs/EventConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/utils/AppBase.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/GuideRootLayer.h"

namespace sg {
namespace {

constexpr AdPanelInfo kDefaultPanel{.adPos = {0, 0}, .adSize = {540, 90}};

bool isGuideUp() {
  const ControllerBase* controller = app->getController();
  // Each link may be null, and a missing one counts as no guide.
  return controller && controller->getGuideRootLayer() && controller->getGuideRootLayer()->getGuideLayer();
}

bool arePopupsOpen() {
  const ControllerBase* controller = app->getController();
  return controller && controller->getAlertRootLayer() && controller->getAlertRootLayer()->isExistsAlert();
}

}  // namespace

ADNormalLayer::ADNormalLayer(ADNormalParams params)
    : params_(params), panel_(params.adPanelInfo.value_or(kDefaultPanel)) {
  // The slot's own type replaces the one in a panel passed by the caller, so loadAndShowAd gets
  // the type that refreshes() tests.
  panel_.adType = params_.adType;
  setContentSize(panel_.adSize);
}

bool ADNormalLayer::givesWayToPopups() const {
  // These two positions register no popup handlers and therefore stay visible under a popup.
  return params_.positionId != kAdPosTaskAward && params_.positionId != PositionId{12};
}

bool ADNormalLayer::refreshes() const {
  const bool isDiamondSlot =
      params_.positionId == kAdPosDiamondStore1 || params_.positionId == kAdPosDiamondStore2;
  // Both tests must hold: a banner in a diamond position is loaded once and not refreshed.
  return isDiamondSlot && (params_.adType == AdType::kNative || params_.adType == AdType::kNativeExpress);
}

void ADNormalLayer::initEventListener() {
  if (givesWayToPopups()) {
    regMsg(EVENT_UI_DID_PUSH_ALERT, [this](const PushedAlert& pushed) {
      if (pushed.layer) setAdVisible(false);
    });
    regMsg(EVENT_UI_CLOSE_ALL_ALERT, [this] {
      // While a guide overlay is up, the closing of the popups does not bring the advertisement
      // back.
      if (!isGuideUp()) setAdVisible(true);
    });
  }
  loadAd();
  // A popup opened before the registration sent its event too early to be heard, so the state is
  // asked for here, after the load.
  if (givesWayToPopups() && !params_.isTest && arePopupsOpen()) setAdVisible(false);
  if (refreshes()) refresh_ = gScheduler->every(kRefreshInterval, [this] { loadAd(); });
}

void ADNormalLayer::onExitTransitionStart() {
  refresh_.cancel();
  showing_.cancel();
  LayerBase::onExitTransitionStart();
}

void ADNormalLayer::loadAd() {
  if (ControllerBase* controller = app->getController())
    controller->loadAndShowAd(params_.positionId, panel_);
}

void ADNormalLayer::setAdVisible(bool visible) {
  isWanted_ = visible;
  AdFrames& frames = gMgr->getAdManager().frames();
  if (!visible) {
    // Drops a show still waiting. If the popups close at 0 s and a new one opens at 0.2 s, the
    // show due at 0.5 s does not happen.
    showing_.cancel();
    frames.setAdVisible(params_.positionId, false);
    return;
  }
  showing_ = gScheduler->after(kShowDelay, [this, &frames] {
    if (isWanted_) frames.setAdVisible(params_.positionId, true);
  });
}

}  // namespace sg
