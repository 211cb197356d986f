/*
 * Runs a popup from its layout to its removal. Construction adds the dim and the content, `init`
 * wires the close button and then hands over to `initLayout`, and `show` brings both parts in. The
 * button, the back key and a tap on the dim all lead to `close`, which leaves the decision to the
 * target if there is one and otherwise calls `hide`. Once `hiding_` is set, later calls to `show`,
 * `close` and the back key do nothing.
 */
#include "app/uikit/alert/AlertLayerBase.h"

#include <utility>

#include "app/configs/EventConfig.h"
#include "app/utils/MsgManager.h"
#include "engine/anim/Actions.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr int kShownDimOpacity = 217;
/// A hidden popup leaves the scene this much later.
constexpr double kRemovalDelay = 0.01;

}  // namespace

// `options_` is declared first and so is initialised first, which lets the two parts below read
// it. The dim is added before the content.
AlertLayerBase::AlertLayerBase(AlertOptions options)
    : options_(std::move(options)),
      blockLayer_(add<BlockLayer>(options_.dim, this)),
      rootNode_(options_.layout.empty() ? add<Layer>() : addChild(loadLayout(options_.layout))) {}

void AlertLayerBase::init() {
  if (rootNode_->findDescendant("btnClose")) {
    onClick(
        "btnClose", [this] { close(); }, options_.closeSound);
  }
  initLayout();
}

void AlertLayerBase::show(double delay) {
  if (hiding_) return;
  blockLayer_->show(0, kShownDimOpacity, delay);
  rootNodeShow(0, delay);
}

void AlertLayerBase::rootNodeShow(double duration, double delay) {
  const bool grows = duration > 0;
  rootNode_->setVisible(false);
  // Setting the scale to 1 also undoes an earlier `rootNodeHide`, which leaves the content at 0.
  rootNode_->setScale(grows ? 0 : 1);
  const auto appear = [this, grows, duration] {
    rootNode_->setVisible(true);
    if (grows) rootNode_->runAction(scaleTo(duration, 1));
  };
  if (delay > 0) {
    rootNode_->performWithDelay(appear, delay);
  } else {
    appear();
  }
}

void AlertLayerBase::rootNodeHide(double duration) {
  if (duration > 0) {
    rootNode_->runAction(scaleTo(duration, 0));
  } else {
    rootNode_->setScale(0);
  }
}

void AlertLayerBase::setCanBlockLayerLongClick(bool isOn) {
  blockLayer_->setIsCanLongClick(isOn);
}

void AlertLayerBase::setClosable(bool isClosable) {
  rootNode_->view<Widget>("btnClose")->setEnabled(isClosable);
  setEnableBackKeyToClose(isClosable);
}

void AlertLayerBase::close() {
  if (hiding_) return;
  // The message goes out before the target is asked, so it is sent even if the target keeps the
  // popup open.
  if (options_.refreshesRedPoints) sendMsg(kEventRefreshRedPoint);
  if (target_) {
    target_->alertDidClickedClose(*this);
  } else {
    hide();
  }
}

void AlertLayerBase::hide() {
  // The holder hears first, while the popup still shows, and again at every later call.
  if (alertTarget_) alertTarget_->didCloseAlertLayer(*this);
  // The exchange reads the old flag and sets it in one step, so the fade and the removal below are
  // started only once.
  if (std::exchange(hiding_, true)) return;
  // Gone from sight at once; until it leaves, its dim still swallows touches.
  rootNodeHide(0);
  blockLayer_->hide(0);
  // Removal waits for a later step, so a button handler that led here can return before the popup
  // leaves the scene.
  performWithDelay([this] { removeFromParent(); }, kRemovalDelay);
}

bool AlertLayerBase::backKeyOnClicked() {
  if (hiding_ || !options_.enableBackKeyToClose) return false;
  close();
  return true;
}

void AlertLayerBase::blockLayerDidClicked(BlockLayer& /*block*/) {
  if (options_.enableOutside) close();
}

Widget* AlertLayerBase::onClick(std::string_view name, std::function<void()> handler, std::string sound) {
  auto* widget = view<Widget>(name);
  widget->setClickHandler(std::move(handler), {.sound = std::move(sound)});
  return widget;
}

void AlertLayerBase::setText(std::string_view name, std::string_view text) {
  view<Label>(name)->setString(text);
}

}  // namespace sg
