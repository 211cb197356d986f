/*
 * Plays the dialog that pays a growing amount for each video watched. The tests compare the
 * ladder's labels with the amount in the server's record and let the waits between videos pass by
 * sending the game to the background. A video left early must change nothing, and the day's ten
 * videos must end in a closed button.
 */
#include "app/models/red/RedManager.h"
#include "app/views/alert/red/RedPopups.h"
#include "journeys/red_packets/RedPacketJourney.h"

namespace sg {
namespace {

class Cornucopia : public RedPacketJourney {
 protected:
  void openCornucopia() {
    alertRoot().red().showMoreAwordBoxAlert();
    player.until("HongzuanMoreawAlertLayer/btnVideo");
    player.wait(0.5);
  }
  // An offer needs both signs, an enabled button and the visible video node, so a half-updated
  // dialog does not pass for one.
  bool offersVideo() const {
    return isEnabled("HongzuanMoreawAlertLayer/btnVideo") &&
           player.sees("HongzuanMoreawAlertLayer/nodeVideo");
  }
  // Joins four labels into one string so that a single comparison catches them out of step: videos
  // watched, this reward, the increase for the next one and the videos left.
  std::string ladder() const {
    return player.textOf("labTotalGet") + " " + player.textOf("labThisCount") + " " +
           player.textOf("labNextCount") + " " + player.textOf("labRemCount");
  }
};

TEST_F(Cornucopia, EachVideoPaysTheNextRungAndWaitsLongerBeforeTheOneAfter) {
  start();
  openCornucopia();
  look("cornucopia");
  EXPECT_EQ(player.textOf("labMaxCount"), "0.50元");
  EXPECT_EQ(ladder(), "0 0.05元 +0.03元 当前剩余：10次");
  EXPECT_TRUE(offersVideo());

  // Leaving early earns nothing and starts no wait, so the same rung is still on offer.
  player.press("btnVideo");
  player.leaveVideoEarly();
  EXPECT_EQ(game().player().amount, 0);
  EXPECT_TRUE(offersVideo());

  player.press("btnVideo");
  player.watchVideo();
  look("cornucopia-waiting");
  EXPECT_EQ(game().player().amount, 5);
  EXPECT_EQ(gMgr->getUserManager().getUserAmount(), 5);
  EXPECT_TRUE(player.reads("恭喜，聚宝成功"));
  EXPECT_EQ(ladder(), "1 0.08元 +0.02元 当前剩余：9次");
  EXPECT_FALSE(offersVideo());
  EXPECT_FALSE(player.textOf("labCoolTime").empty());

  // A minute away covers the first wait; the short time after it lets the dialog notice.
  player.background(60);
  player.wait(1.5);
  EXPECT_TRUE(offersVideo());
}

TEST_F(Cornucopia, TheLastRungRepeatsUntilTheDaysVideosAreUsedUp) {
  start();
  openCornucopia();
  for (int view = 1; view <= 10; ++view) {
    SCOPED_TRACE(view);
    ASSERT_TRUE(offersVideo());
    player.press("btnVideo");
    player.watchVideo();
    // The longest wait is ten minutes; five away from the game would log in again.
    for (int turn = 0; turn < 5 && !offersVideo() && view < 10; ++turn) {
      player.background(150);
      player.wait(1.5);
    }
  }
  look("cornucopia-done");
  EXPECT_EQ(game().player().amount, 215);
  EXPECT_EQ(ladder(), "10 0.50元 +0.00元 当前剩余：0次");
  EXPECT_EQ(player.textOf("labCoolTime"), "明天继续");
  EXPECT_FALSE(isEnabled("HongzuanMoreawAlertLayer/btnVideo"));
  EXPECT_EQ(game().faults().countRequests("RcCornucopiaReward"), 10);
}

}  // namespace
}  // namespace sg
