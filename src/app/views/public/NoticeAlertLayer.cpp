/*
 * Builds a scrolling notice popup from its data and handles the two ways out of it. Each element
 * of the content becomes one list item through a visitor, in the order given. The button is made
 * only when it has a title, and whether its action exists decides both its caption and what a
 * click does. Both ways out report the click before they close anything.
 */
#include "app/views/public/NoticeAlertLayer.h"

#include "app/controllers/ControllerBase.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/alert/AlertFrameNode.h"
#include "app/uikit/buttons/ButtonHelper.h"
#include "app/utils/AppBase.h"
#include "app/utils/AssetNames.h"
#include "app/utils/text/Characters.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/public/PublicPopups.h"
#include "engine/scene/Label.h"
#include "engine/widgets/ListView.h"

namespace sg {
namespace {

// Visitor for `std::visit`, with one overload for each kind of element. A kind that no overload
// accepts fails to compile. `width` is the list's own, so texts and gaps span the whole row.
struct ElementMaker {
  float width;

  NodePtr operator()(const NoticeText& text) const {
    return create<Label>(LabelOptions{.text = cutLine(text.text),
                                      .size = text.size,
                                      .color = text.color,
                                      .align = text.align,
                                      .dimensions = {width, 0}});
  }
  NodePtr operator()(const NoticeImage& image) const {
    // The size comes from the notice, not from the picture that is loaded.
    return sized(create<NetImage>(NetImageUrl(image.image), kLoadingPicture), image.size);
  }
  // A gap is an empty node that only takes up height.
  NodePtr operator()(NoticeSpace gap) const { return sized(create(), {width, gap.space}); }

  static NodePtr sized(NodePtr node, Size size) {
    node->setContentSize(size);
    return node;
  }
};

}  // namespace

NoticeAlertLayer::NoticeAlertLayer(NoticeData notice)
    : AlertLayerBase({.layout = "ccs/app/public/layer_notice", .enableBackKeyToClose = false}),
      notice_(std::move(notice)) {}

void NoticeAlertLayer::initLayout() {
  const auto dismiss = [this] {
    gXKSTMgr->stLEClickedNoticeButton("关闭");
    close();
  };
  Node* frame = view("nodeFrame");
  frame->add<AlertFrameNode>(AlertFrameOptions{frame->getContentSize(), "公  告", dismiss});
  view("nodeButton")->setVisible(!notice_.btnTitle.empty());
  if (!notice_.btnTitle.empty()) addGotoButton();

  auto* list = view<ListView>("listContent");
  for (const auto& element : notice_.content) {
    list->pushBackItem(std::visit(ElementMaker{list->getContentSize().width}, element));
  }
}

void NoticeAlertLayer::addGotoButton() {
  // A title whose action id is unknown still gives a button, but one that reads as a plain
  // confirmation. `gotoOnClicked` makes the same test, and the two must agree or the caption would
  // promise the wrong thing.
  const bool leadsSomewhere = isExistActionById(notice_.actionInfo.id);
  Node* holder = view("nodeButton");
  auto* button = holder->addChild(
      ButtonHelper::createButtonWithType(kNewYellowButton, leadsSomewhere ? notice_.btnTitle : "确   定"));
  button->setName("btnGoto");
  button->setAnchorPoint({0.5f, 0.5f});
  button->setPosition(holder->getContentSize().center());
  button->setClickedListener([this] { gotoOnClicked(); });
}

void NoticeAlertLayer::gotoOnClicked() {
  // Reported ahead of the test, so a button that merely closes the notice is counted here as well.
  gXKSTMgr->stLEClickedNoticeButton("点击前往");
  if (!isExistActionById(notice_.actionInfo.id)) return close();
  hide();
  app->getController()->doEventAction(notice_.actionInfo);
}

AlertLayerBase* PublicPopups::showNotice(NoticeData notice) {
  return root_.push<NoticeAlertLayer>(std::move(notice));
}

}  // namespace sg
