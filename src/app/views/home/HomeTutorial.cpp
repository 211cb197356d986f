/*
 * Leads the player through two purchases, a merge and the fight. Which steps are done is kept in
 * the guide manager, not here, so each call works out the position anew. Other parts report a
 * purchase, a merge or a touch; completeStep then takes the overlay away and saves the step, and
 * showStep puts up the next. The end of a guide comes back as an event, which starts the battle
 * and the features held back until then.
 */
#include "app/views/home/HomeTutorial.h"

#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/st/STManager.h"
#include "app/views/GuideRootLayer.h"
#include "app/views/home/HomeActivityButtons.h"
#include "app/views/home/HomeBattle.h"
#include "app/views/home/HomeBuyButton.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/board/HomeGrid.h"
#include "app/views/public/GunNode.h"
#include "engine/widgets/Button.h"

namespace sg {
namespace {

using namespace MainGuideStep;

constexpr int kStepShown = 1;

bool isDone(int step) {
  return gMgr->getGuideManager().isDoneGuideStep(step);
}

}  // namespace

void HomeTutorial::initEventListener() {
  regMsg(kEventGuideFinished, &HomeTutorial::handleGuideFinishedNew);
}

bool HomeTutorial::checkAndExecuteGuide() {
  if (gMgr->getGuideManager().isMainlineGuideFinish()) return false;
  Node& buyButton = screen_.buyButton().node();
  const auto guns = screen_.grid().activeCells();
  // The chain stops at the first step that shows. With fewer than two active guns the merge has
  // nothing to point at, so the fight is tried instead.
  return showStep(kFirstBuy, buyButton) || showStep(kSecondBuy, buyButton) ||
         (guns.size() >= 2 && showStep(kMerge, *guns[0], guns[1])) ||
         showStep(kFight, screen_.battle().panel());
}

// One press completes at most one step. The first press points to the same button again; after the
// second, what comes next depends on the guns on the board, so the whole chain is asked.
void HomeTutorial::didPressBuy() {
  if (!isDone(kFirstBuy)) {
    completeStep(kFirstBuy);
    showStep(kSecondBuy, screen_.buyButton().node());
  } else if (!isDone(kSecondBuy)) {
    completeStep(kSecondBuy);
    checkAndExecuteGuide();
  }
}

// The grid calls this for every merge it shows, also long after the tutorial. Both calls do
// nothing for a step that is done.
void HomeTutorial::didMerge() {
  completeStep(kMerge);
  showStep(kFight, screen_.battle().panel());
}

void HomeTutorial::didTouchScreen() {
  completeStep(kFight);
}

void HomeTutorial::completeStep(int step) {
  // Without this, a later merge or touch would remove whatever guide layer is showing then and
  // save the step again.
  if (isDone(step)) return;
  screen_.getController().getGuideRootLayer()->removeGuideLayer();
  gMgr->getGuideManager().saveGuideStepState(kMainGuideLine, step, true);
}

bool HomeTutorial::showStep(int step, Node& node, Node* fromNode) {
  if (isDone(step)) return false;
  screen_.getController().getGuideRootLayer()->executeHomeGuide(step, {.node = &node, .fromNode = fromNode});
  gXKSTMgr->stLEGameGuide(step, kStepShown);
  return true;
}

// The merge and the end of the main guide can each arrive as an event of their own, so
// handleFightStart may be called twice.
void HomeTutorial::handleGuideFinishedNew(const GuideFinished& finished) {
  // The tutorial can end without its merge, and the battle must start all the same.
  if (finished.guideId == kMerge || finished.isLstMainGuide) screen_.battle().handleFightStart();
  if (!finished.isLstMainGuide) return;
  screen_.activityButtons().showRdBoxAndDraw();
  gMgr->getGameManager().airdrops().startLandEggHandle();
}

}  // namespace sg
