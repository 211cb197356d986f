/*
 * Loads the home layout, creates the parts that work on it, and passes the screen's life cycle on
 * to them. Creation comes first, then listening to messages, then the start of the timed work on
 * entering; leaving stops and silences each part. The parts reach one another through this layer.
 * The reload methods are shared refreshes, from the whole board down to the balances or the
 * income.
 */
#include "app/views/home/HomeMainLayer.h"

#include "app/configs/EventConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/game/GameSpeedManager.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/user/UserManager.h"
#include "app/views/guide/HomeGuideNode.h"
#include "app/views/home/HomeActivityButtons.h"
#include "app/views/home/HomeBattle.h"
#include "app/views/home/HomeButtons.h"
#include "app/views/home/HomeBuyButton.h"
#include "app/views/home/HomePurchases.h"
#include "app/views/home/HomeRedPoints.h"
#include "app/views/home/HomeSupplyBox.h"
#include "app/views/home/HomeTick.h"
#include "app/views/home/HomeTopBar.h"
#include "app/views/home/HomeTutorial.h"
#include "app/views/home/board/HomeAirdrops.h"
#include "app/views/home/board/HomeAutoMerge.h"
#include "app/views/home/board/HomeGrid.h"
#include "app/views/home/board/HomeTouches.h"
#include "engine/scene/Director.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr float kNotchHeight = 58;

}  // namespace

HomeMainLayer::HomeMainLayer(ControllerBase& controller) : controller_(controller) {}

// Defined here, where HomePart is a complete type, as destroying the owned parts requires.
HomeMainLayer::~HomeMainLayer() = default;

float HomeMainLayer::notchHeight() {
  return gDirector->isKuanPing() ? kNotchHeight : 0;
}

// homeParts_ owns the part, and the returned pointer is a plain view of it. Growth of the vector
// moves the owners and not the parts, so the pointer holds as long as the layer does.
template <class Part>
Part* HomeMainLayer::addHomePart() {
  return static_cast<Part*>(homeParts_.emplace_back(std::make_unique<Part>(*this)).get());
}

void HomeMainLayer::init() {
  LayerBase::init();
  // Must come before the parts, whose constructors look up nodes of the layout by name.
  addChild(loadLayout("ccs/app/home/layer_home"));
  onSizeChanged();

  topBar_ = addHomePart<HomeTopBar>();
  redPoints_ = addHomePart<HomeRedPoints>();
  activityButtons_ = addHomePart<HomeActivityButtons>();
  buyButton_ = addHomePart<HomeBuyButton>();
  purchases_ = addHomePart<HomePurchases>();
  // Not a HomePart, so the loops over homeParts_ pass it by.
  guideNotices_ = add<HomeGuideNode>(*view("pnl_guide"));
  touches_ = addHomePart<HomeTouches>();
  grid_ = addHomePart<HomeGrid>();
  airdrops_ = addHomePart<HomeAirdrops>();
  autoMerge_ = addHomePart<HomeAutoMerge>();
  supplyBox_ = addHomePart<HomeSupplyBox>();
  tick_ = addHomePart<HomeTick>();
  battle_ = addHomePart<HomeBattle>();
  tutorial_ = addHomePart<HomeTutorial>();
  addHomePart<HomeButtons>();

  // Needs the touches, the grid, the buttons and the top bar, so it waits until the parts exist.
  reloadView();
}

void HomeMainLayer::onSizeChanged() {
  const Size screen = getContentSize();
  // What the bottom panel and the notch leave over. A screen 1280 high with a bottom panel of 300
  // and a notch of 58 gives both panels 922.
  const float height = screen.height - view("pnl_buttom")->getContentSize().height - notchHeight();
  for (const char* name : {"pnl_top", "pnl_fight"}) view(name)->setContentSize({screen.width, height});
}

void HomeMainLayer::initEventListener() {
  regMsg(kResponseDownload, &HomeMainLayer::reloadView);
  regMsg(kEventAddGun, &HomeMainLayer::reloadView);
  for (const auto& part : homeParts_) part->initEventListener();
}

void HomeMainLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  gMgr->getGameManager().airdrops().startLandEggHandle();
  reloadScore();
  gMgr->getSpeedCtrlManager().checkAndStartSpeedUpHandle();
  tick_->start();

  const GuideManager& guide = gMgr->getGuideManager();
  // With the main guide finished, rewards, fights and auto merge all start. With just the merge
  // step done, the fights start alone; before that, none of them do.
  if (guide.isMainlineGuideFinish()) {
    supplyBox_->showWaitingReward();
    battle_->handleFightStart();
    autoMerge_->startAutoMerge();
  } else if (guide.isDoneGuideStep(MainGuideStep::kMerge)) {
    battle_->handleFightStart();
  }
  activityButtons_->requestActivityData();
}

void HomeMainLayer::onExitTransitionStart() {
  // The parts outlive the exit, so each one has to give up its scheduled work as well as its
  // messages.
  for (const auto& part : homeParts_) {
    part->stop();
    part->unregAllMsg();
  }
  LayerBase::onExitTransitionStart();
}

void HomeMainLayer::reloadView() {
  // The drag is dropped first, so that it doesn't hold on to a gun while the seats are reloaded.
  touches_->cancelDrag();
  grid_->reloadSeats();
  reloadSpeed();
  activityButtons_->showRdBoxAndDraw();
  topBar_->refreshCurrencyValue();
}

void HomeMainLayer::reloadScore() {
  redPoints_->reloadRedPoint();
  topBar_->refreshCurrencyValue();
}

void HomeMainLayer::reloadSpeed() {
  topBar_->showIncome(gMgr->getGameManager().income().getProductSpeed());
  // The best buy is judged against the income too, and this call also refreshes the red points.
  buyButton_->reloadPrice();
}

void HomeMainLayer::startStageFight() {
  battle_->startStageFight();
}

}  // namespace sg
