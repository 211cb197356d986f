#include "AdJourney.h"

namespace sg {
namespace {

using OwnAd = AdJourney;

TEST_F(OwnAd, CountsDownAndPaysWhenClosed) {
  start();
  const double gold = user().getUserGold();
  ASSERT_TRUE(askForGold());
  player.watchVideo();
  EXPECT_EQ(user().getUserGold(), gold + 500);
  ASSERT_TRUE(askForGold());
  player.leaveVideoEarly();
  EXPECT_EQ(user().getUserGold(), gold + 500);
}

}  // namespace
}  // namespace sg
