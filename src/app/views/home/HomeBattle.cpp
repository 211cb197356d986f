/*
 * Runs fights one after another. A fight's end arrives as a message, is recorded in the stages,
 * and leads to the next fight either after a short pause or, when a red-packet popup has opened,
 * through the screen once that popup closes. Leaving the screen cancels the pending pause and
 * stops the strip.
 */
#include "app/views/home/HomeBattle.h"

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/ToastRootLayer.h"
#include "app/views/alert/red/RedPopups.h"
#include "app/views/alert/red/StageFightTarget.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/HomeTopBar.h"

namespace sg {
namespace {

constexpr double kPauseBetweenFights = 1.5;

}  // namespace

// The strip is built from the panel, so panel_ has to stay declared before strip_.
HomeBattle::HomeBattle(HomeMainLayer& screen)
    : HomePart(screen), panel_(screen.view("pnl_fight")), strip_(*panel_, *this) {}

void HomeBattle::initEventListener() {
  regMsg(kEventFightOver, &HomeBattle::handleFightOver);
}

void HomeBattle::stop() {
  nextFight_.cancel();
  strip_.stopAllHandles();
}

void HomeBattle::handleFightStart() {
  // Entering the screen while a fight is under way must not begin another.
  if (!strip_.isFightStarted()) startStageFight();
}

void HomeBattle::startStageFight() {
  if (StageData* stage = gMgr->getGameManager().stages().getCurStageData()) strip_.startFightCtrl(*stage);
}

void HomeBattle::onTouchBegan(Vec2 worldPoint) {
  if (panel_->containsWorldPoint(worldPoint)) strip_.onTouchBegan(worldPoint);
}

void HomeBattle::handleFightOver(const FightOver& fight) {
  Stages& stages = gMgr->getGameManager().stages();
  bool waitsForPopup = false;
  if (fight.result == FightResult::kWon) {
    const StageData* stage = stages.getCurStageData();
    // Decided before setStagePassed records the win. With a maximum of 6, winning stage 7 offers a
    // packet if the stage has an ad; with a maximum of 7 it doesn't.
    if (stage && stage->ad && stages.getMaxStageId() < stage->id) waitsForPopup = offerStagePacket(stage->id);
    stages.setStagePassed();
  } else {
    stages.setStageUnPass();
  }
  // Each stage has an income bonus of its own.
  screen_.reloadSpeed();
  // Without a popup nobody else would start the next fight.
  if (!waitsForPopup) nextFight_ = gScheduler->after(kPauseBetweenFights, [this] { startStageFight(); });
}

bool HomeBattle::offerStagePacket(int stageId) {
  toastRoot().addToast("恭喜通关，获得红包啦~~");
  AlertLayerBase* popup = alertRoot().red().showStageAmountAlert(stageId);
  if (!popup) return false;
  // The popup gets the screen as its target, whose startStageFight leads back here.
  setStageFightTarget(*popup, screen_);
  return true;
}

void HomeBattle::addKillGold(Node& enemy, double gold) {
  screen_.topBar().collectGold(enemy.convertToWorldSpace({0, 0}), gold);
}

}  // namespace sg
