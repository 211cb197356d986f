/*
 * Tells, for each server message in its tables, how a running game is brought to send it. A road's
 * `open` step leads to the point just before the request, `send` makes the request, and the other
 * fields give the record to begin with and what a granted claim pays. `ServerFaults::sweep` runs a
 * road twice within one game, first against a fault and then without it, so both steps must bear a
 * second go from the home screen. The steps either drive the screen through `sweep.actor()` or
 * call the managers behind `gMgr`.
 */
#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/fragment/FreePhoneManager.h"
#include "app/models/game/GameManager.h"
#include "app/models/invite/ShareManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/mail/MailManager.h"
#include "app/models/red/RedManager.h"
#include "app/models/sign/SignManager.h"
#include "app/models/task/TaskManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/AppBase.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/account/AccountPopups.h"
#include "app/views/alert/cashout/CashoutPopups.h"
#include "app/views/alert/fragment/FragmentPopups.h"
#include "app/views/alert/invite/InvitePopups.h"
#include "app/views/alert/mail/MailPopups.h"
#include "app/views/alert/red/RedPopups.h"
#include "app/views/alert/task/TaskPopups.h"
#include "app/views/alert/wheel/WheelPopups.h"
#include "engine/widgets/EditBox.h"
#include "reliability/ServerFaults.h"
#include "server/Server.h"
#include "server/game/GameServer.h"
#include "server/game/features/CashoutState.h"
#include "server/game/features/RedBoxState.h"

// Each road goes the way that the game itself takes: a popup's button, or the call that the button makes once
// its popup is open, so that the popup meets the reply too.

