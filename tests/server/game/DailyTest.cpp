/*
 * Checks the sign wheel, the cumulative sign rewards, the daily tasks with their boxes and the
 * online task against small tables made for these tests. Each test claims through a logged-in
 * client and moves the clock with pass. It then compares reply codes, login data and the stored
 * player.
 */
#include "common/GameCalendar.h"
#include "support/GameServerFixture.h"

namespace sg::server {
namespace {

class DailyRewards : public GameServerFixture {
 protected:
  // The tables must be written before startServer. The clock then stands at the start of a game
  // day, so pass(600) twice stays within it and pass(kSecondsPerDay) lands on the next.
  DailyRewards() {
    folder.write("GameConfigs.json", R"({
      "setting": [{"id": "sign_activity", "value": "{\"activity_reg_expire_sec\": 259200}"}],
      "sign": [
        {"group_tag": "a", "gte_total": 0, "index": 4, "weight": 1, "reward_list": [{"id": 202, "count": 12}]},
        {"group_tag": "a", "gte_total": 0, "index": 5, "weight": 0, "reward_list": [{"id": 202, "count": 99}]},
        {"group_tag": "a", "gte_total": 2, "index": 7, "weight": 1, "reward_list": [{"id": 202, "count": 30}]}],
      "sign_activity": [{"group_tag": "a", "total": 1, "amount": 100}, {"group_tag": "a", "total": 2, "amount": 200}],
      "daily_task": [{"group": 1, "lv": 1, "activation": 30}, {"group": 1, "lv": 2, "activation": 99},
                     {"group": 2, "lv": 1, "activation": 70}],
      "daily_task_box": [{"activation": 30, "reward_list": [{"id": 201, "count": 5}, {"id": 202, "count": 7}]},
                         {"activation": 100, "reward_list": []}],
      "online_task": [{"group_tag": "a", "task_id": 1, "time": 600, "daily_rc_total": 2,
                       "reward_list": [{"id": 202, "count": 5}]}]})");
    startServer();
    link.clock.setWallTime(static_cast<double>(gameDayStart(1'800'000'000)));
    client = logIn();
  }

  /// The client comes back afterwards, because a silent socket is closed.
  Json pass(double seconds) {
    client.reset();
    link.clock.advance(seconds);
    client = connect();
    return client->logIn();
  }

  int codeOf(const std::string& message, const std::string& field, int value) {
    return client->ask(message, {{field, value}}).code;
  }

  std::unique_ptr<GameClient> client;
};

TEST_F(DailyRewards, TheWheelPaysOnceADayByThePlayersTier) {
  Json prize = client->ask("RcSignReward").data;
  EXPECT_EQ(prize["index"], 4);
  EXPECT_EQ(prize["add_amount"], 12);
  EXPECT_EQ(prize["sign_total"], 1);
  EXPECT_EQ(client->ask("RcSignReward").code, 510);

  EXPECT_EQ(pass(kSecondsPerDay)["sign"]["sign_total"], 1);
  // This sign makes the total 2, which reaches the row with gte_total 2: 12 + 30 = 42.
  prize = client->ask("RcSignReward").data;
  EXPECT_EQ(prize["index"], 7);
  EXPECT_EQ(prize["amount"], 42);
}

TEST_F(DailyRewards, ACumulativeRewardIsPaidOnceWhenDueAndWithinTheActivity) {
  const auto claim = [&](int total) { return codeOf("RcSignActivityReward", "sign_rec_lv", total); };
  EXPECT_EQ(claim(1), 511);
  client->ask("RcSignReward");
  EXPECT_EQ(claim(3), code::kMalformed);
  EXPECT_EQ(claim(1), 0);
  EXPECT_EQ(claim(1), 512);
  EXPECT_EQ(game().player().amount, 112);

  // Three days are the 259200 seconds of activity_reg_expire_sec. The second sign makes total 2
  // due, so the refusal below comes from the expiry.
  EXPECT_EQ(pass(3 * kSecondsPerDay)["sign"]["sign_act_rec_list"], Json::array({1}));
  client->ask("RcSignReward");
  EXPECT_EQ(claim(2), 513);
}

TEST_F(DailyRewards, LevelsAndBoxesAreClaimedOnceADay) {
  const auto claim = [&](int group) { return codeOf("RcDailyTaskActiveValue", "group", group); };
  const auto open = [&](int box) { return codeOf("RcDailyTaskBox", "box_id", box); };
  EXPECT_EQ(claim(3), 601);
  EXPECT_EQ(open(0), 601);
  EXPECT_EQ(open(3), 601);
  EXPECT_EQ(open(1), 603);

  EXPECT_EQ(claim(1), 0);
  EXPECT_EQ(claim(1), 602) << "a repeat must not take the next level";
  EXPECT_EQ(open(1), 0);
  EXPECT_EQ(open(1), 602);
  EXPECT_EQ(game().player().diamond, 5);
  EXPECT_EQ(game().player().amount, 7);

  const Json day = client->ask("FetchDailyTaskData").data;
  EXPECT_EQ(day["tasks"], parseJson(R"([{"group": 1, "last_lv": 1}])"));
  EXPECT_EQ(day["re_box_ids"], Json::array({1}));
  // Group 1 goes on to its level 2, worth 99. Added to the 30 it would open box 2, which needs
  // 100. The points stay at 30 until group 2 brings 70, and 30 + 70 = 100 is just enough.
  EXPECT_EQ(claim(1), 0);
  EXPECT_EQ(open(2), 603) << "a second level adds no points";
  EXPECT_EQ(claim(2), 0);
  EXPECT_EQ(open(2), 0);

  pass(kSecondsPerDay);
  EXPECT_EQ(client->ask("FetchDailyTaskData").data["tasks"], Json::array());
  EXPECT_EQ(open(1), 603);
}

TEST_F(DailyRewards, AnOnlineTaskKeepsItsTimeAndItsDailyLimit) {
  const auto claim = [&](int task) { return codeOf("RcOnlineTaskReward", "task_id", task); };
  EXPECT_EQ(claim(2), 601);
  EXPECT_EQ(claim(1), 0);
  EXPECT_EQ(claim(1), 606);
  pass(600);
  EXPECT_EQ(claim(1), 0);
  pass(600);
  // Another 600 seconds have gone by, so the limit of 2 a day refuses this claim, not the wait.
  // With the next day's claim three are paid: 3 * 5 = 15.
  EXPECT_EQ(claim(1), 607);
  pass(kSecondsPerDay);
  EXPECT_EQ(claim(1), 0);
  EXPECT_EQ(game().player().amount, 15);
}

}  // namespace
}  // namespace sg::server
