/*
 * Turns counts held by the managers into shown or hidden dots on the home buttons. The events
 * registered here do no more than call the screen's reloadScore, whatever they carry.
 * reloadRedPoint asks the managers afresh and sets each dot it names, lit or not. Nothing is
 * remembered between calls, so a dot goes out by the same path that lit it.
 */
#include "app/views/home/HomeRedPoints.h"

#include "app/configs/EventConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/fragment/FreePhoneManager.h"
#include "app/models/game/GameManager.h"
#include "app/models/game/GameSpeedManager.h"
#include "app/models/invite/ShareManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/mail/MailManager.h"
#include "app/models/market/ShopManager.h"
#include "app/models/red/RedManager.h"
#include "app/models/sign/LocalSignManager.h"
#include "app/models/sign/SignManager.h"
#include "app/models/task/TaskManager.h"
#include "app/models/user/TrainManager.h"
#include "app/models/user/UserManager.h"
#include "app/views/home/HomeMainLayer.h"

namespace sg {

// The fold registers one handler per event, and the payload types may differ because the handler
// takes no argument. The body can stay in this source file as long as no other file calls it.
template <class... Payloads>
void HomeRedPoints::refreshOn(Event<Payloads>... events) {
  (regMsg(events, [this] { screen_.reloadScore(); }), ...);
}

// An event that may change a count has to be listed here, or the dot keeps its old state until
// some other listed event comes. The split into several calls has no effect of its own.
void HomeRedPoints::initEventListener() {
  refreshOn(kEventRefreshRedPoint, kEventResChange, kResponseFetchData, kResponseGetDiamond,
            kUpdateShopRedPoint, kUpgradeRandomTrain, kResponseAirBoxReward, kEventAutoMerge);
  refreshOn(kUpdateTaskRedPoint, kResponseRcDailyTaskBox, kResponseRcOnlineTaskReward,
            kResponseGetSignDrawAward, kResponseRecSignActReward, kResponseSignAward);
  refreshOn(kResponseRCMailAttachment, kResponseRecInviteAchieve, kResponseFetchFragmentDrawData,
            kResponseRcFragmentSign, kResponseRcFragmentDrawReward);
  refreshOn(kResponseRecvRegRw, kResponseRecLevelReward, kResponseRecStageReward, kResponseRecRdBoxRw,
            kResponseRecRdDrawRw);
  refreshOn(kResponseAliCashout, kResponseWxCashout, kResponseVuskCashout, kResponseFetchWumkSecondTask,
            kResponseGetWumkSecondReward);
}

void HomeRedPoints::reloadRedPoint() {
  // The button and its child "redPoint" must both be in the layout, as the nodes found are used
  // directly.
  const auto mark = [this](std::string_view button, bool isShown) {
    screen_.view(button)->view("redPoint")->setVisible(isShown);
  };
  // These three are kept in variables because "btn_more" shows a dot for any of them: with one
  // unread mail and nothing else, "btnMail" and "btn_more" light up together.
  const bool hasInvite = gMgr->getShareManager().getShareUnreadNum() > 0;
  const bool hasSign = gMgr->getSignManager().getSignUnreadNum() > 0;
  const bool hasMail = gMgr->getMailManager().getMailUnreadNum() > 0;
  mark("btnInvite", hasInvite);
  mark("btnSign", hasSign);
  mark("btnMail", hasMail);
  mark("btn_more", hasInvite || hasSign || hasMail);

  // One count lights two places, the diamonds' plus button and the gold panel.
  const bool hasMarket = gMgr->getShopManager().getShopUnreadNum() > 0;
  mark("imgAddDiamond", hasMarket);
  mark("node_gold", hasMarket);

  mark("btn_task", gMgr->getTaskManager().getTaskUnreadNum() > 0);
  // The train and speed dots depend on whether a video can be watched, not on an unread count.
  mark("btn_train", gMgr->getTrainManager().getTrainRandomCanSeeAd());
  mark("btn_rdspeed", gMgr->getSpeedCtrlManager().getAttachSpeedCanSeeAd());
  mark("btn_auto", gMgr->getAdManager().autoMerge().getAutoMergeUnReadNum() > 0);
  mark("btn_store", gMgr->getGameManager().freeGuns().getGunShopUnReadNum() > 0);
  mark("btn_swcj", gMgr->getFreePhoneManager().getFreePhoneUnreadNum() > 0);
  mark("btn_wmkhb", gMgr->getRedManager().activity().getWumkSecondRdUnreadNum() > 0);
}

}  // namespace sg
