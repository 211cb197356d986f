/*
 * Plays the features that pay a player money and those that pay it out: packets, box and wheel,
 * withdrawals and two activities with tasks. The tests edit the stored player to meet or miss a
 * condition, send a message as the client and compare the reply code. What was accepted is checked
 * again in later replies or in the stored state, where a withdrawal is an order in CashoutState.
 */
#include "common/GameCalendar.h"
#include "server/game/features/CashoutState.h"
#include "server/game/features/InviteState.h"
#include "support/GameServerFixture.h"

namespace sg::server {
namespace {

using namespace testing;

class RedPacketServer : public GameServerFixture {
 protected:
  void edit(const std::function<void(Player&)>& change) { game().editPlayer(change); }
  int codeOf(const std::string& message, const Json& data = {}) { return client->ask(message, data).code; }
  int withdraw(int optId) { return codeOf("VskWithdraw", {{"opt_id", optId}, {"wd_type", "20000"}}); }
  void waitFor(int64_t seconds) {
    link.clock.advance(static_cast<double>(seconds));
    client = logIn();
  }

  std::unique_ptr<GameClient> client = logIn();
};

TEST_F(RedPacketServer, EachPacketIsPaidOnceAndOnlyWhereThereIsOne) {
  edit([](Player& player) { player.level = 6; });
  // The order matters, since the claims build on those before. Level 7 lies above the player's 6,
  // and 4 is refused with the same code although it was passed; 5 is still paid after 6.
  const struct {
    const char* message;
    Json data;
    int code;
  } claims[] = {
      {"RcNewPlayerAmount", {}, 0},
      {"RcNewPlayerAmount", {}, 502},
      {"RcLevelReward", {{"level", 4}}, 2101},
      {"RcLevelReward", {{"level", 7}}, 2101},
      {"RcLevelReward", {{"level", 6}}, 0},
      {"RcLevelReward", {{"level", 5}}, 0},
      {"RcLevelReward", {{"level", 6}}, 2102},
      {"RcStageReward", {{"stage_id", 6}}, 2201},
      {"RcStageReward", {{"stage_id", 500}}, 2201},
      {"RcStageReward", {{"stage_id", "x"}}, 2201},
      {"RcStageReward", {{"stage_id", 10}}, 0},
      {"RcStageReward", {{"stage_id", 10}}, 2200},
  };
  int64_t total = 0;
  for (const auto& claim : claims) {
    SCOPED_TRACE(claim.message + claim.data.dump());
    ServerReply reply = client->ask(claim.message, claim.data);
    ASSERT_EQ(reply.code, claim.code);
    // Refusals add nothing to total, so the next paid reply would show it if one of them had
    // changed the amount.
    if (reply.code != 0) continue;
    EXPECT_GT(reply.data["add_amount"], 0);
    total += reply.data["add_amount"].get<int64_t>();
    EXPECT_EQ(reply.data["amount"], total);
  }

  Json login = connect()->logIn();
  EXPECT_EQ(login["player"]["amount"], total);
  EXPECT_EQ(login["player"]["new_amount_flag"], 1);
  EXPECT_EQ(login["stage"]["rc_stage_id"], 10);
}

TEST_F(RedPacketServer, BoxAndWheelCoolDownRunOutRecoverAndEnd) {
  for (const auto& [claim, fetch] :
       {std::pair{"RcAmountBoxReward", "FetchAmountBoxData"}, {"RcLuckDrawReward", "FetchLuckDrawData"}}) {
    SCOPED_TRACE(claim);
    for (int left = client->ask(fetch).data["rem_number"]; left > 0; --left) {
      ServerReply reply = client->ask(claim);
      ASSERT_EQ(reply.data["rem_number"], left - 1);
      EXPECT_EQ(reply.data["amount"], game().player().amount);
      // The claim just made starts a wait: 532 while some are left, 531 once the last is gone.
      EXPECT_EQ(codeOf(claim), left > 1 ? 532 : 531);
      waitFor(reply.data["rec_tp"].get<int64_t>() - reply.data["svr_tp"].get<int64_t>());
    }

    Json empty = client->ask(fetch).data;
    // Stops one second short of recover_tp to test the edge: 531 there, and one second later a
    // claim goes through. The 531 after it shows that a single claim came back, not the whole
    // number.
    waitFor(empty["recover_tp"].get<int64_t>() - empty["svr_tp"].get<int64_t>() - 1);
    EXPECT_EQ(codeOf(claim), 531);
    waitFor(1);
    EXPECT_EQ(codeOf(claim), 0);
    EXPECT_EQ(codeOf(claim), 531);
  }

  waitFor(365 * kSecondsPerDay);
  EXPECT_EQ(codeOf("RcAmountBoxReward"), 530);
  EXPECT_EQ(codeOf("RcLuckDrawReward"), 533);
}

TEST_F(RedPacketServer, AWithdrawalNeedsEveryConditionAndBecomesAnOrder) {
  // Each edit meets one more condition and the next code shows up, so this also fixes the order of
  // the checks: amount 104, level 205, signTotal 207, adTotal 204, idCard 715 and then the wallet
  // 216.
  EXPECT_EQ(withdraw(3), 104);
  edit([](Player& player) { player.amount = 1200; });
  EXPECT_EQ(withdraw(3), 205);
  edit([](Player& player) { player.level = 100; });
  EXPECT_EQ(withdraw(3), 207);
  edit([](Player& player) { player.signTotal = 100; });
  EXPECT_EQ(withdraw(3), 204);
  edit([](Player& player) { player.adTotal = 2000; });
  EXPECT_EQ(withdraw(3), 715);
  edit([](Player& player) { player.idCard = "11**************11"; });
  EXPECT_EQ(codeOf("VskWithdraw", {{"opt_id", 3}, {"wd_type", "7"}}), 216);
  EXPECT_EQ(codeOf("AliPayWithdraw", {{"opt_id", 3}}), 216);
  EXPECT_THAT(game().player().state<CashoutState>().orders, IsEmpty());

  EXPECT_EQ(withdraw(3), 0);
  EXPECT_EQ(withdraw(3), 0);
  // 200 is left and option 3 costs 500, yet the answer is 202 and not 104, so the limit on
  // withdrawals is checked before the amount.
  for (const int optId : {3, 97, 42}) EXPECT_EQ(withdraw(optId), 202);

  EXPECT_EQ(game().player().amount, 200);
  EXPECT_EQ(client->ask("FetchWithdrawData").data["opts"], Json::parse(R"([{"opt_id": 3, "wd_total": 2}])"));
  Json orders = client->ask("FetchWithdrawOrders").data["orders"];
  ASSERT_THAT(orders, SizeIs(2));
  EXPECT_EQ(orders[1]["amount"], 500);
  EXPECT_NE(orders[0]["id"], orders[1]["id"]);
}

TEST_F(RedPacketServer, OnlyInviteesAtTheLevelCountTowardsAWithdrawal) {
  const int64_t friendPid = logIn("friend")->pid;
  // Everything but the friend's level is met here, so the second edit alone turns 319 into 0.
  edit([&](Player& player) {
    player.amount = 2000;
    player.level = player.signTotal = player.adTotal = 1000;
    player.idCard = "11**************11";
    player.state<CashoutState>().totals[5] = 1;
    player.state<InviteState>().children = {{.pid = friendPid}};
  });
  EXPECT_EQ(withdraw(5), 319);
  game().editPlayer([](Player& player) { player.level = 10; }, friendPid);
  EXPECT_EQ(withdraw(5), 0);
}

TEST_F(RedPacketServer, TheActivitysTasksFillExactlyItsCapWhichIsWithdrawnOnce) {
  const Json wallet{{"wd_type", "20001"}};
  EXPECT_EQ(codeOf("RcTaskFreeReward", {{"group", 5}}), 602);
  EXPECT_EQ(codeOf("RcTaskFreeReward", {{"group", 3}}), 600);
  edit([](Player& player) { player.level = player.signTotal = player.adTotal = 100; });

  // The withdrawal is tried before each group and still answers 104 with ten of the fifteen tasks
  // paid. The last five bring the sum up to the cap. A request names no level: the server pays the
  // next one, and 600 follows the fifth.
  for (const int group : {2, 5, 6}) {
    EXPECT_EQ(codeOf("VskTaskFreeWithdraw", wallet), 104);
    for (int level = 1; level <= 5; ++level) {
      EXPECT_EQ(client->ask("RcTaskFreeReward", {{"group", group}}).data["lv"], level);
    }
    EXPECT_EQ(codeOf("RcTaskFreeReward", {{"group", group}}), 600);
  }
  EXPECT_EQ(client->ask("VskTaskFreeWithdraw", wallet).data["wd_total"], 1);
  EXPECT_EQ(codeOf("VskTaskFreeWithdraw", wallet), 202);
  EXPECT_EQ(codeOf("WxActivityWithdraw"), 104) << "the day-numbered activity has an amount of its own";

  Json activity = client->ask("FetchTaskFreeData").data;
  EXPECT_EQ(activity["wd_tl"], 1);
  EXPECT_THAT(activity["free_task_list"], SizeIs(3));
  // The whole amount went into the order, while the activity still shows it.
  EXPECT_EQ(activity["amount"], game().player().state<CashoutState>().orders.at(0).amount);
  EXPECT_EQ(game().player().amount, 0);
}

TEST_F(RedPacketServer, NoTaskIsPaidAfterTheActivitysEnd) {
  edit([](Player& player) { player.level = 100; });
  waitFor(30 * kSecondsPerDay);
  EXPECT_EQ(codeOf("RcTaskFreeReward", {{"group", 6}}), 600);
  EXPECT_EQ(codeOf("RcWdActivityTaskReward", {{"group", 6}, {"day", 2}}), 600);
}

TEST_F(RedPacketServer, TheDayNumberedActivityPaysEachDaysTaskOnceWhenItsDayHasComeAndWithdrawsOnce) {
  const auto claim = [&](int group, int day) {
    return client->ask("RcWdActivityTaskReward", {{"group", group}, {"day", day}});
  };
  edit([](Player& player) { player.signTotal = 1; });
  EXPECT_EQ(claim(5, 2).code, 602) << "day 2 has not come";
  EXPECT_EQ(claim(2, 1).code, 602) << "too few videos";
  EXPECT_EQ(claim(5, 4).code, 600) << "no such task";
  EXPECT_EQ(claim(5, 64).code, 600);

  const auto first = claim(5, 1);
  EXPECT_EQ(first.data["add_wd_act_amount"], 150);
  // Day n is bit n - 1 of day_byte: day 1 gives 0b1, days 1 and 3 give 0b101, and day 2 alone
  // gives 0b10.
  EXPECT_EQ(first.data["rc_task_rw"], (Json{{"group", 5}, {"day_byte", 1}}));
  EXPECT_EQ(claim(5, 1).code, 603);

  edit([](Player& player) { player.signTotal = player.level = player.adTotal = 100; });
  waitFor(2 * kSecondsPerDay);
  EXPECT_EQ(claim(5, 3).data["rc_task_rw"]["day_byte"], 0b101);
  EXPECT_EQ(claim(6, 2).data["wd_act_amount"], 350);
  // The account is filled in, so 104 is about the amount: 350 is not enough.
  EXPECT_EQ(codeOf("AliPayActivityWithdraw", {{"ap_account", "a@b.cn"}, {"ap_name", "安"}}), 104);

  const Json data = client->ask("FetchWdActivityData").data;
  EXPECT_EQ(data["wd_act_amount"], 350);
  EXPECT_THAT(data["rc_task_rws"],
              ElementsAre(Json{{"group", 5}, {"day_byte", 0b101}}, Json{{"group", 6}, {"day_byte", 0b10}}));
  EXPECT_THAT(data["task_total_list"], Contains(Json{{"group", 6}, {"total", 100}}));

  // Sets the amount directly instead of claiming up to it. The two withdrawal messages share one
  // payout, so the second is refused with 202.
  edit([](Player& player) { player.state<WdActivityState>().amount = 1000; });
  EXPECT_EQ(client->ask("WxActivityWithdraw").data["wd_total"], 1);
  EXPECT_EQ(codeOf("AliPayActivityWithdraw", {{"ap_account", "a@b.cn"}, {"ap_name", "安"}}), 202);
  // adTotal is 100 by now, so the 602 of the first try no longer applies.
  EXPECT_EQ(claim(2, 1).code, 600) << "nothing is paid into an amount that has gone out";
  EXPECT_EQ(game().player().state<CashoutState>().orders.at(0).amount, 1000);
  EXPECT_EQ(game().player().amount, 0);
}

}  // namespace
}  // namespace sg::server
