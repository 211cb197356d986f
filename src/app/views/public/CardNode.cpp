/*
 * Draws one card record by turning its number into a picture name, and hides the node when there
 * is no record. The constructor finds the layout's parts once; after that resetData only swaps the
 * record and redraws. A redraw clears both wildcard marks, so showLaiFlag has to be called again
 * after it, while the back stays as showBack or showFront left it.
 */
#include "app/views/public/CardNode.h"

#include <string>
#include <utility>

#include "app/controllers/ControllerBase.h"
#include "app/utils/AppBase.h"
#include "app/views/public/GroupNode.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr int kFaceCount = 54;
constexpr int kHighestWildcard = 4;
/// Kings and above never stand in for another card.
constexpr int kLowestFixedPoint = 14;

}  // namespace

void addCardSheet() {
  // Without a running controller nothing is loaded.
  if (ControllerBase* controller = app->getController()) controller->addPlist("texture/cards.plist");
}

CardNode::CardNode(float scale, CardPtr data) : cardData_(std::move(data)), scale_(scale) {
  addCardSheet();
  setContentSize(kCardSize);
  setAnchorPoint({0.5F, 0.5F});
  Node* layout = addChild(loadLayout("ccs/app/public/node_card"));
  layout->setAnchorPoint({0.5F, 0.5F});
  layout->setPosition(kCardSize.center());
  imgSprite_ = layout->view<Sprite>("imgSprite");
  imgBack_ = layout->view("imgBack");
  imgLaizi1_ = layout->view("imgLaizi1");
  imgLaizi2_ = layout->view("imgLaizi2");
  reloadView();
}

void CardNode::resetData(CardPtr data) {
  cardData_ = std::move(data);
  reloadView();
}

void CardNode::reloadView() {
  if (!cardData_) {
    setVisible(false);
    return;
  }
  setVisible(true);
  // Number 55 shows face 1 and 108 shows face 54. The subtraction happens once, so numbers are
  // expected to stay within 108.
  const int face = cardData_->ID > kFaceCount ? cardData_->ID - kFaceCount : cardData_->ID;
  imgSprite_->setSpriteFrame("#card-" + std::to_string(face) + ".png");
  imgLaizi1_->setVisible(false);
  imgLaizi2_->setVisible(false);
  setScale(scale_);
}

void CardNode::showLaiFlag(bool flag) {
  // With laiColor 5, a card of point 13 is marked and one of point 14 is not.
  const bool isWildcard =
      cardData_ && cardData_->laiColor > kHighestWildcard && cardData_->point < kLowestFixedPoint;
  imgLaizi1_->setVisible(isWildcard && flag);
  imgLaizi2_->setVisible(isWildcard && !flag);
}

void CardNode::showBack() {
  imgBack_->setVisible(true);
}

void CardNode::showFront() {
  imgBack_->setVisible(false);
}

}  // namespace sg
