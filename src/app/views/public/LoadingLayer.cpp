/*
 * Fills a reusable waiting overlay from one set of options and arms its time-out. The time-out is
 * a delayed action on the layer itself, so setting a new one first stops the actions running
 * there.
 */
#include "app/views/public/LoadingLayer.h"

namespace sg {

LoadingLayer::LoadingLayer() : AlertLayerBase({.layout = "ccs/app/public/layer_loading"}) {}

void LoadingLayer::reset(const LoadingOptions& options) {
  setNeedBlock(options.needBlock);
  setEnableBackKeyToClose(options.enableBackKeyToClose);
  setEnableOutside(options.enableOutside);
  setCirclePosition(options.pos.value_or(getContentSize().center()));
  setText("labHint", options.text);
  view("labHint")->setVisible(!options.text.empty());
  setDelayShowTime(options.delayShowTime);
  setDelayTime(options.delayTime, options.callBack);
}

void LoadingLayer::setNeedBlock(bool isBlocking) {
  getBlockLayer()->setVisible(isBlocking);
}

void LoadingLayer::setCirclePosition(Vec2 position) {
  view("nodeCircle")->setPosition(position);
}

void LoadingLayer::setDelayTime(std::optional<double> seconds, std::function<void(LoadingLayer&)> callBack) {
  if (!seconds) return;
  stopAllActions();
  const auto timeOut = [this, callBack = std::move(callBack)] {
    // The layer may already be on its way out when the delay ends; then neither the callback nor a
    // second hide runs.
    if (getHiding()) return;
    callBack ? callBack(*this) : hide();
  };
  performWithDelay(timeOut, *seconds);
}

}  // namespace sg
