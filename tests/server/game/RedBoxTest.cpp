/*
 * Reports red boxes and claims them through a client, then compares reply codes with the counts
 * that a new login reads. total holds what was counted, own_total what is not yet claimed.
 */
#include "server/game/features/RedBoxState.h"
#include "support/GameServerFixture.h"

namespace sg::server {
namespace {

class RedBoxTest : public GameServerFixture {
 protected:
  int report(const Json& level, int64_t id) {
    return client->ask("AddAirAmount", {{"lv", level}, {"id", id}}).code;
  }
  int claim(int64_t id) { return client->ask("RcAirAmountReward", {{"lv", level}, {"id", id}}).code; }
  /// As the next login reads them.
  Json counts() {
    client = connect();
    return client->logIn()["air_amount"];
  }

  int level = 5;
  std::unique_ptr<GameClient> client = logIn();
};

TEST_F(RedBoxTest, ReportsOutsideTheLimitsAreRefusedAndNotCounted) {
  EXPECT_EQ(report("x", 1), 2600);
  EXPECT_EQ(report(1, 1), 2601);

  game().editPlayer([](Player& record) { record.level = 100; });
  // All 16 are accepted because the stored level is 100, although the reports say 5. A player
  // stored at level 5 gets three.
  for (int box = 1; box <= 16; ++box) EXPECT_EQ(report(5, box), 0);
  EXPECT_EQ(report(100, 17), 2602);
  EXPECT_EQ(counts(), (Json{{"total", 16}, {"own_total", 16}}));
}

TEST_F(RedBoxTest, ABoxReportedAgainIsAnsweredAsTheFirstTimeAndCountsOnce) {
  // The band of level 5 has room for three.
  game().editPlayer([](Player& record) { record.level = 5; });
  const struct {
    int64_t id;
    int code;
  } reports[] = {{1, 0}, {1, 0}, {2, 0}, {1, 0}, {3, 0}, {2, 0}, {4, 2601}, {4, 2601}, {3, 0}};
  // A repeat of an accepted box succeeds even when the band is full, as the last 3 shows, while a
  // refused box stays refused.
  for (const auto& box : reports) EXPECT_EQ(report(level, box.id), box.code) << box.id;
  EXPECT_EQ(counts(), (Json{{"total", 3}, {"own_total", 3}}));

  // A claim takes its box off the count. One of a restored board, whose ids are new, takes the oldest.
  EXPECT_EQ(claim(2), 0);
  EXPECT_EQ(claim(77), 0);
  // The list went from {1, 2, 3} to {1, 3} and then, as 77 is unknown, to {3}.
  EXPECT_EQ(game().player().state<RedBoxState>().counted, (std::vector<int64_t>{3}));
  EXPECT_EQ(report(level, 3), 0);
  EXPECT_EQ(claim(3), 0);
  EXPECT_EQ(claim(3), 94);
  EXPECT_EQ(counts(), (Json{{"total", 3}, {"own_total", 0}}));
}

TEST_F(RedBoxTest, AStoreThatCountedNoIdsOpensAndCountsOnFromWhereItWas) {
  // Edited as JSON to leave a count of five without a list of ids.
  game().editPlayer([](Player& record) {
    Json text = parseJson(record.toText());
    text["level"] = 10;
    text["states"]["air_amount"] = {{"fallen", {{"10", 5}}}, {"owned", 5}};
    record = Player::fromText(toJsonText(text));
  });
  client.reset();
  startServer();
  client = logIn();
  EXPECT_EQ(counts(), (Json{{"total", 5}, {"own_total", 5}}));

  level = 10;
  EXPECT_EQ(report(level, 7), 0);
  EXPECT_EQ(report(level, 7), 0);
  EXPECT_EQ(report(level, 8), 2601);
  // The five old boxes and box 7 allow six claims. They lower own_total and leave total at 6.
  for (int box = 1; box <= 6; ++box) EXPECT_EQ(claim(box), 0) << box;
  EXPECT_EQ(claim(7), 94);
  EXPECT_EQ(counts(), (Json{{"total", 6}, {"own_total", 0}}));
}

}  // namespace
}  // namespace sg::server
