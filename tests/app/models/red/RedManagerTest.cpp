/*
 * Checks the money side of the game, from configuration tables to withdrawals, by sending requests
 * from the client managers to the in-process test server. A typical test edits the server's player
 * or plants a canned answer, sends a request, lets game time pass for the reply, then reads the
 * manager's state, the broadcast reply and the text on screen. The managers come from the shared
 * registry, so a change made through one of them is visible to the others. The last test needs no
 * game, as it calls the withdrawal check directly.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/red/CashoutRequirements.h"
#include "app/models/red/RedManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/XKTime.h"
#include "server/Server.h"
#include "server/game/GameServer.h"
#include "server/game/features/CashoutState.h"
#include "support/BlankStage.h"

namespace sg {
namespace {

using namespace testing;

// The accessors look the managers up on every call instead of storing them, so nothing is read
// before the base fixture has the game running.
class RedModel : public BlankStage {
 protected:
  static RedManager& red() { return gMgr->getRedManager(); }
  static UserManager& user() { return gMgr->getUserManager(); }
  server::GameServer& game() { return player.server().game(); }
  // The request is made while the argument is evaluated, so it is already under way when the wait
  // starts. The half second lets the reply arrive; without it the checks that follow would read
  // the old state.
  void expectSent(bool isSent) {
    EXPECT_TRUE(isSent);
    player.wait(0.5);
  }
};

TEST_F(RedModel, TheTablesHoldWhatTheScreensRelyOn) {
  std::map<int, int> lastNumbers;
  for (const JsonView row : gMgr->getConfigs("withdraw_opt").items()) {
    // A new key starts at 0, so the first row of an option must carry wd_total 1, the next 2, and
    // so on. A gap, a repeat or a swapped row fails here.
    EXPECT_EQ(row["wd_total"].get(0), ++lastNumbers[row["opt_id"].get(0)]);
    EXPECT_GT(row["amount"].get(0), 0);
  }
  // The map is ordered by option id, which lets ElementsAre list the ids. Options 1 and 2 need
  // several rows, 3 to 6 at least one, and 97 to 99 exactly one.
  EXPECT_THAT(lastNumbers, ElementsAre(Pair(1, Gt(1)), Pair(2, Gt(1)), Pair(3, _), Pair(4, _), Pair(5, _),
                                       Pair(6, _), Pair(97, 1), Pair(98, 1), Pair(99, 1)));

  const CashoutOption& once = *red().cashout().findOption(kOnceOptId);
  // A player at level 3 holding just the configured minimum, with no videos and no invitees, must
  // already pass this option.
  const UserData newcomer{.level = 3, .amount = gMgr->getSettingParam("new_player", "min_amount", 0)};
  EXPECT_TRUE(checkCashout(once, newcomer, 0, {}).isAllowed);
  EXPECT_LE(once.amount, 100);

  for (const char* table : {"amount_box", "luck_draw"}) {
    int weights = 0;
    for (const JsonView row : gMgr->getConfigs(table).items()) weights += row["weight"].get(0);
    // With a sum of 100, a row's weight can be read directly as its percentage.
    EXPECT_EQ(weights, 100) << table;
  }
  std::vector<int> sectors;
  for (const RdDrawRow& row : red().wheel().getRdDrawConfig()) {
    sectors.push_back(row.index);
    EXPECT_THAT(row.rewardList, ElementsAre(Field(&RewardItem::id, ItemId::kAmount)));
  }
  // The indexes run from 1 without a gap and in row order, so a sector's row sits at index - 1.
  // The test of the wheel's payment depends on this.
  EXPECT_THAT(sectors, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_EQ(red().box().getRdBoxData()->maxAmount, 500);

  for (const JsonView stage : gMgr->getConfigs("stage").items()) {
    // The two columns must agree in both directions: a stage has ad 1 exactly when its min_amount
    // is above zero.
    EXPECT_EQ(stage["ad"].get(0) == 1, stage["min_amount"].get(0) > 0);
  }
  EXPECT_THAT(gMgr->getConfigs("level_reward").items(), SizeIs(96));
}

TEST_F(RedModel, TheLoginOpensTheBoxTheWheelAndTheActivity) {
  const int64_t now = XKTime::GetCurrentTime();
  EXPECT_EQ(red().box().getRdBoxData()->state(now), RdStockState::kAvailable);
  EXPECT_EQ(red().wheel().getRdDrawData().state(now), RdStockState::kAvailable);
  EXPECT_GT(red().activity().getLeftTimeOfActivity(), 7 * kSecondsPerDay);
}

// Feeds the box the stock record in several forms and reads the state it settles on. No use is
// left in the first two cases, and one comes back once more than 7200 seconds have passed since
// rec_tp: 7201 gives kAvailable, exactly 7200 still gives kNoneLeft. An end_tp of -1 does not
// count as ended, an end_tp equal to now does, and an empty record reads as ended too.
TEST_F(RedModel, TheLoginGivesBackAUseThatHasRecovered) {
  using enum RdStockState;
  const int64_t now = XKTime::GetCurrentTime();
  const std::pair<Json, RdStockState> cases[] = {
      {{{"rem_number", 0}, {"rec_tp", now - 7201}, {"end_tp", -1}}, kAvailable},
      {{{"rem_number", 0}, {"rec_tp", now - 7200}, {"end_tp", -1}}, kNoneLeft},
      {{{"rem_number", 2}, {"rec_tp", now + 1}, {"end_tp", now + 1}}, kCooling},
      {{{"rem_number", 2}, {"end_tp", now}}, kEnded},
      {{}, kEnded},
  };
  for (const auto& [part, state] : cases) {
    red().box().setRdBoxData(part);
    EXPECT_EQ(red().box().getRdBoxData()->state(now), state) << part;
  }
}

TEST_F(RedModel, TheWheelPaysTheSectorThatItNames) {
  MsgListener listener;
  RdDrawPrize prize;
  // A failed reply carries no data, so the prize falls back to its default. That is how the second
  // spin below shows up as index 0 instead of keeping the first prize.
  listener.regMsg(kResponseRecRdDrawRw,
                  [&](const Reply<RdDrawPrize>& reply) { prize = reply.data.value_or(RdDrawPrize{}); });

  expectSent(red().wheel().requestRecRdDrawRw());
  EXPECT_EQ(prize.items, red().wheel().getRdDrawConfig().at(prize.index - 1).rewardList);
  // The whole balance equals the prize, so the player must start this test with nothing.
  EXPECT_EQ(user().getUserAmount(), prize.items.at(0).count);
  EXPECT_EQ(red().wheel().getRdDrawData().state(XKTime::GetCurrentTime()), RdStockState::kCooling);

  // The wheel is cooling down, yet the request still goes out and the server is the one to refuse
  // it. The refusal reaches the player as a toast with the code.
  expectSent(red().wheel().requestRecRdDrawRw());
  EXPECT_EQ(prize.index, 0);
  EXPECT_TRUE(player.reads("网络处理异常，请稍后再试(code=532)"));
}

// Both claims get a canned answer whose end_tp is only five seconds away. The remaining count and
// the cooldown must be taken from it, while the end time must stay as the login set it.
TEST_F(RedModel, AClaimLeavesTheEndOfTheBoxAndTheWheelAsItWas) {
  const int64_t now = XKTime::GetCurrentTime();
  const std::string answer = fmt::format(
      R"({{"rem_number": 4, "end_tp": {}, "rec_tp": {}, "recover_tp": {}, "amount": 10, "add_amount": 10,
          "index": 1}})",
      now + 5, now + 60, now + 7260);
  // These refer to the live records, so they show the new values after the claims. The end times
  // are copied out beforehand because the comparison needs the old ones.
  RdStock& box = *red().box().getRdBoxData();
  RdStock& wheel = red().wheel().getRdDrawData();
  const int64_t boxEnd = box.endTp;
  const int64_t wheelEnd = wheel.endTp;

  // The answer is good for one request, so it is used up before the wheel's own is planted.
  game().faults().add({.message = "RcAmountBoxReward", .data = answer, .times = 1});
  expectSent(red().box().requestRecRdBoxRw());
  game().faults().add({.message = "RcLuckDrawReward", .data = answer, .times = 1});
  expectSent(red().wheel().requestRecRdDrawRw());
  for (const RdStock* stock : {&box, &wheel}) {
    EXPECT_EQ(stock->count, 4);
    EXPECT_EQ(stock->rcEndTp, now + 60);
  }
  EXPECT_EQ(box.endTp, boxEnd);
  EXPECT_EQ(wheel.endTp, wheelEnd);
}

// The pairs give an option id and how many times it has been used. One use of tier 2 moves it to a
// row with a higher level limit, and three uses exhaust it. The id 42 has no rows in the table and
// must do no harm.
TEST_F(RedModel, ATierMovesOnToItsNextRowUntilItIsUsedUp) {
  Cashout& cashout = red().cashout();
  const CashoutOption& tier = *cashout.findOption(2);
  // The limit is copied because tier refers to the live option, which changes with the update
  // below.
  const int firstLimit = tier.levelLimit;

  cashout.updCwdDatas({{2, 1}, {42, 1}, {kOnceOptId, 0}});
  EXPECT_GT(tier.levelLimit, firstLimit);
  EXPECT_EQ(user().getUserData().onceOpt, 0);

  cashout.updCwdDatas({{2, 3}, {kOnceOptId, 1}});
  EXPECT_TRUE(tier.isUsedUp());
  EXPECT_EQ(user().getUserData().onceOpt, 1);
}

// Sends all four withdrawal requests that skip the screens: WeChat and Alipay, each for a normal
// option and for the activity. The server's player is given enough of everything to meet the
// conditions.
TEST_F(RedModel, TheDirectRoutesWithdrawToo) {
  game().editPlayer([](server::Player& record) {
    record.amount = record.level = record.signTotal = record.adTotal = 100;
    record.state<server::WdActivityState>().amount = 1000;
  });
  MsgListener listener;
  std::string code;
  std::vector<WithdrawChannel> channels;
  listener.regMsg(kResponseWxCashout, [&](const CashoutReply& reply) {
    code = reply.ok() ? reply.data->exCode : "";
    // The channel is recorded for failed replies as well, which is why the refused last request
    // still makes a fourth entry.
    channels.push_back(reply.channel);
  });
  listener.regMsg(kResponseAliCashout, [&](const CashoutReply& reply) { channels.push_back(reply.channel); });

  expectSent(red().cashout().requestWxCashout(kOnceOptId));
  EXPECT_EQ(code, game().player().state<server::CashoutState>().orders.at(0).code);
  expectSent(red().cashout().requestAliCashout({.account = "a@b.cn", .name = "安"}, 1));
  // The two normal withdrawals together take 60 from the 100 set above.
  EXPECT_EQ(user().getUserAmount(), 40);
  EXPECT_EQ(user().getAlipayData()->account, "a@b.cn");

  expectSent(red().cashout().requestActivityAliCashout({.account = "c@d.cn", .name = "安"}));
  EXPECT_EQ(red().wdActivity().getCashoutState(), 1);
  EXPECT_EQ(red().activity().getWumkSecondRdState(), 0) << "the live activity has its own";
  // The activity has already been withdrawn through Alipay, and the attempt through WeChat is
  // turned down.
  expectSent(red().cashout().requestActivityWxCashout());
  EXPECT_TRUE(player.reads("微信提现失败(code=202)"));
  EXPECT_THAT(channels, ElementsAre(WithdrawChannel::kWeChatCode, WithdrawChannel::kAlipay,
                                    WithdrawChannel::kAlipay, WithdrawChannel::kWeChatCode));
}

TEST_F(RedModel, TheActivityCountsTheTasksThatCanBeClaimed) {
  WumkActivity& activity = red().activity();
  user().updUserProperty({.signTotal = 1, .level = 5});
  expectSent(activity.requestFetchWumkSecondModelTaskPro());
  EXPECT_EQ(activity.getWumkSecondRdUnreadNum(), 2);

  // Moving the sign-ins on to level 5 takes their task out of the count, which goes from 2 to 1.
  activity.updateWumkSecondRdLevel({WumkGroup::kSignIns, 5});
  EXPECT_EQ(activity.getWumkSecondRdUnreadNum(), 1);
  EXPECT_THAT(activity.loadWumkSecondRdConfi(), SizeIs(2));

  activity.setEndTimeOfActivity(Json{{"end_tp", XKTime::GetCurrentTime() - 5}});
  // An end five seconds in the past gives -1, not -5. With no end time at all the answer is 0, so
  // the two cases can be told apart.
  EXPECT_EQ(activity.getLeftTimeOfActivity(), -1);
  activity.setEndTimeOfActivity({});
  EXPECT_EQ(activity.getLeftTimeOfActivity(), 0);
}

// A separate activity in local test mode must fetch and claim from its own built-in data. The
// request counters of the server prove that nothing reached it.
TEST_F(RedModel, TheLocalTestAnswersTheActivityWithoutTheServer) {
  WumkActivity local(red().cashout(), /*isLocalTest=*/true);
  // One second of tolerance covers the clock moving on between construction and this read.
  EXPECT_NEAR(local.getLeftTimeOfActivity(), 3600, 1);
  // The login may have fetched already, so the later check compares with this count instead of
  // with zero.
  const int fetchesBefore = game().faults().countRequests("FetchTaskFreeData");

  expectSent(local.requestFetchWumkSecondModelTaskPro());
  EXPECT_EQ(local.getWumkSecondRdAmount(), 1999);
  EXPECT_EQ(local.getWumkSecondRdLevelWith(WumkGroup::kVideos), 2);
  // Group 3 has all its three levels claimed; sign-ins start at their first.
  EXPECT_THAT(
      local.loadWumkSecondRdConfi(),
      ElementsAre(AllOf(Field(&WumkTask::group, WumkGroup::kSignIns), Field(&WumkTask::condition, 1)),
                  AllOf(Field(&WumkTask::group, WumkGroup::kVideos), Field(&WumkTask::condition, 150))));

  MsgListener listener;
  int64_t added = 0;
  listener.regMsg(kResponseGetWumkSecondReward,
                  [&](const Reply<WumkReward>& reply) { added = reply.ok() ? reply.data->addAmount : -1; });
  // The claim adds 300 to the 1999 held before, giving 2299, and moves the videos from level 2 to
  // level 3.
  expectSent(local.requestGetWumkTaskReward(WumkGroup::kVideos));
  EXPECT_EQ(added, 300);
  EXPECT_EQ(local.getWumkSecondRdAmount(), 2299);
  EXPECT_EQ(local.getWumkSecondRdLevelWith(WumkGroup::kVideos), 3);
  EXPECT_EQ(game().faults().countRequests("FetchTaskFreeData"), fetchesBefore);
  EXPECT_EQ(game().faults().countRequests("RcTaskFreeReward"), 0);
}

