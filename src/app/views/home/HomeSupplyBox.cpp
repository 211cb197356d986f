#include "app/views/home/HomeSupplyBox.h"

#include <utility>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/st/STManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/home/HomeMainLayer.h"
#include "engine/anim/Skeleton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr Vec2 kLandingPoint{480, 100};
constexpr int kBoxZ = 1;

}  // namespace

void HomeSupplyBox::initEventListener() {
  regMsg(kEventOnlineReward, &HomeSupplyBox::showOnlineNode);
}

void HomeSupplyBox::showWaitingReward() {
  if (gMgr->getAdManager().onlineReward().getOnlineReward()) showOnlineNode();
}

void HomeSupplyBox::showOnlineNode() {
  if (box_) return;
  box_ = screen_.view("pnl_fight")->addChild(loadLayout("ccs/app/home/node_supply"), kBoxZ);
  box_->setPosition(kLandingPoint);

  auto* button = box_->view<Button>("btn_supply");
  button->setClickHandler([this] { open(); }, {.scaleDelta = -0.04F});
  button->setTouchEnabled(false);
  // The tap is a shot too.
  button->setSwallowTouches(false);

  auto* parachute = box_->view<Skeleton>("node_anim");
  parachute->setAnimation("jiangluo");
  parachute->setCompleteListener([button](const std::string&) {
    button->setTouchEnabled(true);
    button->view("redPoint")->setVisible(true);
  });
}

void HomeSupplyBox::open() {
  gXKSTMgr->stLEHomeButtonClicked("空投物资");
  std::exchange(box_, nullptr)->removeFromParent();
  alertRoot().showOnlineReward();
}

}  // namespace sg
