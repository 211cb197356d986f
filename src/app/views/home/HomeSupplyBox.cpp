/*
 * Drops a supply box when an online reward is due and opens the reward popup when the box is
 * tapped. The event and showWaitingReward both end in showOnlineNode, which sets box_; open clears
 * it again. While box_ is set, further drops are ignored.
 */
#include "app/views/home/HomeSupplyBox.h"

#include <utility>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/st/STManager.h"
#include "app/uikit/buttons/ButtonHelper.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/offers/OfferPopups.h"
#include "app/views/home/HomeMainLayer.h"
#include "engine/anim/Skeleton.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr Vec2 kLandingPoint{480, 100};
constexpr int kBoxZ = 1;
constexpr float kPressedScale = 0.96F;

}  // namespace

void HomeSupplyBox::initEventListener() {
  regMsg(kEventOnlineReward, &HomeSupplyBox::showOnlineNode);
}

void HomeSupplyBox::showWaitingReward() {
  if (gMgr->getAdManager().onlineReward().getOnlineReward()) showOnlineNode();
}

void HomeSupplyBox::showOnlineNode() {
  if (box_) return;
  const NodePtr face = loadLayout("ccs/app/home/node_supply");
  // The tap is a shot too, so the box lets it through.
  auto button = ButtonHelper::createScaleButton(face, kPressedScale, {.isSwallowTouches = false});
  button->setName("btn_supply");
  button->setAnchorPoint({0.5F, 0.5F});
  button->setPosition(kLandingPoint);
  button->setClickedListener([this] { open(); });
  // A box still in the air can't be opened. The end of the landing animation enables it and shows
  // its dot.
  button->setEnabled(false);
  box_ = screen_.view("pnl_fight")->addChild(button, kBoxZ);

  auto* parachute = face->view<Skeleton>("node_anim");
  parachute->setAnimation("jiangluo");
  // The skeleton lies inside face, so its callback holds plain pointers; an owning one could keep
  // the nodes alive through themselves.
  parachute->setCompleteListener([button = button.get(), face = face.get()](const std::string&) {
    button->setEnabled(true);
    face->view("redPoint")->setVisible(true);
  });
}

void HomeSupplyBox::open() {
  gXKSTMgr->stLEHomeButtonClicked("空投物资");
  // Cleared in the same step as the removal, so box_ never points to a removed box and the next
  // reward can drop a new one.
  std::exchange(box_, nullptr)->removeFromParent();
  alertRoot().offers().showOnlineReward();
}

}  // namespace sg
