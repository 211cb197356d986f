#include <set>
#include <string>

#include "AdJourney.h"
#include "app/uikit/NetImage.h"
#include "engine/scene/Sprite.h"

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

TEST_F(OwnAd, EachShowsItsPictureInTurn) {
  start();
  std::set<std::string> shown;
  for (int video = 1; video <= 4; ++video) {
    ASSERT_TRUE(askForGold());
    player.until("SelfADAlertLayer/nodePic/NetImage");
    const auto* picture = dynamic_cast<const NetImage*>(screen::find("SelfADAlertLayer/nodePic/NetImage"));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(player.waitFor([&] { return picture->getSprite()->isVisible(); }, 2)) << picture->getUrl();
    shown.insert(picture->getUrl());
    player.watchVideo();
  }
  EXPECT_EQ(shown.size(), 4);
}

}  // namespace
}  // namespace sg
