/*
 * Reveals the activity buttons once the player's top gun and the online switch allow it, and keeps
 * two of them up to date. The home screen calls in on each reload, and two finish messages lead to
 * the same method. The box and the draw follow stock records and get a one-second timer; the other
 * two buttons just need time left in their activity.
 */
#include "app/views/home/HomeActivityButtons.h"

#include "app/models/ManagerRegistry.h"
#include "app/models/fragment/FreePhoneManager.h"
#include "app/models/game/GameManager.h"
#include "app/models/red/RedManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/XKTime.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/LiveIcon.h"

namespace sg {
namespace {

// Compared with the board's top gun level: at 3 the buttons stay as they are, at 4 they may
// appear.
constexpr int kFirstActivityLevel = 4;

bool isFragmentActivityOn() {
  return gMgr->getFreePhoneManager().getLeftTimeOfActivity() > 0;
}

bool isCashoutActivityOn() {
  return gMgr->getRedManager().activity().getLeftTimeOfActivity() > 0;
}

}  // namespace

void HomeActivityButtons::initEventListener() {
  regMsg(kEventWumkFinish, &HomeActivityButtons::showRdBoxAndDraw);
  regMsg(kEventFreePhoneFinish, &HomeActivityButtons::showRdBoxAndDraw);
}

void HomeActivityButtons::showRdBoxAndDraw() {
  if (gMgr->getGameManager().board().getTopGunLevel() < kFirstActivityLevel || !gParamsManager->isRdOpen())
    return;
  showStockButton("btn_rdbox", [] { return gMgr->getRedManager().box().getRdBoxData(); });
  showStockButton("btn_rddraw", [] { return &gMgr->getRedManager().wheel().getRdDrawData(); });
  if (isFragmentActivityOn()) screen_.view("btn_swcj")->setVisible(true);
  if (isCashoutActivityOn()) screen_.view("btn_wmkhb")->setVisible(true);
}

void HomeActivityButtons::showStockButton(std::string_view name, const StockSource& source) {
  Node* button = screen_.view(name);
  const RdStock* stock = source();
  // A visible button already has its timer, so repeated reloads don't schedule a second one.
  if (button->isVisible() || !stock || stock->hasEnded(XKTime::GetCurrentTime())) return;
  button->setVisible(true);

  // The source is asked again each second and may answer null, while the end is judged by the copy
  // taken when the button appeared.
  const auto updateRemainTime = [button, source, whenShown = *stock] {
    const int64_t now = XKTime::GetCurrentTime();
    const RdStock* current = source();
    // Ready once the cool-down lies behind, not in its last second.
    LiveIcon(*button).setAlive(current && current->state(now) == RdStockState::kAvailable &&
                               current->rcEndTp < now);
    if (!whenShown.hasEnded(now)) return;
    button->setVisible(false);
    button->stopAllActions();
  };
  // Run once by hand, so that the icon is right before the first tick.
  updateRemainTime();
  button->schedule(updateRemainTime, 1);
}

void HomeActivityButtons::requestActivityData() {
  if (isFragmentActivityOn()) gMgr->getFreePhoneManager().requestFetchFragmentDrawData();
  if (isCashoutActivityOn()) gMgr->getRedManager().activity().requestFetchWumkSecondModelTaskPro();
}

}  // namespace sg
