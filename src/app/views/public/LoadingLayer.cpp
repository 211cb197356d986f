#include "app/views/public/LoadingLayer.h"

namespace sg {

LoadingLayer::LoadingLayer() : AlertLayerBase({.layout = "ccs/app/public/layer_loading"}) {}

void LoadingLayer::reset(const LoadingOptions& options) {
  getBlockLayer()->setVisible(options.needBlock);
  setEnableBackKeyToClose(options.enableBackKeyToClose);
  setEnableOutside(options.enableOutside);
  view("nodeCircle")->setPosition(options.pos.value_or(getContentSize().center()));
  setText("labHint", options.text);
  view("labHint")->setVisible(!options.text.empty());
  if (!options.delayTime) return;

  stopAllActions();
  const auto timeOut = [this, callBack = options.callBack] {
    if (getHiding()) return;
    callBack ? callBack(*this) : hide();
  };
  performWithDelay(timeOut, *options.delayTime);
}

}  // namespace sg
