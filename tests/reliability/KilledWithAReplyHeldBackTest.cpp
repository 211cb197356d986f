#include <chrono>
#include <numeric>
#include <string>

#include "app/models/ManagerRegistry.h"
#include "app/models/user/TrainManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/UserDefaults.h"
#include "common/Settings.h"
#include "reliability/DataFolderCheck.h"
#include "reliability/DrivenGame.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

using std::chrono::seconds;

int trainedLevels() {
  const auto rows = gMgr->getTrainManager().getTrainDatas();
  return std::accumulate(rows.begin(), rows.end(), 0,
                         [](int sum, const TrainData& row) { return sum + row.curLv; });
}

/// The game is killed after the server has made a diamond change, while the game holds its reply back as a
/// slow network would: the next login finds the change made, and does its work once.
class KilledWithAReplyHeldBack : public Journey {};

TEST_F(KilledWithAReplyHeldBack, ADiamondPurchaseIsDoneAtTheNextLogin) {
  player.startPlaying(asVeteran({.guns = {12}, .diamonds = 500}));
  const int levels = trainedLevels();
  // A debug build holds every reply back so long; the login's three fit in its ten seconds.
  setValue(StoreKey<double>{"testNetDelay"}, 2);
  player.quit();

  const DataFolderCheck check(dataFolder.path(), Settings::load());
  {
    DrivenGame game("sixteen-drive",
                    {"--data-dir", dataFolder.path().string(), "--debug", "--now",
                     std::to_string(player.clock.now() + 5)},
                    dataFolder / "stderr.txt");
    const auto ask = [&](const std::string& command) {
      return game.ask(command, DrivenGame::Clock::now() + seconds(60)).value_or("no answer");
    };
    ASSERT_EQ(ask("until HomeScene 60"), "ok");
    ASSERT_EQ(ask("wait 2"), "ok");
    // The sign-in greets the player.
    ASSERT_EQ(ask("back"), "ok");
    ASSERT_EQ(ask("wait 1"), "ok");
    ASSERT_EQ(ask("tap btn_train"), "ok");
    ASSERT_EQ(ask("until train1/btnDiamond 10"), "ok");
    ASSERT_EQ(ask("wait 1"), "ok");
    ASSERT_EQ(ask("tap train1/btnDiamond"), "ok");
    ASSERT_EQ(ask("wait 0.5"), "ok");
    game.kill();
  }
  const auto balances = check.serverBalances();
  ASSERT_TRUE(balances);
  ASSERT_LT(balances->diamond, 500) << "the server has not made the change";

  player.wait(10);
  player.start();
  player.wait(1);
  EXPECT_EQ(gMgr->getUserManager().getUserDiamond(), balances->diamond);
  EXPECT_EQ(trainedLevels(), levels + 1);

  player.restart();
  player.wait(1);
  EXPECT_EQ(trainedLevels(), levels + 1) << "the work was done twice";
}

}  // namespace
}  // namespace sg
