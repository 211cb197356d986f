/*
 * Builds a sheet from a layout and shapes it by its options: the title bar and the thin top bar
 * exclude each other, and the close button starts out visible only if a handler was given. Whether
 * there is a title is settled at construction, and later calls keep to it.
 */
#include "app/uikit/alert/AlertFrameNode.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {

AlertFrameNode::AlertFrameNode(AlertFrameOptions options) : hasTitle_(!options.title.empty()) {
  setContentSize(options.frameSize);
  addChild(loadLayout("ccs/app/public/node_alert_frame"))->setContentSize(options.frameSize);
  if (!options.bgFile.empty()) view<Sprite>("imgBg")->setSpriteFrame(options.bgFile);
  view("imgTitleBg")->setVisible(hasTitle_);
  setTitle(options.title);
  showTopbg(true);
  // The handler is tested here, before the next statement moves it away.
  setShowCloseNode(options.frameNodeDidClickedClose != nullptr);
  view<Widget>("btnFrameClose")->setClickHandler([onClose = std::move(options.frameNodeDidClickedClose)] {
    // `setShowCloseNode(true)` can reveal the button without a handler, and calling an empty
    // std::function would throw.
    if (onClose) onClose();
  });
  setBlock(true);
}

void AlertFrameNode::setShowCloseNode(bool isShown) {
  view("btnFrameClose")->setVisible(isShown);
}

void AlertFrameNode::showTopbg(bool isShown) {
  view("imgTopBar")->setVisible(isShown && !hasTitle_);
}

void AlertFrameNode::setTitle(std::string_view title) {
  if (hasTitle_) view<Label>("labTitle")->setString(title);
}

}  // namespace sg
