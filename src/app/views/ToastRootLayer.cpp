/*
 * Stacks toasts under a root node that glides upwards as the stack grows. addToast places each
 * toast below the earlier ones and sends the root up by the whole height; removeToast sets both
 * back to zero when the last toast has gone.
 */
#include "app/views/ToastRootLayer.h"

#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/toast/ToastManager.h"
#include "app/utils/AppBase.h"
#include "app/views/public/ToastNode.h"
#include "engine/anim/Actions.h"

namespace sg {
namespace {

constexpr double kDefaultShowTime = 3;
constexpr double kGlideTime = 0.3;

}  // namespace

ToastRootLayer::ToastRootLayer() : centre_(add()), rootNode_(centre_->add()) {
  centre_->setPosition(getContentSize().center());
}

void ToastRootLayer::onSizeChanged() {
  // Only the outer node moves, so a glide of rootNode_ inside it goes on undisturbed.
  centre_->setPosition(getContentSize().center());
}

void ToastRootLayer::addToast(std::string_view text, std::optional<double> seconds) {
  auto* toast = rootNode_->add<ToastNode>(text);
  stackHeight_ += toast->getContentSize().height;
  // With toasts 40 and 60 high, the second lies at -100 and the root glides to 100. The second
  // then rests at 0 and the first at 60.
  toast->setPositionY(-stackHeight_);
  toast->moveOut(seconds.value_or(kDefaultShowTime), [this, toast] { removeToast(*toast); });
  // Ends a glide still under way, which would otherwise pull the root towards the old height.
  rootNode_->stopAllActions();
  rootNode_->runAction(moveTo(kGlideTime, {0, stackHeight_}));
}

void ToastRootLayer::addToastByConfigId(ToastId id, const TextParams& params) {
  // An id that yields no data shows nothing.
  if (const auto toast = gMgr->getToastManager().getToastData(id, params))
    addToast(toast->content, toast->showTime);
}

void ToastRootLayer::removeToast(Node& toast) {
  toast.removeFromParent();
  // The remaining toasts were placed by the present height, so it may be reset only when none is
  // left.
  if (!rootNode_->getChildren().empty()) return;
  stackHeight_ = 0;
  rootNode_->stopAllActions();
  rootNode_->setPositionY(0);
}

ToastRootLayer& toastRoot() {
  return *app->getController()->getToastRootLayer();
}

}  // namespace sg
