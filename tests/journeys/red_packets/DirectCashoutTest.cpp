/*
 * Plays the two forms that withdraw a fixed amount directly: a WeChat code to copy and an Alipay
 * transfer to a typed account. The same dialogs serve the one-time tier and the activity, and the
 * parameters decide which message goes to the server and which amount is drawn on. The fixture
 * starts each test with a balance of 3.50元 and an activity amount of 10.00元. Tests open a form,
 * fill it in or press its button, and then check the texts, the requests counted by the server and
 * the stored cashout state.
 */
#include <string>

#include <nlohmann/json.hpp>

#include "app/models/red/CashoutData.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/views/alert/cashout/CashoutPopups.h"
#include "app/views/alert/cashout/DirectCashout.h"
#include "engine/widgets/EditBox.h"
#include "journeys/red_packets/RedPacketJourney.h"
#include "server/game/GameFaults.h"
#include "server/game/features/CashoutState.h"

namespace sg {
namespace {

/// Both forms of the one-time tier of 0.3 yuan, and the day-numbered activity's amount of 10 yuan.
constexpr DirectCashout kOnce{.optId = kOnceOptId, .amount = 30};
constexpr DirectCashout kActivity{.optId = kWdActivityOptId, .amount = 1000};

class DirectCashingOut : public RedPacketJourney {
 protected:
  void SetUp() override {
    // Enough for the first row of tier 1 too.
    start({.guns = {10}, .amount = 350}, [](server::Player& record) {
      record.signTotal = 1;
      record.adTotal = 10;
      // Kept apart from the balance: withdrawing the activity's 10.00元 must leave the 3.50元 as
      // they are.
      record.state<server::WdActivityState>().amount = 1000;
    });
  }

  // The server hands out a copy of the record, so this is a copy too; changes go through editPlayer.
  server::CashoutState cashout() { return game().player().state<server::CashoutState>(); }
  server::GameFaults& faults() { return game().faults(); }
  static EditBox& box(std::string_view name) { return dynamic_cast<EditBox&>(*screen::find(name)); }

