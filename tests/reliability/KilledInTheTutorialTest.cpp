#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "app/models/ManagerRegistry.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/user/UserManager.h"
#include "reliability/DrivenGame.h"
#include "server/Server.h"
#include "server/game/GameServer.h"
#include "support/Journey.h"

namespace sg {
namespace {

using std::chrono::seconds;

struct TutorialKill {
  const char* name;
  /// What is played after the new player's packet has been turned down, up to the kill.
  std::vector<std::string> moves;
  /// The guns' levels on the seats, from seat 1, and the step that the tutorial shows next.
  std::vector<int> levels;
  int nextStep;

  friend void PrintTo(const TutorialKill& kill, std::ostream* out) { *out << kill.name; }
};

/// A new player's game is killed as a phone kills it, in the frame of a step of the tutorial or a little
/// later: the next start shows the board that the step left, and the step after it.
class KilledInTheTutorial : public Journey, public testing::WithParamInterface<TutorialKill> {};

TEST_P(KilledInTheTutorial, TheNextStartShowsTheStepsBoardAndTheStepAfterIt) {
  {
    DrivenGame game("sixteen-drive",
                    {"--data-dir", dataFolder.path().string(), "--now", std::to_string(kStartTime)},
                    dataFolder / "stderr.txt");
    const auto ask = [&](const std::string& command) {
      return game.ask(command, DrivenGame::Clock::now() + seconds(60)).value_or("no answer");
    };
    for (const char* command : {"until HomeScene 60", "wait 2", "back", "wait 1"})
      ASSERT_EQ(ask(command), "ok");
    for (const std::string& move : GetParam().moves) ASSERT_EQ(ask(move), "ok") << move;
    game.kill();
  }

  player.clock.advance(60);
  player.start();
  player.dismissPopups();
  player.wait(1);
  std::vector<int> levels;
  for (int seatId = 1; seatId <= static_cast<int>(GetParam().levels.size()); ++seatId) {
    const GunPtr gun = player.gunOn(seatId);
    levels.push_back(gun ? gun->level : 0);
  }
  EXPECT_EQ(levels, GetParam().levels);
  const GuideManager& guide = gMgr->getGuideManager();
  EXPECT_FALSE(guide.isMainlineGuideFinish());
  for (int step = MainGuideStep::kFirstBuy; step < GetParam().nextStep; ++step)
    EXPECT_TRUE(guide.isDoneGuideStep(step));
  EXPECT_TRUE(player.reads(guide.getConfigGuideStepById(GetParam().nextStep)->content));
  // The login's copy tells the server of the level that the board has reached.
  const int level = GetParam().nextStep > MainGuideStep::kMerge ? 2 : 1;
  player.wait(5);
  EXPECT_EQ(gMgr->getUserManager().getUserData().level, level);
  EXPECT_EQ(player.server().game().player().level, level);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, KilledInTheTutorial,
    testing::Values(
        TutorialKill{"InTheFrameOfTheSecondPurchase", {"tap btn_buy", "wait 1", "tap btn_buy"}, {1, 1}, 13},
        TutorialKill{"InTheFrameOfTheMerge",
                     {"tap btn_buy", "wait 1", "tap btn_buy", "wait 1", "drag seat:1 seat:2"},
                     {0, 2},
                     14},
        TutorialKill{"AFrameAfterTheMerge",
                     {"tap btn_buy", "wait 1", "tap btn_buy", "wait 1", "drag seat:1 seat:2", "wait 0.04"},
                     {0, 2},
                     14},
        TutorialKill{"ASecondAfterTheMerge",
                     {"tap btn_buy", "wait 1", "tap btn_buy", "wait 1", "drag seat:1 seat:2", "wait 1"},
                     {0, 2},
                     14}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sg