namespace sg {
namespace {

// Sat out in full wherever it is used, with no early end when the wheel stops.
constexpr double kLongestSpin = 8;
// Only a limit: the wait in `relogin` ends as soon as the login does.
constexpr double kLongestLogin = 12;

// This and the next three look their manager up at each call, so no road keeps a reference from an
// earlier start of the game.
UserManager& user() {
  return gMgr->getUserManager();
}
RedManager& red() {
  return gMgr->getRedManager();
}
TaskManager& tasks() {
  return gMgr->getTaskManager();
}
MailManager& mail() {
  return gMgr->getMailManager();
}

/// Lets a popup that has just opened make its own requests.
void show(ServerFaults& sweep, AlertLayerBase* opened) {
  // On the first try this error ends the sweep. On the second, `sweep` catches it and accepts it
  // only after a spoilt reply, which may have put the popup's offer away.
  if (!opened) throw tools::DriverError("the popup does not open");
  // Where opening the popup is itself the `send` step, as for "FetchAmountBoxData", the request
  // under test goes out during this second.
  sweep.actor().wait(1);
}

/// Presses the button of an offer, and sits through its video.
void watchFor(ServerFaults& sweep, std::string_view button) {
  // Press and video belong to one `send`, because `sweep` looks for the request soon after `send`
  // returns.
  sweep.actor().press(button);
  sweep.actor().watchVideo();
}

/// Presses a button, and plays whatever it sets going, a wheel or a lamp, to its end.
void pressAndWait(ServerFaults& sweep, std::string_view button) {
  sweep.actor().press(button);
  sweep.actor().wait(kLongestSpin);
}

/// Types into a field of a form, as the player does.
void fill(ServerFaults& sweep, const std::string& field, const std::string& text) {
  // Emptied first, so that the second try does not begin with the text of the first. The cast to a
  // reference throws `std::bad_cast` if the name belongs to a node that is no `EditBox`.
  dynamic_cast<EditBox&>(*screen::find(field)).setText("");
  sweep.actor().press(field);
  sweep.actor().type(text);
}

// Answers the first gun that is still a red box. The roads that call this begin with `.redBoxes =
// 1`, so once that box has been opened a further call may throw, which `sweep` forgives after a
// spoilt reply only.
GunPtr redBox() {
  for (const GunPtr& gun : gMgr->getGameManager().board().getGunDatas()) {
    if (gun->state == GunState::kRedBox) return gun;
  }
  throw tools::DriverError("no red box is on the board");
}

/// Logs in again, as the network-error popup does, and waits for the login to end one way or the other. The
/// login scene waits for a switch of scene under way to end, like any other.
void relogin(ServerFaults& sweep) {
  sweep.actor().wait(kSceneFadeTime);
  app->relogin();
  // Gives the login time to begin; otherwise the condition below could find none under way and end
  // the wait at once.
  sweep.actor().wait(1);
  // Asks only that the login is over, not that it succeeded, because the fault is often meant to
  // make it fail.
  sweep.actor().waitFor([] { return !gMgr->getLoginManager().getIsLogining(); }, kLongestLogin);
}

}  // namespace

// Auth, Switch and FetchData all travel in one login, so they share `relogin` and differ only in
// the message that the fault is set on. OpenAd goes through the same popup as RcLevelReward: its
// level is 10 on the first try and 11 on the second, so the second claim is not for a level
// already paid. That popup may pay through another message while OpenAd itself fails, hence
// `paysBeside`, which spares the road the check that a fault leaves all balances unchanged.
std::vector<Road> accountRoads() {
  return {
      {.message = "Auth", .send = relogin},
      {.message = "Switch", .send = relogin},
      {.message = "FetchData", .send = relogin},
      // A lost socket is attached again at most twice between logins, so each try begins with one.
      {.message = "Reconnect",
       .send =
           [](ServerFaults& sweep) {
             sweep.actor().wait(kSceneFadeTime);
             app->relogin();
             sweep.actor().wait(1);
             // Stricter than `relogin`: the login must have succeeded and the home screen must
             // show, since a socket dropped any earlier would disturb the login and not lead to a
             // plain Reconnect.
             sweep.actor().waitFor([&sweep] {
               return gMgr->getLoginManager().getIsLogin() && sweep.actor().scene() == "HomeScene";
             });
             // The home screen takes the socket over once it has come in.
             sweep.actor().wait(3);
             // The request is not made directly. The server's side cuts the connection, and the
             // client sends Reconnect when it attaches itself again.
             sweep.faults().dropSockets();
           }},
      {.message = "ChangeName", .send = [](ServerFaults&) { user().requestChangeName("神枪手"); }},
      {.message = "AuthId",
       .open =
           [](ServerFaults& sweep) {
             sweep.actor().pressInMenu("btnSmrz");
             // The same button name serves twice: this press comes before the fields can be
             // filled, the one in `send` hands the filled form in.
             sweep.actor().press("btnRight");
             fill(sweep, "nodeName", "张三");
             fill(sweep, "nodeUid", "11010519491231002X");
           },
       .send = [](ServerFaults& sweep) { sweep.actor().press("btnRight"); }},
      {.message = "UpdateDiamond",
       .open =
           [](ServerFaults& sweep) {
             // The market is opened ahead of the fault, so only the purchase meets it.
             // `Pays::Purchase` counts the diamonds spent, and `repeats` allows the second try to
             // spend again, even after a spoilt reply.
             sweep.actor().press("imgAddDiamond");
             sweep.actor().until("MarketAlertLayer");
           },
       .send = [](ServerFaults& sweep) { sweep.actor().press("btnDiamond_2"); },
       .pays = Pays::Purchase,
       .repeats = true},
      {.message = "FetchDiamondData", .send = [](ServerFaults&) { user().requestGetDiamond(); }},
      {.message = "SyncClientExtData", .send = [](ServerFaults&) { user().cloudCopy().requestUpload(); }},
      {.message = "FetchClientExtData", .send = [](ServerFaults&) { user().cloudCopy().requestDownload(); }},
      {.message = "OpenAd",
       .open = [](ServerFaults& sweep) { alertRoot().red().showNewPetHongzuanAlert(10 + sweep.attempt); },
       .send = [](ServerFaults& sweep) { watchFor(sweep, "btnOpen"); },
       .repeats = true,
       .paysBeside = true},
  };
}

// Roads for the popups that hand out amounts. A fetch road usually has no `open`, because opening
// the popup is what sends the fetch; the claim road beside it opens the same popup first and then
// presses its button. RcNewPlayerAmount clears `newAmountFlag` in the server's record before the
// game starts, as the sweep begins with a veteran's record and not a new player's. Claims marked
// `repeats` may be paid again on the second try.
std::vector<Road> redPacketRoads() {
  // Serves as `send` for the fetch and as `open` for the claim. `sweep` sets the fault only after
  // `open`, so in the claim road the fetch has had its true reply by then.
  const auto openBox = [](ServerFaults& sweep) { show(sweep, alertRoot().red().showHongzuanBoxAlert()); };
  // Opens the popup for one particular gun, so it throws when no red box is left on the board. It
  // waits the same second as `show`, during which the popup's own request goes out.
  const auto openBoxOnTheBoard = [](ServerFaults& sweep) {
    alertRoot().red().showHongzuanDPBoxAlert(redBox());
    sweep.actor().wait(1);
  };
  return {
      {.message = "RcNewPlayerAmount",
       .open = [](ServerFaults& sweep) { show(sweep, alertRoot().red().showRegisterHongzuanAlert()); },
       .send = [](ServerFaults& sweep) { watchFor(sweep, "btnOpen"); },
       .pays = Pays::Amount,
       .record = [](server::Player& record) { record.newAmountFlag = 0; }},
      {.message = "RcLevelReward",
       .open = [](ServerFaults&) { alertRoot().red().showNewPetHongzuanAlert(10); },
       .send = [](ServerFaults& sweep) { watchFor(sweep, "btnOpen"); },
       .pays = Pays::Amount},
      {.message = "RcStageReward",
       .open = [](ServerFaults&) { alertRoot().red().showStageAmountAlert(5); },
       .send = [](ServerFaults& sweep) { watchFor(sweep, "btnOpen"); },
       .pays = Pays::Amount},
      {.message = "FetchAmountBoxData", .send = openBox},
      {.message = "RcAmountBoxReward",
       .open = openBox,
       .send = [](ServerFaults& sweep) { watchFor(sweep, "btnVideo"); },
       .pays = Pays::Amount,
       .repeats = true},
      {.message = "FetchCornucopiaData",
       .send = [](ServerFaults& sweep) { show(sweep, alertRoot().red().showMoreAwordBoxAlert()); }},
      {.message = "RcCornucopiaReward",
       .open = [](ServerFaults& sweep) { show(sweep, alertRoot().red().showMoreAwordBoxAlert()); },
       .send = [](ServerFaults& sweep) { watchFor(sweep, "btnVideo"); },
       .pays = Pays::Amount,
       .repeats = true},
      {.message = "FetchLuckDrawData",
       .send = [](ServerFaults& sweep) { show(sweep, alertRoot().wheel().showHongzuanDrawAlert()); }},
      {.message = "RcLuckDrawReward",
       .open = [](ServerFaults& sweep) { show(sweep, alertRoot().wheel().showHongzuanDrawAlert()); },
       .send =
           [](ServerFaults& sweep) {
             watchFor(sweep, "btnVideo");
             // Lets the wheel come to rest, so that the way home does not begin in the middle of a
             // spin. The prize may be diamonds or fen, which is why the road pays `Balances`, the
             // sum of both.
             sweep.actor().wait(kLongestSpin);
           },
       .pays = Pays::Balances,
       .repeats = true},
      {.message = "AddAirAmount",
       .open =
           [](ServerFaults& sweep) {
             // Server and device are set back together: the server owns nothing from boxes, and
             // the gun on the board counts as not yet reported. Opening the popup then has
             // something to report. This runs before both tries, so a box that was reported in the
             // first is made unreported again for the second.
             sweep.actor().server().game().editPlayer(
                 [](server::Player& record) { record.state<server::RedBoxState>().owned = 0; });
             redBox()->status = RedBoxStatus::kUnreported;
           },
       .send = openBoxOnTheBoard,
       .veteran = {.guns = {26, 20}, .redBoxes = 1}},
      {.message = "RcAirAmountReward",
       .open = openBoxOnTheBoard,
       .send = [](ServerFaults& sweep) { watchFor(sweep, "btnVedio"); },
       .pays = Pays::Amount,
       .veteran = {.guns = {26, 20}, .redBoxes = 1}},
      {.message = "RcAirBoxReward",
       .send = [](ServerFaults&) { gMgr->getAdManager().onlineReward().requestAirBoxReward(); },
       .pays = Pays::Balances,
       .repeats = true},
  };
}

// Roads for taking money out and for the two activities that lead up to it. For an ordinary
// withdrawal the sign of success is that the server's amount goes down, which `Pays::Withdrawal`
// measures. The activity withdrawals set no `pays`, so `sweep` neither asks that the second try is
// paid nor limits it to one request; it still checks that an unanswered claim leaves the balances
// alone. Several roads call the manager directly, but with the cashout popup open, so that the
// popup receives the reply.
std::vector<Road> cashoutRoads() {
  const auto openCashout = [](ServerFaults& sweep) {
    show(sweep, alertRoot().cashout().showHongzuanAlert());
  };
  const auto openActivity = [](ServerFaults& sweep) {
    show(sweep, alertRoot().cashout().showHongzuanWumkexAlert());
  };
  // Puts both activities in a state where money has been earned: 2000 fen in one, 1000 fen in the
  // other, with the lowest three bits of group 5 marked as claimed. Each assignment replaces the
  // whole state, so fields not named here fall back to their defaults.
  const auto activityDone = [](server::Player& record) {
    record.state<server::FreeTaskState>() = {.amount = 2000, .levels = {{6, 5}}};
    record.state<server::WdActivityState>() = {.amount = 1000, .claimed = {{5, 0b111}}};
  };
  // Captured by value in the roads below, as are the opening helpers: the returned roads outlive
  // this function, and a reference to a local would dangle.
  const AlipayData payee{.account = "13800000000", .name = "张三"};
  return {
      {.message = "FetchWithdrawData", .send = openCashout},
      {.message = "FetchWithdrawOrders",
       .open = openCashout,
       .send = [](ServerFaults& sweep) { sweep.actor().press("btnTXHis"); }},
      {.message = "GetVskWithdrawData",
       .open = openCashout,
       .send = [](ServerFaults& sweep) { sweep.actor().press("btnAlipay"); }},
      {.message = "WxWithdraw",
       .open = openCashout,
       .send = [](ServerFaults&) { red().cashout().requestWxCashout(99); },
       .pays = Pays::Withdrawal},
      {.message = "AliPayWithdraw",
       .open = openCashout,
       .send = [payee](ServerFaults&) { red().cashout().requestAliCashout(payee, 99); },
       .pays = Pays::Withdrawal},
      {.message = "VskWithdraw",
       .open =
           [openCashout](ServerFaults& sweep) {
             // Three steps lead to the commit button, and all of them come before the fault is
             // set, so the fetches on the way are answered truly and only the withdrawal is
             // struck.
             openCashout(sweep);
             sweep.actor().press("btnWechat");
             sweep.actor().until("btnCommit");
           },
       .send = [](ServerFaults& sweep) { sweep.actor().press("btnCommit"); },
       .pays = Pays::Withdrawal},
      {.message = "FetchTaskFreeData", .send = openActivity},
      {.message = "RcTaskFreeReward",
       .open = openActivity,
       .send = [](ServerFaults& sweep) { sweep.actor().press("task6/Button_Get"); },
       .pays = Pays::Activity,
       .record =
           [](server::Player& record) {
             // Level 4 with 1900 fen, one level below the 5 with 2000 fen in `activityDone`, so
             // that there is still a reward to claim for task 6.
             record.state<server::FreeTaskState>() = {.amount = 1900, .levels = {{6, 4}}};
           }},
      {.message = "WxActivityWithdraw",
       .open = openActivity,
       .send = [](ServerFaults&) { red().cashout().requestActivityWxCashout(); },
       .record = activityDone},
      {.message = "AliPayActivityWithdraw",
       .open = openActivity,
       .send = [payee](ServerFaults&) { red().cashout().requestActivityAliCashout(payee); },
       .record = activityDone},
      {.message = "FetchWdActivityData",
       .send = [](ServerFaults&) { red().wdActivity().requestFetchWumkInfo(); }},
      {.message = "RcWdActivityTaskReward",
       .send = [](ServerFaults&) { red().wdActivity().requestFetchWumkAward(WdGroup::kSignIns, 1); },
       .pays = Pays::WdActivity,
       .record = [](server::Player& record) { record.signTotal = 1; }},
      {.message = "VskTaskFreeWithdraw",
       .open = openActivity,
       .send = [](ServerFaults&) { red().cashout().requestVuskCashout200(VuskWay::kVuskAuthZFB); },
       .record = activityDone},
  };
}

// Roads for signing in, daily tasks and phone fragments. The opening helpers go through `show`, so
// a popup that fails to open stops the road at once instead of letting a later press miss its
// button. Claims for active value and for fragments name no `pays`, because `Balances` holds no
// field in which `sweep` could see them; for these it checks the requests, the errors and the way
// home.
std::vector<Road> dailyRoads() {
  const auto openSign = [](ServerFaults& sweep) { show(sweep, alertRoot().wheel().showSignAlertLayer()); };
  const auto openTasks = [](ServerFaults& sweep) { show(sweep, alertRoot().tasks().showTaskAlert()); };
  const auto openPhone = [](ServerFaults& sweep) {
    show(sweep, alertRoot().fragment().showFreeMobilePhoneAlert());
  };
  return {
      {.message = "RcSignReward",
       .open = openSign,
       .send =
           [](ServerFaults& sweep) {
             // The video comes first and the wheel turns after it, so the road has to sit through
             // both before `sweep` goes home.
             watchFor(sweep, "btnDraw");
             sweep.actor().wait(kLongestSpin);
           },
       .pays = Pays::Amount},
      {.message = "RcSignActivityReward",
       .open = openSign,
       .send = [](ServerFaults& sweep) { watchFor(sweep, "node_c1/btnGet"); },
       .pays = Pays::Amount,
       .record = [](server::Player& record) { record.signTotal = 2; }},
      {.message = "FetchDailyTaskData",
       .open = openTasks,
       .send = [](ServerFaults&) { tasks().requestFetchDailyTaskData(); }},
      {.message = "RcDailyTaskActiveValue",
       .open = openTasks,
       .send = [](ServerFaults&) { tasks().requestRecDailyTaskRw(TaskId::kMergeGun); }},
      {.message = "RcDailyTaskBox",
       .open =
           [openTasks](ServerFaults& sweep) {
             openTasks(sweep);
             // The second try runs in the same game, where these tasks have already been claimed,
             // so only the popup has to be opened again.
             if (sweep.attempt > 0) return;
             // The box needs active value, which these two claims earn. They are made in `open`,
             // ahead of the balance that `sweep` compares with, so whatever they bring is not
             // mistaken for the box's payment.
             for (const TaskId group : {TaskId::kOnlineRw, TaskId::kMergeGun}) {
               tasks().requestRecDailyTaskRw(group);
               // Waits for each reply before going on, so that the active value has arrived by the
               // time the box is claimed.
               sweep.settle("RcDailyTaskActiveValue");
             }
           },
       .send = [](ServerFaults&) { tasks().requestRcDailyTaskBox(1); },
       .pays = Pays::Diamonds},
      {.message = "RcOnlineTaskReward",
       .open = openTasks,
       .send = [](ServerFaults&) { tasks().requestRcOnlineTaskReward(2); },
       .pays = Pays::Amount},
      {.message = "FetchFragmentDrawData", .send = openPhone},
      {.message = "RcFragmentSign",
       .open = openPhone,
       .send = [](ServerFaults& sweep) { pressAndWait(sweep, "btnGet"); }},
      {.message = "RcFragmentDrawReward",
       .open = openPhone,
       .send = [](ServerFaults& sweep) { pressAndWait(sweep, "btnDraw"); },
       .repeats = true},
  };
}

// Roads for invitations, mail and feedback. Those that call a manager directly still open the
// popup first where there is one to meet the reply.
std::vector<Road> socialRoads() {
  const auto openShare = [](ServerFaults& sweep) { show(sweep, alertRoot().invite().showShareAlert()); };
  const auto openMail = [](ServerFaults& sweep) { show(sweep, alertRoot().mail().showMailAlert()); };
  return {
      // Each fetch asks again a minute after it last went out.
      {.message = "FetchInviteData",
       .send =
           [openShare](ServerFaults& sweep) {
             // One second more than the minute. Without the wait the second try would fall within
             // a minute of the first and send nothing, and `sweep` would report that as a fault of
             // the game. It stands in `send`, so it also covers a fetch that the game made by
             // itself before the first try.
             sweep.actor().wait(61);
             openShare(sweep);
           }},
      {.message = "FetchInviteTaskData",
       .send =
           [](ServerFaults& sweep) {
             // The same wait as above; here the manager is asked directly, without a popup.
             sweep.actor().wait(61);
             gMgr->getShareManager().getMatchTotalData(1);
           }},
      {.message = "AcceptInvite",
       .open = openShare,
       .send = [](ServerFaults&) { gMgr->getShareManager().requestSetParentCode("ABC123"); }},
      {.message = "RcInviteTaskReward",
       .open = openShare,
       .send = [](ServerFaults&) { gMgr->getShareManager().requestRecInviteAchieve(1, 1); }},
      {.message = "FetchInviteChildList",
       .open = openShare,
       .send = [](ServerFaults&) { gMgr->getShareManager().requestGetFriends(1); }},
      {.message = "FetchMails", .send = openMail},
      {.message = "ReadMail", .open = openMail, .send = [](ServerFaults&) { mail().requestReadMail(1); }},
      {.message = "RcMailAttachment",
       .open =
           [openMail](ServerFaults& sweep) {
             // The list and then the mail itself are opened before the fault is set, so that it
             // strikes only the claim. The path in `send` names the detail popup, which keeps the
             // press from landing on a `btnGet` elsewhere.
             openMail(sweep);
             sweep.actor().press("btnCell");
           },
       .send = [](ServerFaults& sweep) { sweep.actor().press("MailDetailAlertLayer/btnGet"); },
       .pays = Pays::Diamonds},
      {.message = "feedback",
       .open = [](ServerFaults& sweep) { show(sweep, alertRoot().account().showFeedbackAlert()); },
       .send = [](ServerFaults&) { mail().requestFeedback("打到第五关时卡住了"); }},
  };
}

}  // namespace sg
