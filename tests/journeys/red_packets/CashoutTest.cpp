/*
 * Plays the withdrawal screens: the cashout screen with its tiers, the wallet dialog, the order
 * history and the activity with tasks. Amounts are kept in hundredths of a yuan, so 350 is shown
 * as 3.50元. A test prepares the server's player record, opens a screen and presses its way
 * through, while queued faults make chosen messages fail, stay unanswered or lose the connection.
 * The results are read from the screen and from the server's orders. Tier 99 is the one-time tier,
 * which gives way to tier 1 once it has been used.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/models/login/LoginManager.h"
#include "app/utils/AppBase.h"
#include "app/utils/XKTime.h"
#include "app/views/alert/cashout/CashoutPopups.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Director.h"
#include "engine/scene/Engine.h"
#include "journeys/red_packets/RedPacketJourney.h"
#include "main/Runtime.h"
#include "server/game/features/CashoutState.h"
#include "server/params/Tables.h"

namespace sg {
namespace {

using namespace testing;

class CashingOut : public RedPacketJourney {
 protected:
  std::vector<server::Order> orders() { return game().player().state<server::CashoutState>().orders; }
  // Selection is read from positions: the marker has to sit at the very point of the tier's
  // button.
  bool isSelected(int tier) const {
    return screen::pointOf("imgSelected") == screen::pointOf(fmt::format("nodeCwd{}/btnRmb", tier));
  }

  /// Whether the game has told the player that the connection is missing, in any of its ways.
  bool isToldOffline() {
    return app->isAlertOpen(AlertId::kNetworkError) || player.sees("text:正在连接服务器...") ||
           player.reads("当前未连接网络");
  }

  void openCashout() {
    alertRoot().cashout().showHongzuanAlert();
    player.wait(0.5);
  }
  void openActivity() {
    alertRoot().cashout().showHongzuanWumkexAlert();
    player.wait(0.5);
  }
};

// A newcomer is offered tier 99 in the place of tier 1. After the payout the two change places and
// the marker moves to tier 2.
TEST_F(CashingOut, TheFirstWithdrawalShowsInTheHistory) {
  start({.amount = 350});
  openCashout();
  look("cashout");
  EXPECT_TRUE(isSelected(99) && !player.sees("nodeCwd1"));
  player.press("btnWxHelp");
  look("cashout-notice");
  player.back();
  player.press("btnTXHis");
  player.until("text:提现记录为空~");
  look("history-empty");
  player.back();

  player.press("btnWechat");
  player.until("text:微信账号：" + game().player().name);
  look("wallet");
  player.press("btnCommit");
  look("wallet-done");
  player.press("pnlRet/btnOK");

  // The tier pays 30, so 350 - 30 = 320 remains, and both the client's balance and the label on
  // screen must say so.
  EXPECT_EQ(balance(), "3.20元");
  EXPECT_EQ(player.textOf("labRmbTotal"), "3.20元");
  EXPECT_TRUE(isSelected(2) && player.sees("nodeCwd1") && !player.sees("nodeCwd99"));
  player.press("btnTXHis");
  player.until("text:审核中");
  EXPECT_EQ(player.textOf("labOrder"), orders().at(0).id);
  EXPECT_EQ(player.textOf("TXHisAlertLayer/labRmb"), "0.3元");
}

TEST_F(CashingOut, ATableWithoutTheOneTimeTierLeavesTheNewcomerToChooseATier) {
  player.start([](server::Server& host) {
    asVeteran({.guns = {30}, .amount = 1000})(host);
    Json rows = Json::array();
    // Copies the table without the row of tier 99, since the server takes a whole table and not
    // single changes.
    for (const Json& row : host.tables().rows("withdraw_opt")) {
      if (row["opt_id"] != 99) rows.push_back(row);
    }
    host.tables().replace(server::Tables::Set::GameConfigs, "withdraw_opt", rows);
  });
  player.wait(1);
  // Closing the open alerts may make room for another, so this looks again after a second until
  // none is left.
  while (alertRoot().isExistsAlert()) {
    alertRoot().popAllAlertLayer();
    player.wait(1);
  }
  openCashout();
  look("cashout-without-once");
  // With tier 99 gone from the table, tier 1 does not take its place for this player. Nothing is
  // selected, so no requirements are shown either.
  EXPECT_FALSE(player.sees("nodeCwd99") || player.sees("nodeCwd1"));
  EXPECT_FALSE(player.sees("labYaoqiu"));
  player.press("btnWechat");
  player.wait(0.5);
  // Without a chosen tier the press must have no effect: no wallet dialog and no complaint about
  // requirements.
  EXPECT_FALSE(player.sees("VuskCashoutAlertLayer") || player.reads("当前提现要求未达成"));

  player.press("nodeCwd2/btnRmb");
  EXPECT_TRUE(isSelected(2) && player.sees("labYaoqiu"));
}

// The box behind the requirements has no text to look for, so its presence is judged by the colour
// of a pixel inside it, compared with one on the bare panel.
TEST_F(CashingOut, ATierThatAsksForNothingLeavesNoEmptyBox) {
  start({.amount = 50});
  openCashout();
  player.wait(0.6);
  ASSERT_TRUE(player.sees("labYaoqiu")) << player.textOf("labCondition");
  // Within the requirements' box, away from its lines; and the bare panel beside the box, where the panel's
  // shade is the same.
  const Rect heading = screen::find("labYaoqiu")->getWorldBoundingBox();
  const Vec2 inBox{heading.x + 480, heading.maxY() - 150};
  const Vec2 onPanel{heading.x - 42, inBox.y};
  // Positions are in the scene's units but the captured picture is in pixels, so the viewport has
  // to convert them first.
  const auto colourAt = [this](Vec2 point) {
    const Vec2 pixel = gDirector->getViewport().toPixel(point);
    return player.runtime().engine().capture().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  };
  const Color box = colourAt(inBox);
  // Proves that the two points can be told apart. Without this, the equality expected below could
  // hold even with the box still there.
  EXPECT_NE(box, colourAt(onPanel));

  // More than the balance: the tier asks for nothing, and its box goes with the heading.
  player.press("nodeCwd2/btnRmb");
  player.wait(0.3);
  look("cashout-above-balance");
  EXPECT_FALSE(player.sees("labYaoqiu"));
  EXPECT_EQ(colourAt(inBox), colourAt(onPanel));

  // Going back to a tier with requirements must bring the same box back, so hiding it is not
  // final.
  player.press("nodeCwd99/btnRmb");
  player.wait(0.3);
  EXPECT_EQ(colourAt(inBox), box);
}

// One player meets four different refusals, according to the tier. The record says that tier 99
// was used once and tier 1 three times, which uses tier 1 up, and tier 5 asks for more than the
// balance of 1000.
TEST_F(CashingOut, EachRefusalSaysWhy) {
  start({.guns = {30}, .amount = 1000}, [](server::Player& record) {
    record.signTotal = record.adTotal = 200;
    record.state<server::CashoutState>().totals = {{99, 1}, {1, 3}};
  });
  openCashout();
  EXPECT_TRUE(isSelected(4)) << "this device had not heard that the one-time tier is gone";

  const std::pair<int, const char*> refusals[] = {{1, "当前档次提现次数已经用完"},
                                                  {5, "金额不足，该档位不能提现"},
                                                  {4, "当前提现要求未达成"},
                                                  {3, "需先完成实名认证后，才能提现"}};
  // The tier is chosen first and the payment button pressed after it, as the check concerns the
  // selected tier. None of the refusals may open the wallet dialog.
  for (const auto& [tier, toast] : refusals) {
    player.press(fmt::format("nodeCwd{}/btnRmb", tier));
    look(fmt::format("cashout-tier{}", tier));
    player.press("btnAlipay");
    EXPECT_TRUE(player.reads(toast)) << toast;
  }
  EXPECT_FALSE(player.sees("btnCommit"));
}

// Takes the request for wallet data through three outcomes in turn: an error, no answer at all,
// and a new connection after which the Alipay wallet opens.
TEST_F(CashingOut, TheWalletDataAreAskedForAgainAndWaitedFor) {
  start({.amount = 30});
  openCashout();
  game().faults().add({.message = "GetVskWithdrawData", .code = 14, .times = 1});
  player.press("btnAlipay");
  EXPECT_TRUE(player.reads("获取提现信息失败"));

  game().faults().add({.message = "GetVskWithdrawData", .effect = Effect::StaySilent, .times = 1});
  player.press("btnAlipay");
  player.until("text:正在验证数据...");
  // Long enough for the waiting notice to give up by itself when no reply comes, so the player is
  // not stuck behind it.
  player.wait(8.5);
  EXPECT_FALSE(player.sees("text:正在验证数据..."));
  player.press("btnAlipay");
  EXPECT_TRUE(player.reads("暂不支持此提现方式"))
      << "while the data are on their way, the binding held so far decides";
  player.wait(1);
  EXPECT_FALSE(player.sees("text:正在验证数据..."));

  game().faults().dropSockets();
  player.wait(2);
  player.press("btnAlipay");
  player.until("text:支付宝账号：");
}

// Two screens that use the wallet data are open at once, the cashout screen above the activity.
// Only the upper one asked, so only it may report the failure.
TEST_F(CashingOut, OnlyTheScreenThatAskedForTheWalletDataAnswersTheirReply) {
  start({.amount = 30});
  openActivity();
  openCashout();
  game().faults().add({.message = "GetVskWithdrawData", .code = 14, .times = 1});
  player.press("btnAlipay");
  player.wait(0.5);
  const std::vector<std::string> texts = player.texts();
  // Counts the notices rather than looking for one, since a second copy from the activity would
  // otherwise go unnoticed.
  EXPECT_EQ(std::ranges::count(texts, std::string("获取提现信息失败")), 1)
      << "the activity below asked nothing";

  EXPECT_FALSE(player.sees("text:正在验证数据..."));
}

// Follows one wallet dialog through binding, a refusal, an unanswered withdrawal and a lost
// connection. No order may exist at the end.
TEST_F(CashingOut, TheWalletDialogBindsFirstAndOutlivesEveryFailure) {
  start({.amount = 30});
  openCashout();
  // This reply lists a single pay method and no binding, so Alipay is unsupported while WeChat
  // opens as unbound.
  game().faults().add({.message = "GetVskWithdrawData", .data = R"({"pay_method": [20000]})", .times = 1});
  player.press("btnAlipay");
  EXPECT_TRUE(player.reads("暂不支持此提现方式"));
  player.press("btnWechat");
  player.until("text:未绑定微信");
  // Queued before the commit because binding asks for the wallet data again right away. That
  // refresh fails, yet the account must already be shown as bound.
  game().faults().add({.message = "GetVskWithdrawData", .code = 14, .times = 1});
  player.press("btnCommit");
  player.until("text:微信账号：");
  player.wait(1.5);
  EXPECT_TRUE(player.reads("获取提现信息失败"))
      << "the screen below hears the refresh that follows a binding";

  // A refusal is an answer, so the button is given back at once and the dialog stays open for
  // another try.
  game().faults().add({.message = "VskWithdraw", .code = 211, .times = 1});
  player.press("btnCommit");
  EXPECT_TRUE(player.reads("提现失败(code=211)") && isEnabled("btnCommit"));

  // A withdrawal that is never answered keeps the button off until the dialog is opened again.
  game().faults().add({.message = "VskWithdraw", .effect = Effect::DropSocket, .times = 1});
  player.press("btnCommit");
  player.wait(2);
  EXPECT_FALSE(isEnabled("btnCommit"));
  player.press("pnlMain/btnClose");
  player.untilGone("VuskCashoutAlertLayer");
  player.press("btnWechat");
  player.until("text:微信账号：");
  EXPECT_TRUE(isEnabled("btnCommit"));

  // Offline, the commit must hold the button without any connection message in the first moments.
  gMgr->getLoginManager().closeConnect();
  player.press("btnCommit");
  player.wait(0.2);
  EXPECT_FALSE(isToldOffline());
  EXPECT_FALSE(isEnabled("btnCommit"));
  EXPECT_THAT(orders(), IsEmpty());
}

// The flag is 2 and not 1, and WeChat still counts as bound. The reply has no flag for Alipay,
// which therefore opens as unbound; with two pay methods listed it is at least offered.
TEST_F(CashingOut, AnyFlagAboveNoughtCountsASideAsBound) {
  start({.amount = 30});
  openCashout();
  game().faults().add({.message = "GetVskWithdrawData",
                       .data = R"({"is_bind_wx": 2, "wx_nickname": "阿明", "pay_method": [20000, 20001]})",
                       .times = 1});
  player.press("btnWechat");
  player.until("text:微信账号：阿明");
  player.press("pnlMain/btnClose");
  player.untilGone("VuskCashoutAlertLayer");
  player.press("btnAlipay");
  player.until("text:未绑定支付宝");
}

// The error carries no data about the tier, so what the client knows of it is unchanged and the
// next press opens the wallet again.
TEST_F(CashingOut, ARefusalThatNamesNoTierLeavesTheTierOpenToAnotherTry) {
  start({.amount = 30});
  openCashout();
  player.press("btnWechat");
  player.until("text:微信账号：");
  game().faults().add({.message = "VskWithdraw", .code = 715, .times = 1});
  player.press("btnCommit");
  EXPECT_TRUE(player.reads("提现失败(code=715)"));
  player.press("pnlMain/btnClose");
  player.untilGone("VuskCashoutAlertLayer");

  player.press("btnWechat");
  player.until("text:微信账号：");
  EXPECT_FALSE(player.reads("当前提现要求未达成"));
}

// The same error code as in the test before, but the reply now carries tier 99's data. The client
// takes them over and turns the next press down before the wallet opens.
TEST_F(CashingOut, ARefusalThatNamesTheTierHoldsItsNextPressBack) {
  start({.amount = 30});
  openCashout();
  player.press("btnWechat");
  player.until("text:微信账号：");
  game().faults().add({.message = "VskWithdraw",
                       .code = 715,
                       .data = R"({"opt": {"opt_id": 99, "wd_total": 0}})",
                       .times = 1});
  player.press("btnCommit");
  EXPECT_TRUE(player.reads("提现失败(code=715)"));
  player.press("pnlMain/btnClose");
  player.untilGone("VuskCashoutAlertLayer");

  player.press("btnWechat");
  EXPECT_TRUE(player.reads("当前提现要求未达成"));
  player.wait(0.5);
  EXPECT_FALSE(player.sees("VuskCashoutAlertLayer"));
  EXPECT_THAT(orders(), IsEmpty());
}

// The history opens with a text that says it is being fetched, and the cashout screen stays
// beneath it.
TEST_F(CashingOut, TheHistoryWaitsOfflineWithoutTakingTheScreensAway) {
  start();
  openCashout();
  gMgr->getLoginManager().closeConnect();
  player.press("btnTXHis");
  player.wait(0.2);
  EXPECT_FALSE(isToldOffline());
  EXPECT_EQ(player.textOf("labEmpty"), "提现记录获取中，请稍候……");
  EXPECT_TRUE(player.sees("labRmbTotal"));
}

TEST_F(CashingOut, TheHistoryListsEveryKindOfOrderNewestFirst) {
  start({}, [](server::Player& record) {
    // Stored out of order on purpose, at 300, 100 and 200 seconds before the start, so the list
    // has to sort them by itself.
    record.state<server::CashoutState>().orders = {
        {.id = "12345678901234567890",
         .amount = 30,
         .time = kStartTime - 300,
         .status = 1,
         .statusCode = 200},
        {.type = server::Order::Type::kWeChatCode,
         .code = "HB1234",
         .amount = 1000,
         .time = kStartTime - 100},
        {.id = "123456789012345678901",
         .amount = 5000,
         .time = kStartTime - 200,
         .status = 3,
         .statusCode = 500},
    };
  });
  openCashout();
  player.press("btnTXHis");
  look("history");
  // The texts of all rows run together without separators. The id of 21 characters is cut to 20
  // with dots after it, while the one of exactly 20 stays whole. The start time is 10:00:00, so
  // 100 seconds earlier reads 09:58:20. The refused order shows its status code and the paid one
  // does not.
  EXPECT_EQ(player.textOf("pnlScrollView"),
            "10元红包码 : HB12342026-03-02 09:58:20复制"
            "50元订单号 : 12345678901234567890...2026-03-02 09:56:40(500)拒绝提现"
            "0.3元订单号 : 123456789012345678902026-03-02 09:55:00提现成功");
  player.press("btnCopy");
  EXPECT_TRUE(player.reads("拷贝失败")) << "the desktop has no pasteboard";
}

// 1900 of the 2000 are collected and the last task brings the missing 100. The gun is at level 26,
// but the task's progress stops at its goal, 25/25.
TEST_F(CashingOut, TheActivitysLastTaskFillsItsAmountForAWithdrawal) {
  start({.guns = {26}}, [](server::Player& record) {
    record.state<server::FreeTaskState>() = {.amount = 1900, .levels = {{6, 4}}};
  });
  openActivity();
  look("activity");
  EXPECT_EQ(player.textOf("Text_value"), "19/20");
  EXPECT_EQ(player.textOf("task6/Text_1"), "枪械达到25级(25/25)");
  EXPECT_FALSE(isEnabled("task5/Button_Get"));
  player.press("Button_2");
  EXPECT_TRUE(player.reads("红包金额不足"));

  // The faults are met in turn: the first press loses the connection, the second is refused and
  // the third is paid. The task must remain claimable after both failures.
  game().faults().add({.message = "RcTaskFreeReward", .effect = Effect::DropSocket, .times = 1});
  game().faults().add({.message = "RcTaskFreeReward", .code = 602, .times = 1});
  player.press("task6/Button_Get");
  player.wait(2);
  player.press("task6/Button_Get");
  EXPECT_TRUE(player.reads("领取失败"));

  player.press("task6/Button_Get");
  EXPECT_EQ(player.textOf("GotAmountAlertLayer/labRmb"), "1.00元");
  player.press("GotAmountAlertLayer/btnOK");
  EXPECT_EQ(player.textOf("Text_value"), "20/20");

  player.press("Button_2");
  player.press("btnCommit");
  player.press("pnlRet/btnOK");
  // The withdrawal takes the activity's full amount, 1900 + 100 = 2000. Afterwards only the way to
  // the history is left on the screen.
  EXPECT_EQ(orders().at(0).amount, 2000);
  EXPECT_TRUE(player.sees("btnTXHis") && !player.sees("Button_1") && !player.sees("Button_Get"));
}

TEST_F(CashingOut, TheActivityClosesWhenItRunsOut) {
  start();
  // The activity's end is set three seconds ahead of the client's clock, so it runs out while the
  // screen is open. Doubled braces are fmt's way to write a single one in the JSON.
  game().faults().add({.message = "FetchTaskFreeData",
                       .data = fmt::format(R"({{"end_tp": {}, "amount": 2000, "wd_tl": 1, "free_task_list":
                           [{{"group": 2, "lv": 5}}, {{"group": 5, "lv": 5}}, {{"group": 6, "lv": 5}}]}})",
                                           XKTime::GetCurrentTime() + 3)});
  openActivity();
  look("activity-done");
  // Every task is done: the list is empty, with nothing in its place.
  EXPECT_FALSE(player.sees("Button_Get"));
  EXPECT_FALSE(player.reads("任务已全部完成"));
  player.untilGone("HongzuanWumkexAlert", 4);
}

}  // namespace
}  // namespace sg
