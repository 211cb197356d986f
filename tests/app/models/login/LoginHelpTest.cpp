/*
 * Drives the login screen's question list from a table planted on the test server to the rows the
 * manager gives out. Each test starts a player whose server serves its own FAQConfig, then reads
 * the list through the manager registry. Rows are filtered by the device's channel and renumbered
 * from 1, and the result is held until initConfig runs again.
 */
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/configs/GameStateConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/login/LoginHelpManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "launch/configs/LaunchGlobals.h"
#include "server/Server.h"
#include "server/params/Tables.h"
#include "support/Journey.h"

namespace sg {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

using LoginHelp = Journey;

/// The desktop's own channel, and one that the test server may pretend to be.
constexpr int kDesktop = 997;
constexpr int kOther = 12;

// The rows are captured by value, so the setup lambda owns its text however long start keeps it.
// The table has to be replaced inside that lambda, since start is what hands over the server.
void startWithQuestions(Player& player, const std::string& rows) {
  player.start([rows](server::Server& server) {
    server.tables().replace(server::Tables::Set::GameConfigs, "FAQConfig", parseJson(rows));
  });
}

// A missing channel list admits every device, while an empty one admits none, so row 51 goes. An
// empty unchannel list excludes nobody, so row 57 stays. Where both lists name 997, as in row 56,
// the exclusion wins. That leaves rows 50, 52, 55 and 57, which get ids 1 to 4.
TEST_F(LoginHelp, OnlyTheRowsOfTheDevicesChannelAreKeptInTableOrderAndNumberedAgain) {
  player.isRelease = false;
  startWithQuestions(player, R"([
      {"id": 50, "seq": 3, "question": "任何渠道", "answer": "甲"},
      {"id": 51, "seq": 1, "question": "空的渠道表", "answer": "乙", "channel": []},
      {"id": 52, "seq": 2, "question": "本渠道", "answer": "丙", "channel": [12, 997]},
      {"id": 53, "seq": 9, "question": "别的渠道", "answer": "丁", "channel": [12]},
      {"id": 54, "seq": 0, "question": "本渠道除外", "answer": "戊", "unchannel": [997]},
      {"id": 55, "seq": 8, "question": "别的渠道除外", "answer": "己", "unchannel": [12], "channel": [997]},
      {"id": 56, "seq": 7, "question": "两表都有", "answer": "庚", "channel": [997], "unchannel": [997]},
      {"id": 57, "seq": 5, "question": "空的除外表", "answer": "辛", "unchannel": []}])");
  ASSERT_EQ(gAppMiddleMgr->device_getChannelId(), kDesktop);

  LoginHelpManager& help = gMgr->getLoginHelpManager();
  EXPECT_EQ(&help, &gMgr->getLoginHelpManager());
  // The fields run id, seq, question, answer, channel, unchannel. The seq values 3, 2, 8, 5 show
  // that the rows are not sorted by seq.
  EXPECT_THAT(help.getLoginHelpDict(),
              ElementsAre(FieldsAre(1, 3, "任何渠道", "甲", std::nullopt, std::nullopt),
                          FieldsAre(2, 2, "本渠道", "丙", testing::_, std::nullopt),
                          FieldsAre(3, 8, "别的渠道除外", "己", testing::_, testing::_),
                          FieldsAre(4, 5, "空的除外表", "辛", std::nullopt, testing::_)));

  // The list stays as built until it is built again, here on a channel of its own.
  gLaunch->LaunchSrvPath = launch::kTestSrvPath;
  setValue(kDebugChannelId, kOther);
  // The channel has changed by now, yet the old four rows must still be there; initConfig is what
  // applies the new channel.
  ASSERT_EQ(help.getLoginHelpDict().size(), 4);
  help.initConfig();
  std::vector<std::string> questions;
  for (const LoginHelpData& row : help.getLoginHelpDict()) questions.push_back(row.question);
  // On channel 12, rows 53 and 54 come in, 55 drops out through its unchannel list, and 56 is
  // refused because its channel list names 997 alone.
  EXPECT_THAT(questions, ElementsAre("任何渠道", "本渠道", "别的渠道", "本渠道除外", "空的除外表"));
  EXPECT_EQ(help.getLoginHelpDict().back().id, 5);
}

TEST_F(LoginHelp, NoTableOrAnEmptyOneGivesNoQuestions) {
  for (const char* rows : {"null", "[]"}) {
    startWithQuestions(player, rows);
    EXPECT_THAT(gMgr->getLoginHelpManager().getLoginHelpDict(), IsEmpty()) << rows;
    // The next round starts the same player again with other rows, so this session has to end
    // first.
    player.quit();
  }
}

}  // namespace
}  // namespace sg
