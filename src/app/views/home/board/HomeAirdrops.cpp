/*
 * Shows a gun given by the board as a box falling onto its seat, and keeps the countdown to the
 * next drop. The seat takes the gun's data at once and its picture when the box lands a second
 * later. Drops are stopped here when the board can take no more guns, and started again when a red
 * box has been paid out and its seat is free.
 */
#include "app/views/home/board/HomeAirdrops.h"

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/utils/Log.h"
#include "app/utils/XKTime.h"
#include "app/utils/text/TimeText.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/HomeTopBar.h"
#include "app/views/home/board/HomeGrid.h"
#include "app/views/public/GunNode.h"
#include "engine/anim/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

constexpr int kFallingZ = 100;
constexpr float kStartAboveScreen = 100;
constexpr double kFallTime = 1;
constexpr double kHatchDelay = 10;

}  // namespace

HomeAirdrops::HomeAirdrops(HomeMainLayer& screen)
    : HomePart(screen), dropRemainTime_(screen.view<Label>("lab_drop_rem_time")) {}

void HomeAirdrops::initEventListener() {
  regMsg(kEventLandGun, &HomeAirdrops::dropAndLandEgg);
  regMsg(kEventStartLandEggTimer, &HomeAirdrops::startDropRemainTime);
}

void HomeAirdrops::startDropRemainTime() {
  // The event may come in the middle of a count. Cancelling first leaves one chain of calls
  // running instead of two.
  countdown_.cancel();
  const int64_t endTime = gMgr->getGameManager().airdrops().getDropEndTime();
  // Once the time is reached no further call is scheduled, and the count rests until the next
  // event.
  if (XKTime::GetCurrentTime() >= endTime) return dropRemainTime_->setString("");
  dropRemainTime_->setString(getRemainTime(endTime));
  countdown_ = gScheduler->after(1, [this] { startDropRemainTime(); });
}

void HomeAirdrops::dropAndLandEgg(const GunPtr& gun) {
  GunNode* cell = screen_.grid().getGunDataNode(*gun);
  if (!cell) return printInfo("程序错误！没有空位置啦 {}", gun->seatId);
  // The data goes in before the fall because getGunDataNode takes a seat without data for free.
  // The view is left to the landing.
  cell->setGunData(gun);

  // It falls within the lower panel, from straight above the seat and beyond the top of the screen.
  Node* lowerPanel = screen_.view("pnl_buttom");
  const Vec2 seatInWorld = cell->getWorldBoundingBox().center();
  const Vec2 seat = lowerPanel->convertToNodeSpace(seatInWorld);
  // The height is taken from the screen and the rest from the seat, both through world space,
  // since the panel has an origin of its own. On a screen 1280 high at scale 1 the box starts at
  // 1380.
  const Vec2 start = lowerPanel->convertToNodeSpace(
      {seatInWorld.x,
       screen_.convertToWorldSpace({0, screen_.getContentSize().height}).y + kStartAboveScreen});
  auto box = create<Sprite>(gun->isRedBox() ? "#public_red.png" : "#home_gun_box.png", start);
  const auto land = [cell, gun] {
    // During the fall the seat may have been emptied or given another gun, and then the landing
    // must not redraw it.
    if (cell->getGunData() == gun) cell->reloadView(kHatchDelay);
  };
  // The removal stands last, as it takes away the node that runs the sequence.
  lowerPanel->addChild(box, kFallingZ)
      ->runAction(sequence(ease(moveTo(kFallTime, seat), easing::sineIn), call(land), removeSelf()));

  GameManager& game = gMgr->getGameManager();
  if (!game.board().isCanGetGun()) game.airdrops().stopLandEggHandle();
}

void HomeAirdrops::didGunDataRdBoxGotRw(int seatId) {
  for (GunNode* cell : screen_.grid().cells()) {
    // Nodes trade seats when guns are swapped, so the seat is looked up by id and not by index.
    // The state check spares a seat that holds something other than a red box.
    if (cell->getSeatId() == seatId && cell->holds(GunState::kRedBox)) cell->resetData(nullptr);
  }
  screen_.topBar().refreshCurrencyValue();
  gMgr->getGameManager().airdrops().startLandEggHandle();
}

}  // namespace sg
