/*
 * Keeps the list of a scene's open popups and draws them in three depths. The list holds plain
 * pointers while the node tree owns the popups, so an entry must go when its popup closes or is
 * cleaned up. Closing the last one sends EVENT_UI_CLOSE_ALL_ALERT.
 */
#include "app/views/AlertStack.h"

#include <algorithm>

#include "app/configs/EventConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/utils/Log.h"
#include "engine/base/Reversed.h"

namespace sg {
namespace {

constexpr int kLowZ = 0;
constexpr int kNormalZ = 1;
constexpr int kTopZ = 100;

}  // namespace

AlertLayerBase* AlertStack::pushAlertLayer(const std::shared_ptr<AlertLayerBase>& layer, bool lowZ) {
  if (!layer || layer->getHiding() || controller_.getDidShowWebView()) return nullptr;
  printInfo("AlertRootLayer:pushAlertLayer {}", layer->getClassName());
  // Listed before addChild, because a popup may close itself while it is being added and must then
  // be found in the list.
  alertArr_.push_back(layer.get());
  layer->setTarget(&controller_.getAlertDelegate());
  layer->setAlertTarget(this);
  // Covers a popup that leaves the tree without closing, and sends no message.
  layer->onNodeEvent(NodeEvent::kCleanup, [this, alert = layer.get()] { std::erase(alertArr_, alert); });
  addChild(layer, isTopId(layer->getId()) ? kTopZ : lowZ ? kLowZ : kNormalZ);
  if (!layer->getHiding()) sendMsg(EVENT_UI_DID_PUSH_ALERT, {layer.get()});
  // A listener of the message above may have closed the popup, hence the second test.
  return layer->getHiding() ? nullptr : layer.get();
}

AlertLayerBase* AlertStack::getAlertLayerWithId(AlertId id) const {
  const auto found = std::ranges::find(alertArr_.rbegin(), alertArr_.rend(), id, &AlertLayerBase::getId);
  return found == alertArr_.rend() ? nullptr : *found;
}

void AlertStack::removeAlertLayerWithId(AlertId id) {
  if (AlertLayerBase* alert = getAlertLayerWithId(id)) alert->close();
}

void AlertStack::popAllAlertLayer(PopAllOptions options) {
  // A copy, since closing a popup changes alertArr_ during the loop.
  const std::vector<AlertLayerBase*> openNow = alertArr_;
  for (AlertLayerBase* alert : reversed(openNow)) {
    const bool isSpared = (isTopId(alert->getId()) && !options.includeTop) ||
                          (options.onlyBackClosable && !alert->getEnableBackKeyToClose());
    if (!isSpared && !alert->getHiding()) alert->close();
  }
}

bool AlertStack::backKeyOnClicked() {
  if (alertArr_.empty()) return false;
  alertArr_.back()->backKeyOnClicked();
  return true;
}

void AlertStack::didCloseAlertLayer(AlertLayerBase& alert) {
  // A popup that is no longer listed sends nothing, so a second report does not repeat the
  // message.
  if (std::erase(alertArr_, &alert) > 0 && alertArr_.empty()) sendMsg(EVENT_UI_CLOSE_ALL_ALERT);
}

}  // namespace sg