// Follows one activity from no data, through a fetch, a claim, a repeated claim and a failed
// fetch, to its end. The steps build on each other, so their order matters.
TEST_F(RedModel, TheDayNumberedActivityOpensATaskOnItsDayAndKeepsItsClaimBits) {
  WdActivity& activity = red().wdActivity();
  EXPECT_FALSE(activity.hasData());
  EXPECT_EQ(activity.getMaxDay(), 7);
  EXPECT_EQ(activity.getCashoutOption()->amount, 1000);
  game().editPlayer([](server::Player& record) {
    record.signTotal = 2;
    record.adTotal = 5;
    // Claims are stored per group as bits, with bit 0 for day 1. This entry therefore marks the
    // videos of day 1 as claimed, which is what the state check below finds.
    record.state<server::WdActivityState>().claimed = {{2, 0b1}};
  });

  MsgListener listener;
  std::vector<int> codes;
  listener.regMsg(kResponseFetchWumkInfo,
                  [&](const Reply<WdActivityInfo>& reply) { codes.push_back(reply.code); });
  expectSent(activity.requestFetchWumkInfo());
  EXPECT_TRUE(activity.hasData());
  EXPECT_EQ(user().getUserData().signTotal, 2) << "the totals reach the player's record";
  EXPECT_EQ(user().getUserData().adTotal, 5);
  EXPECT_EQ(activity.getSelfTotal(WdGroup::kSignIns), 2);

  const std::vector<WdActivityTask>& tasks = activity.getTasks();
  // The group and day must exist in the table, because the search result is dereferenced without a
  // check. The state is worked out anew on each call, so the same helper shows the change after a
  // claim.
  const auto stateOf = [&](WdGroup group, int day) {
    const auto task = std::ranges::find_if(
        tasks, [&](const WdActivityTask& row) { return row.group == group && row.day == day; });
    return activity.getTaskState(*task);
  };
  EXPECT_EQ(stateOf(WdGroup::kSignIns, 1), WdTaskState::kClaimable);
  EXPECT_EQ(stateOf(WdGroup::kVideos, 1), WdTaskState::kClaimed);
  EXPECT_EQ(stateOf(WdGroup::kSignIns, 2), WdTaskState::kNotYet) << "day 2 has not come";
  EXPECT_EQ(stateOf(WdGroup::kInvitees, 7), WdTaskState::kNotYet);
  EXPECT_EQ(activity.getClaimableNum(), 1);
  EXPECT_EQ(activity.getClaimableNum(2), 0);

  int64_t added = 0;
  listener.regMsg(kResponseFetchWumkAward, [&](const Reply<WdActivityAward>& reply) {
    added = reply.ok() ? reply.data->addActAmount : -1;
  });
  expectSent(activity.requestFetchWumkAward(WdGroup::kSignIns, 1));
  EXPECT_EQ(added, 150);
  EXPECT_EQ(activity.getAmount(), 150);
  EXPECT_EQ(stateOf(WdGroup::kSignIns, 1), WdTaskState::kClaimed);
  EXPECT_EQ(activity.getClaimableNum(), 0);

  // Claiming the same day again is still sent and answered. The reply carries an error, so added
  // becomes -1, and the 150 from the first claim is not paid twice.
  expectSent(activity.requestFetchWumkAward(WdGroup::kSignIns, 1));
  EXPECT_EQ(added, -1);
  EXPECT_EQ(activity.getAmount(), 150);
  EXPECT_FALSE(player.reads("(code=603)")) << "a refused claim shows no toast";

  game().faults().add({.message = "FetchWdActivityData", .code = 510, .times = 1});
  expectSent(activity.requestFetchWumkInfo());
  EXPECT_TRUE(player.reads("拉取无门槛红包数据获取失败(code=510)"));
  EXPECT_THAT(codes, ElementsAre(200, 510));
  // A failed fetch reports its code but leaves the data of the last good one in place.
  EXPECT_EQ(activity.getAmount(), 150);

  // The end time is set on the other activity, and this one obeys it as well. The request returns
  // false without asking the server.
  red().activity().setEndTimeOfActivity(Json{{"end_tp", XKTime::GetCurrentTime() - 1}});
  EXPECT_FALSE(activity.requestFetchWumkInfo()) << "nothing is asked once the activity is over";
}

