/*
 * Plays the game's own advertisement: its countdown and payment, the change of pictures from video
 * to video, and its link. The first two tests use the server's tables as they are, while the last
 * brings its own row with two entries. Gold is compared with the sum at the start, so an extra
 * payment shows as well as a missing one.
 */
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "AdJourney.h"
#include "app/uikit/NetImage.h"
#include "app/utils/MsgManager.h"
#include "app/utils/bridge/BridgeEvents.h"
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
  // A set keeps an address once, so four videos give a size of 4 only if no picture came back.
  std::set<std::string> shown;
  for (int video = 1; video <= 4; ++video) {
    ASSERT_TRUE(askForGold());
    player.until("SelfADAlertLayer/nodePic/NetImage");
    const auto* picture = dynamic_cast<const NetImage*>(screen::find("SelfADAlertLayer/nodePic/NetImage"));
    ASSERT_NE(picture, nullptr);
    // The picture may still be loading when its node appears, so it gets two seconds to show.
    EXPECT_TRUE(player.waitFor([&] { return picture->getSprite()->isVisible(); }, 2)) << picture->getUrl();
    shown.insert(picture->getUrl());
    player.watchVideo();
  }
  EXPECT_EQ(shown.size(), 4);
}

TEST_F(OwnAd, ItsLinkOpensAWholeAddressAsItStandsAndAPathAmongTheStaticResourcesAndLeavesTheRewardAlone) {
  // The two entries come up in this order, one for each pass of the loop below. Both must end at
  // the same page, the first through its `{server}` mark and the second by being put under the
  // static resources.
  useNetwork(
      {{"id", "1"},
       {"sdk_id", 9},
       {"appDatas",
        Json::array({{{"pic", "tips/tip_merge.png"}, {"time", 3}, {"url", "{server}static/tips/index.html"}},
                     {{"pic", "tips/tip_battle.png"}, {"time", 3}, {"url", "tips/index.html"}}})}});
  start();
  const double gold = user().getUserGold();
  int clicks = 0;
  MsgListener listener;
  listener.regMsg(kMiddleAdClicked, [&](const AdEventMsg&) { ++clicks; });

  const struct {
    const char* entry;
    std::vector<std::string> opened;
  } cases[] = {{"a whole address", {player.server().url() + "static/tips/index.html"}},
               // Like the pictures, a page among the static resources.
               {"a bare path", {player.server().url() + "static/tips/index.html"}}};
  for (const auto& [entry, opened] : cases) {
    SCOPED_TRACE(entry);
    // Cleared for each pass, so the comparison sees the address of this click alone.
    native.openedUrls.clear();
    clicks = 0;
    ASSERT_TRUE(askForGold());
    player.until("SelfADAlertLayer/btnDownload");
    player.press("SelfADAlertLayer/btnDownload");
    EXPECT_EQ(native.openedUrls, opened);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(player.sees("SelfADAlertLayer/btnClose")) << "a click is no reward";
    player.watchVideo();
  }
  // Two watched videos at 500 gold make 1000, so the two clicks added nothing.
  EXPECT_EQ(user().getUserGold(), gold + 1000);
}

}  // namespace
}  // namespace sg