  void openWx(const DirectCashout& params) {
    ASSERT_NE(alertRoot().cashout().showWxCashoutAlert(params), nullptr);
    player.until("WXCashoutAlertLayer");
  }
  void openAli(const DirectCashout& params) {
    ASSERT_NE(alertRoot().cashout().showAliCashoutAlert(params), nullptr);
    player.until("AliCashoutAlertLayer");
  }
  // Empties the field first, as typed text would otherwise join what is left from an earlier
  // round, and presses it so that it takes the typing.
  void fill(std::string_view field, const std::string& text) {
    box(field).setText("");
    player.press(field);
    player.type(text);
  }
  void commit(const std::string& account, const std::string& name) {
    fill("editAccount", account);
    fill("editName", name);
    player.press("btnCommit");
  }
};

TEST_F(DirectCashingOut, TheWeChatCodeIsOfferedAgainAfterARefusal) {
  openWx(kOnce);
  look("wx-cashout");
  EXPECT_EQ(player.textOf("labRmb"), "0.30元");
  EXPECT_EQ(player.textOf("labCode"), "尚未获取");
  EXPECT_FALSE(player.sees("btnCopy"));

  // The desktop has no pasteboard to copy the account's name to.
  player.press("btnGZH");
  EXPECT_TRUE(player.reads("拷贝失败"));
  EXPECT_TRUE(player.reads("十六枪福利社")) << "the dialog names the account that it copies";

  // The refusal changes the code's label to a failure but leaves the balance alone and the button
  // ready. The second press is answered normally, as the fault counts for one request.
  faults().add({.message = "WxWithdraw", .code = 211, .times = 1});
  player.press("btnGet");
  player.wait(1);
  EXPECT_TRUE(player.reads("微信提现失败(code=211)"));
  EXPECT_EQ(player.textOf("labCode"), "获取失败");
  EXPECT_TRUE(isEnabled("btnGet"));
  EXPECT_EQ(balance(), "3.50元");

  player.press("btnGet");
  player.until("btnCopy");
  const std::string code = cashout().orders.at(0).code;
  EXPECT_EQ(player.textOf("labCode"), code);
  EXPECT_FALSE(player.sees("btnGet"));
  // The tier's 30 has been taken from 350, which leaves 320. The refused try before it cost
  // nothing.
  EXPECT_EQ(balance(), "3.20元");
  look("wx-cashout-code");

  player.press("btnCopy");
  EXPECT_TRUE(player.reads("拷贝失败"));
  player.press("WXCashoutAlertLayer/btnClose");
  player.untilGone("WXCashoutAlertLayer");
}

// Nothing was sent, so the label keeps its first text. The failure text is kept for an answer from
// the server.
TEST_F(DirectCashingOut, AGetThatCannotBeSentChangesNothing) {
  openWx(kOnce);
  goOffline();
  player.press("btnGet");
  EXPECT_EQ(player.textOf("labCode"), "尚未获取");
  EXPECT_TRUE(isEnabled("btnGet"));
}

TEST_F(DirectCashingOut, TheAlipayFormSaysWhatIsWrongAndSendsNothingUntilItIsRight) {
  openAli(kOnce);
  look("ali-cashout");
  EXPECT_EQ(player.textOf("labRmb"), "红包金额 : 0.30元");
  EXPECT_EQ(player.textOf("labNotice"), "提现成功后，将绑定该支付宝为您的唯一提现账户");

  // Blank fields count as empty, and a name may hold only Chinese characters: a Latin letter or a
  // space in the middle is turned down.
  const std::string refusals[][3] = {{"   ", "张三", "支付宝账号不能为空"},
                                     {"a@b.cn", " ", "姓名不能为空"},
                                     {"a@b.cn", "张a三", "姓名必须是汉字"},
                                     {"a@b.cn", "张三 丰", "姓名必须是汉字"}};
  for (const auto& [account, name, notice] : refusals) {
    commit(account, name);
    EXPECT_EQ(player.textOf("labNotice"), notice) << account << "/" << name;
    // A single typed character must clear the notice, so the player does not read an old complaint
    // while correcting the form.
    player.press("editName");
    player.type("x");
    EXPECT_EQ(player.textOf("labNotice"), "") << "typing clears the notice";
  }
  commit(" ", " ");
  look("ali-cashout-refused");
  // Covers all the refused commits above, which the form has to stop before anything is sent.
  EXPECT_EQ(faults().countRequests("AliPayWithdraw"), 0);

  // The account is cut from 40 to 30 characters and the name from twelve to ten. Ten Chinese
  // characters take 30 bytes in UTF-8, so the name's limit goes by characters and not by bytes.
  fill("editAccount", std::string(40, '1'));
  EXPECT_EQ(box("editAccount").getText(), std::string(30, '1'));
  fill("editName", "一二三四五六七八九十百千");
  EXPECT_EQ(box("editName").getText(), "一二三四五六七八九十");
  for (const char* field : {"editAccount", "editName"}) {
    EXPECT_EQ(box(field).getFontName(), "Arial");
    // Each box covers its field's background whole.
    EXPECT_EQ(box(field).getContentSize(), box(field).getParent()->getContentSize()) << field;
  }
}

// Follows an account from its first transfer to the next form. The spaces around both inputs are
// typed on purpose, and the server must store them trimmed.
TEST_F(DirectCashingOut, AnAcceptedAlipayTransferBindsTheAccountForTheNextForm) {
  openAli(kOnce);
  faults().add({.message = "AliPayWithdraw", .code = 205, .times = 1});
  commit(" 13800000000 ", " 张三 ");
  player.wait(1);
  EXPECT_TRUE(player.reads("支付宝提现失败(code=205)"));
  EXPECT_TRUE(player.sees("AliCashoutAlertLayer") && isEnabled("btnCommit"));

  // Pressed without filling in the form again: a refusal must leave the fields as they were.
  player.press("btnCommit");
  player.until("AliCashoutRetAlertLayer");
  look("ali-cashout-ret");
  EXPECT_FALSE(player.sees("AliCashoutAlertLayer"));
  EXPECT_EQ(cashout().alipayAccount, "13800000000");
  EXPECT_EQ(cashout().alipayName, "张三");
  EXPECT_EQ(balance(), "3.20元");
  player.press("btnOK");
  player.untilGone("AliCashoutRetAlertLayer");

  // Another tier, yet the account is filled in already, as the binding belongs to the player and
  // not to the tier.
  openAli({.optId = 1, .amount = 30});
  look("ali-cashout-bound");
  EXPECT_EQ(player.textOf("labNotice"), "您的提现支付宝账户已经绑定，无需输入");
  EXPECT_EQ(box("editAccount").getText(), "13800000000");
  EXPECT_EQ(box("editName").getText(), "张三");
  player.press("editAccount");
  EXPECT_FALSE(box("editAccount").isEditing()) << "a bound account is locked";

  // Removes the account on the server while the form is open. If it is there again after the
  // commit, it can only have come from the form's request.
  game().editPlayer(
      [](server::Player& record) { record.state<server::CashoutState>().alipayAccount.clear(); });
  player.press("btnCommit");
  player.until("AliCashoutRetAlertLayer");
  EXPECT_EQ(cashout().alipayAccount, "13800000000") << "the stored account was sent";
  // Two transfers of 30 from 350 leave 290.
  EXPECT_EQ(balance(), "2.90元");
  player.press("AliCashoutRetAlertLayer/btnClose");
  player.untilGone("AliCashoutRetAlertLayer");
}

// The first request is swallowed, so the transfer stays out. Neither a second tap nor a newly
// opened form may send another, which shows that the guard outlives the dialog. The loop repeats
// this for the activity's own message.
TEST_F(DirectCashingOut, AnAlipayTransferGoesOnceWhileItIsOut) {
  for (const auto& [form, message] :
       {std::pair{kOnce, "AliPayWithdraw"}, {kActivity, "AliPayActivityWithdraw"}}) {
    SCOPED_TRACE(message);
    // Silences one request only, so a second one would be answered and could change the balance,
    // and the count would show it too.
    faults().add({.message = message, .effect = server::GameFault::Effect::StaySilent, .times = 1});
    openAli(form);
    commit("13800000000", "张三");
    player.wait(1);
    // The button looks usable while the transfer is out, so the tap below really tests the guard
    // behind it.
    EXPECT_TRUE(isEnabled("btnCommit"));
    look("ali-cashout-sending");
    player.tap("btnCommit");
    player.wait(1);
    EXPECT_EQ(faults().countRequests(message), 1);
    player.press("AliCashoutAlertLayer/btnClose");
    player.untilGone("AliCashoutAlertLayer");

    openAli(form);
    commit("13800000000", "张三");
    player.wait(1);
    EXPECT_EQ(faults().countRequests(message), 1);
    player.press("AliCashoutAlertLayer/btnClose");
    player.untilGone("AliCashoutAlertLayer");
  }
  EXPECT_EQ(balance(), "3.50元");
}

TEST_F(DirectCashingOut, TheActivitysAmountGoesByItsOwnMessagesAndIsAnsweredByTheSameDialogs) {
  openWx(kActivity);
  EXPECT_EQ(player.textOf("labRmb"), "10.00元");
  player.press("btnGet");
  player.until("btnCopy");
  // The form is the same, but the activity's parameters must choose its own message. The zero
  // count for the ordinary one rules out that both were sent.
  EXPECT_EQ(faults().countRequests("WxActivityWithdraw"), 1);
  EXPECT_EQ(faults().countRequests("WxWithdraw"), 0);
  EXPECT_EQ(player.textOf("labCode"), cashout().orders.at(0).code);
  player.back();
  player.untilGone("WXCashoutAlertLayer");

  // The activity pays once; the second asks the server anyway and hears its refusal.
  openAli(kActivity);
  commit("a@b.cn", "张三");
  player.wait(1);
  EXPECT_EQ(faults().countRequests("AliPayActivityWithdraw"), 1);
  EXPECT_TRUE(player.reads("支付宝提现失败(code=202)"));
  EXPECT_TRUE(player.sees("AliCashoutAlertLayer"));
  EXPECT_EQ(balance(), "3.50元") << "the activity's amount is apart from the balance";
}

// The page is opened directly, without a form beneath it, and has to name the same account as the
// WeChat form.
TEST_F(DirectCashingOut, TheHelpPageOnlyCloses) {
  ASSERT_NE(alertRoot().cashout().showWxCashoutHelpAlert(), nullptr);
  player.until("WXCashoutHelpAlertLayer");
  look("wx-cashout-help");
  EXPECT_TRUE(player.reads("十六枪福利社"));
  player.press("WXCashoutHelpAlertLayer/btnClose");
  player.untilGone("WXCashoutHelpAlertLayer");
}

}  // namespace
}  // namespace sg
