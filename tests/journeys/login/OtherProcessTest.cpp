/*
 * Runs the server as a child process and lets two players, each with a data folder of their own,
 * log in to it in turn, so that player ids and diamonds must outlive the switch between them.
 */
#include "journeys/login/LoginJourney.h"
#include "support/ChildProcess.h"

namespace sg {
namespace {

TEST_F(LoginJourney, AServerOfItsOwnKeepsTwoPlayersApart) {
  // Port 0 lets the system choose a free port, so the address has to be read from the greeting.
  const ChildProcess server("sixteen-server", {"--port", "0", "--data-dir", dataFolder / "server"});
  const std::string greeting = server.readLine();
  ASSERT_THAT(greeting, testing::StartsWith("listening on http://"));
  player.options.game.serverUrl = greeting.substr(greeting.find("http://"));

  const auto playAs = [&](const char* name) {
    player.quit();
    player.options.game.dataFolder = dataFolder / name;
    player.start();
    return user().getUserData();
  };

  const UserData ann = playAs("ann");
  user().requestChangeDiamond(kAdPosDiamondStore1, 25);
  ASSERT_TRUE(player.waitFor([] { return user().getUserDiamond() == 25; }));

  const UserData bob = playAs("bob");
  EXPECT_NE(bob.pid, ann.pid);
  EXPECT_EQ(bob.diamond, 0);

  const UserData annAgain = playAs("ann");
  EXPECT_EQ(annAgain.pid, ann.pid);
  EXPECT_EQ(annAgain.diamond, 25);
  player.quit();
}

}  // namespace
}  // namespace sg
