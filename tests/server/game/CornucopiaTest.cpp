/*
 * Plays a day's cornucopia rewards through a logged-in client, then the first of the next day. The
 * reply's own times say how long to wait, and the fixture's clock does the waiting, so the test
 * does not sleep.
 */
#include <vector>

#include "common/GameCalendar.h"
#include "support/GameServerFixture.h"

namespace sg::server {
namespace {

class CornucopiaServer : public GameServerFixture {
 protected:
  // Logs in anew, as the old socket has been silent for the whole wait.
  void waitFor(int64_t seconds) {
    link.clock.advance(static_cast<double>(seconds));
    client = logIn();
  }

  std::unique_ptr<GameClient> client = logIn();
};

TEST_F(CornucopiaServer, TheDaysTenVideosClimbTheLadderEachAfterItsWait) {
  EXPECT_EQ(client->ask("FetchCornucopiaData").data["rem_number"], 10);
  std::vector<int64_t> paid;
  for (int left = 10; left > 0; --left) {
    ServerReply reply = client->ask("RcCornucopiaReward");
    ASSERT_EQ(reply.code, 0);
    EXPECT_EQ(reply.data["rem_number"], left - 1);
    EXPECT_EQ(reply.data["amount"], game().player().amount);
    paid.push_back(reply.data["add_amount"].get<int64_t>());

    const int64_t wait = reply.data["rec_tp"].get<int64_t>() - reply.data["svr_tp"].get<int64_t>();
    ASSERT_GT(wait, 0);
    // Asking again at once must fail: 542 while rewards are left, 541 after the tenth.
    EXPECT_EQ(client->ask("RcCornucopiaReward").code, left > 1 ? 542 : 541);
    waitFor(wait);
  }
  EXPECT_THAT(paid, testing::ElementsAre(5, 8, 10, 12, 15, 20, 25, 30, 40, 50));
  // The ten rungs sum to 215, so the refused requests paid nothing.
  EXPECT_EQ(game().player().amount, 215);
  EXPECT_EQ(client->ask("RcCornucopiaReward").code, 541);
  EXPECT_EQ(client->ask("FetchCornucopiaData").data["rem_number"], 0);

  waitFor(kSecondsPerDay);
  EXPECT_EQ(client->ask("FetchCornucopiaData").data["rem_number"], 10);
  ServerReply first = client->ask("RcCornucopiaReward");
  ASSERT_EQ(first.code, 0);
  EXPECT_EQ(first.data["add_amount"], 5);
}

}  // namespace
}  // namespace sg::server