TEST_F(RedModel, ABossPacketIsGrantedAtOnceAndTheTaskBoxOnlySaysWhatItHeld) {
  MsgListener listener;
  std::optional<int> code;
  listener.regMsg(kResponseRecFightBossAward, [&](const Reply<>& reply) { code = reply.code; });
  const int sent = player.server().game().faults().countRequests("RcStageReward");
  red().rewards().requestFightBossAwardRw(5);
  // There is no wait before this check: the reply has to be announced before the request call
  // returns.
  EXPECT_EQ(code, 200);
  EXPECT_EQ(player.server().game().faults().countRequests("RcStageReward"), sent);

  red().rewards().requestRecRdTaskAwardRw("金币×500");
  // The toast is looked for after one step of the game, not straight after the call.
  player.step();
  EXPECT_TRUE(player.reads("每日任务宝箱：金币×500"));

  // The key is made of the option id and the row number, so a_99_1 is the first row of option 99.
  // That option has a single row, and a_99_2 must come back absent.
  EXPECT_EQ(Cashout::getRdRmbData("a_99_1")["amount"].get(0), red().cashout().findOption(kOnceOptId)->amount);
  EXPECT_FALSE(Cashout::getRdRmbData("a_99_2").present());
  EXPECT_THAT(red().cashout().getTXConfigs(), IsEmpty());
}

