/*
 * Runs a scene's announcement strip from its creation to the scene's exit. If a strip was added
 * before the enter transition ends, startMarquee runs 60 s later and either requests the lines or
 * shows those already loaded. marquee_ is null without a strip and again once the exit begins, so
 * later uses test it first.
 */
#include "app/views/SceneRootLayer.h"

#include "app/models/ManagerRegistry.h"
#include "app/models/marquee/MarqueeManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/views/public/MarqueeBox.h"

namespace sg {
namespace {

constexpr double kMarqueeStartDelay = 60;

}  // namespace

MarqueeBox* SceneRootLayer::addMarqueeBox(Vec2 position, int zOrder, const MarqueeOptions& options) {
  // The strip needs the marquee switch on, kConfigShenHeOpen off and isRdOpen() true. If one of
  // them fails, marquee_ stays as it was.
  if (!gParamsManager->getBoolValueWithVersionCode(kConfigMarqueeOpen) ||
      gParamsManager->getBoolValueWithVersionCode(kConfigShenHeOpen) || !gParamsManager->isRdOpen()) {
    return nullptr;
  }
  marquee_ = addChild(create<MarqueeBox>(options), zOrder);
  marquee_->setPosition(position);
  return marquee_;
}

void SceneRootLayer::scrollShowMarquee() {
  if (marquee_ && !marquee_->isShowing()) marquee_->showMessage();
}

void SceneRootLayer::clearShowMarquee() {
  if (marquee_ && marquee_->isShowing()) {
    marquee_->clearShowContent();
  } else {
    // An idle strip has nothing to clear, so it is started instead.
    scrollShowMarquee();
  }
}

void SceneRootLayer::startMarquee() {
  MarqueeManager& lines = gMgr->getMarqueeManager();
  if (!lines.hasRequested()) {
    // This branch only asks for the lines; it shows nothing by itself.
    lines.requestMarqueeInfo();
  } else if (lines.getMessageCount() > 0) {
    scrollShowMarquee();
  }
}

void SceneRootLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  if (marquee_) performWithDelay([this] { startMarquee(); }, kMarqueeStartDelay);
}

void SceneRootLayer::onExitTransitionStart() {
  if (marquee_) marquee_->stopScroll();
  marquee_ = nullptr;
  LayerBase::onExitTransitionStart();
}

}  // namespace sg
