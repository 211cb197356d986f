#include "app/models/login/HandOut.h"

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/fragment/FreePhoneManager.h"
#include "app/models/game/GameManager.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/mail/MailManager.h"
#include "app/models/red/RedManager.h"
#include "app/models/sign/SignManager.h"
#include "app/models/user/UserManager.h"

namespace sg {
namespace {

void restoreIfBehind(int topGunLevel, int serverLevel) {
  UserManager& user = gMgr->getUserManager();
  CloudCopy& cloudCopy = user.cloudCopy();
  if (topGunLevel >= serverLevel) {
    // A board that got ahead of its last copy, as a game killed or played alone leaves it, takes the player's
    // level along, so that the copy of this login tells the server.
    user.updUserProperty({.level = topGunLevel});
    return cloudCopy.cancelRestore();
  }

  gMgr->getGuideManager().setAllGuideComplete();
  cloudCopy.requestDownload();
}

}  // namespace

void handOutFetchData(JsonView data) {
  auto player = PlayerPart::fromJson(data["player"]);
  player.signTotal = data["sign"]["sign_total"].get(0);

  gMgr->getSignManager().setSignData(data["sign"]);
  gMgr->getUserManager().setUserData(player);

  if (const auto count = data["mail"]["red_dot_count"].as<int>())
    gMgr->getMailManager().setMailUnreadNum(*count);

  RedManager& red = gMgr->getRedManager();
  red.box().setRdBoxData(data["amount_box"]);
  red.wheel().setRdDrawData(data["luck_draw"]);

  gMgr->getAdManager().road().setAdTotal(player.adTotal);

  GameManager& game = gMgr->getGameManager();
  game.redBoxes().setAirAmountData(data["air_amount"]);
  game.stages().setStageData(data["stage"]);

  gMgr->getFreePhoneManager().setFragmentDrawData(data["fragment_draw"]);

  red.activity().setEndTimeOfActivity(data["withdraw_free_task"]);

  restoreIfBehind(game.board().getTopGunLevel(), player.level);
  // Last, so that the work of a change that was made finds every part in place; only a balance that the
  // reply gives can tell.
  if (const auto diamond = data["player"]["diamond"].as<int64_t>())
    gMgr->getUserManager().settleUnansweredChange(*diamond);
}

}  // namespace sg
