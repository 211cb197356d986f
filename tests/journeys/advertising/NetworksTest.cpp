/*
 * Gives the channel one network at a time and checks what a video shows and pays. The
 * parameterised test watches one video to its end and leaves a second early, comparing the gold
 * after both. Two further tests look at the switches that open advertising and at the layout of
 * the simulated video.
 */
#include <string>

#include "AdJourney.h"
#include "app/utils/AppBase.h"
#include "app/utils/OnlineParamManager.h"
#include "engine/widgets/Button.h"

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
  // A network without a popup pays at once: a second later no box is open and the 500 gold are
  // there. The test ends here, as there is no video to leave early.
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

  // The second video is left early, so the sum expected below is still one reward above the start.
  ASSERT_TRUE(askForGold());
  player.until(network.popup);
  player.leaveVideoEarly();
  player.wait(3);
  EXPECT_EQ(user().getUserGold(), gold + 500);
}

TEST_F(AdJourney, AdvertisementsAreOpenOnlyWhenTheOperatorsSwitchSaysSoToo) {
  start();
  // Both switches are asserted first, one on and one off, so the last check shows that the first
  // alone is not enough.
  ASSERT_TRUE(gParamsManager->getBoolValueWithVersionCode(kConfigAdOpen))
      << "\"adOpen\" holds for this version";
  // No source sets the operator's switch.
  ASSERT_FALSE(gParamsManager->isAdOpen());
  EXPECT_FALSE(ads().isAdOpen());
}

TEST_F(AdJourney, TheSimulatedVideoIsAPlainBoxWithItsCountAboveItsTextAndTheCloseInTheCorner) {
  useNetwork({{"id", "1"}, {"sdk_id", 1}, {"video_id", "v"}, {"task_id", 1}});
  start();
  ASSERT_TRUE(askForGold());
  // Waits for the count to read 1s and then a little longer, so that it has run out before the
  // layout is measured.
  player.until("ADTestAlertLayer/text:1s");
  player.wait(1.5);
  player.snapshot("ad-simulated");

  const Size screenSize = gDirector->getVisibleSize();
  const Rect box = screen::find("ADTestAlertLayer/pnlMain")->getWorldBoundingBox();
  EXPECT_EQ(box.size(), (Size{478, 460}));
  EXPECT_EQ(box.center(), Vec2(screenSize.width / 2, screenSize.height / 2));
  EXPECT_EQ(screen::find("ADTestAlertLayer/labInfo")->getWorldBoundingBox().center(), box.center());
  EXPECT_EQ(screen::find("ADTestAlertLayer/labTime")->getWorldBoundingBox().center(),
            box.center() + Vec2(0, 60));

  const auto* close = dynamic_cast<Button*>(screen::find("ADTestAlertLayer/btnClose"));
  // The cast gives null for a missing node as well as for one that is no button, and the lines
  // below dereference it.
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->getFrames().normal, "#btn_close_6.png");
  EXPECT_EQ(close->getWorldBoundingBox().center(), Vec2(screenSize.width - 50, screenSize.height - 50));
  // The box holds its two texts, and no picture.
  std::vector<std::string> inBox;
  for (const auto& child : screen::find("ADTestAlertLayer/pnlMain")->getChildren()) {
    // A visible child without a name is listed as a picture, which makes the comparison below
    // fail. That comparison also fixes the order of the two texts.
    if (child->isVisible()) inBox.push_back(child->getName().empty() ? "a picture" : child->getName());
  }
  EXPECT_THAT(inBox, testing::ElementsAre("labTime", "labInfo"));
}

INSTANTIATE_TEST_SUITE_P(Rows, Networks,
                         testing::Values(Network{1, "ADTestAlertLayer"}, Network{5, "ADTestAlertLayer"},
                                         Network{99, ""}),
                         [](const testing::TestParamInfo<Network>& info) {
                           // The id keeps the names apart, as the test framework demands of the
                           // names in one suite.
                           return "Network" + std::to_string(info.param.sdkId);
                         });

}  // namespace
}  // namespace sg
