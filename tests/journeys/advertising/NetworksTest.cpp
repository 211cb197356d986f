#include <string>

#include "AdJourney.h"
#include "app/utils/AppBase.h"

namespace sg {
namespace {

/// A channel's network, and what it shows for a video.
struct Network {
  int sdkId;
  /// Empty for none.
  std::string popup;
};

class Networks : public AdJourney, public testing::WithParamInterface<Network> {};

TEST_P(Networks, PayAWatchedVideoOnceAndALeftOneNothing) {
  const Network& network = GetParam();
  useNetwork({{"id", "1"}, {"sdk_id", network.sdkId}, {"video_id", "v"}, {"task_id", 1}});
  start();
  const double gold = user().getUserGold();
  ASSERT_TRUE(askForGold());
  if (network.popup.empty()) {
    player.wait(1);
    EXPECT_FALSE(app->isAlertOpen(AlertId::kAdAlertLayer));
    EXPECT_EQ(user().getUserGold(), gold + 500);
    return;
  }
  player.until(network.popup);
  player.snapshot("ad-" + std::to_string(network.sdkId));
  EXPECT_TRUE(player.reads("展位4"));
  player.watchVideo();
  EXPECT_EQ(user().getUserGold(), gold + 500);

  ASSERT_TRUE(askForGold());
  player.until(network.popup);
  player.leaveVideoEarly();
  player.wait(3);
  EXPECT_EQ(user().getUserGold(), gold + 500);
}

INSTANTIATE_TEST_SUITE_P(Rows, Networks,
                         testing::Values(Network{1, "ADTestAlertLayer"}, Network{5, "ADTestAlertLayer"},
                                         Network{99, ""}),
                         [](const testing::TestParamInfo<Network>& info) {
                           return "Network" + std::to_string(info.param.sdkId);
                         });

}  // namespace
}  // namespace sg
