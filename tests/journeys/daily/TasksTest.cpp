#include <string>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/user/UserManager.h"
#include "server/Server.h"
#include "server/game/GameServer.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

class DailyTasks : public Journey {
 protected:
  int64_t diamondsOnServer() { return player.server().game().player().diamond; }

  void speedUp() {
    player.press("btn_rdspeed");
    player.until("SpeedupAlertLayer/btnAD");
    const std::string income = player.textOf("labGold_stx");
    player.press("SpeedupAlertLayer/btnAD");
    player.watchVideo();
    player.until("text:正在加速", 5);
    player.dismissPopups();
    EXPECT_NE(player.textOf("labGold_stx"), income) << "the income shows the bonus";
  }
};

TEST_F(DailyTasks, SpeedUpsAndTrainingFillTheFirstBoxWhichPaysDiamonds) {
  player.startPlaying(asVeteran({.guns = {8}, .diamonds = 100}));
  gMgr->getGameManager().airdrops().stopLandEggHandle();

  speedUp();
  player.untilGone("btn_rdspeed/node_anim", 400);
  player.dismissPopups();
  speedUp();

  player.press("btn_train");
  player.until("TrainAlertLayer");
  player.snapshot("training");
  const int64_t beforeTraining = diamondsOnServer();
  player.press("train1/btnDiamond");
  ASSERT_TRUE(player.waitFor([&] { return diamondsOnServer() < beforeTraining; }, 5));
  EXPECT_EQ(player.textOf("node_diamond/labDiamond"), std::to_string(diamondsOnServer()));
  player.dismissPopups();

  player.press("btn_task");
  player.until("TaskAlertLayer");
  player.snapshot("tasks-done");
  for (int claimed = 0; claimed < 2; ++claimed) {
    player.press("btnGet/imgFree");
    player.wait(1);
  }
  EXPECT_FALSE(player.sees("btnGet/imgFree"));
  EXPECT_EQ(player.textOf("labPoints"), "20");
  player.snapshot("tasks-claimed");

  const int64_t beforeBox = diamondsOnServer();
  player.press("Image_box_1");
  ASSERT_TRUE(player.waitFor([&] { return diamondsOnServer() == beforeBox + 10; }, 5));
  player.wait(1);
  player.snapshot("tasks-box");
  player.dismissPopups();
  EXPECT_TRUE(player.sees("Image_box_1/imgYlq_0") || !player.hasPopup());
  EXPECT_EQ(player.textOf("node_diamond/labDiamond"), std::to_string(diamondsOnServer()));
  EXPECT_EQ(gMgr->getUserManager().getUserDiamond(), diamondsOnServer());
}

}  // namespace
}  // namespace sg