// The conditions are checked in stages, and a missed stage hides the later ones. An amount of 99
// against 100 gives no text although the level is short too. Next comes the level, then sign-ins
// and videos together, then invitees. With 3 of 5 sign-ins the text asks for 2 more, and with 6 of
// 5 it says 0, not -1.
TEST(CashoutRequirements, NameTheFirstConditionThatIsMissed) {
  const CashoutOption option{
      .amount = 100, .levelLimit = 10, .adTotalLimit = 20, .signTotalLimit = 5, .inviteLimit = {3, 8}};
  const struct {
    UserData player;
    int videos;
    int invitees;
    const char* text;
  } cases[] = {
      {{.level = 9, .amount = 99}, 0, 0, ""},
      {{.level = 9, .amount = 100}, 0, 0, "1、级别达到10级"},
      {{.level = 10, .signTotal = 3}, 25, 0, "1、再签到2天\n2、再看视频0次（已达成）"},
      {{.level = 10, .signTotal = 6}, 19, 0, "1、再签到0天（已达成）\n2、再看视频1次"},
      {{.level = 10, .signTotal = 5}, 20, 1, "1、再邀请2个有效好友\n\u3000(级别达到8级为有效好友)"},
      {{.level = 10, .signTotal = 5}, 20, 3, "所有要求已达成，当前可提现"},
  };
  for (const auto& test : cases) {
    const CashoutVerdict verdict =
        checkCashout(option, test.player, test.videos, [&](int) { return test.invitees; });
    EXPECT_EQ(verdict.text, test.text);
    // Just the last case has three invitees, the number the option asks for, so that number
    // doubles as the expected verdict.
    EXPECT_EQ(verdict.isAllowed, test.invitees == 3);
  }
}

}  // namespace
}  // namespace sg
