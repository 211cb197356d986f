#include "support/GameServerFixture.h"

namespace sg::server {
namespace {

using RedBoxTest = GameServerFixture;

TEST_F(RedBoxTest, ReportsOutsideTheLimitsAreRefusedAndNotCounted) {
  const auto client = logIn();
  const auto report = [&](const Json& level) {
    return client->ask("AddAirAmount", {{"lv", level}, {"id", 1}}).code;
  };
  EXPECT_EQ(report("x"), 2600);
  EXPECT_EQ(report(1), 2601);

  game().editPlayer([](Player& record) { record.level = 100; });
  for (int box = 0; box < 16; ++box) EXPECT_EQ(report(5), 0);
  EXPECT_EQ(report(100), 2602);
  EXPECT_EQ(client->logIn()["air_amount"], (Json{{"total", 16}, {"own_total", 16}}));
}

}  // namespace
}  // namespace sg::server
