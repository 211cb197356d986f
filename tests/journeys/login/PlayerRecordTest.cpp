/*
 * Checks what becomes of a player's record through edits, restarts, a damaged file, a change of
 * player and a cloud copy, and how the wallet and the name follow the server. Changes go in
 * through `user()`, and the result is compared with the record on the server or with the requests
 * it has counted. A reply is seen only after the game has been stepped or waited on.
 */
#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/utils/bridge/BridgeEvents.h"
#include "journeys/login/LoginJourney.h"
#include "server/game/features/CloudCopyState.h"

namespace sg {
namespace {

using PlayerRecord = LoginJourney;

// The second training row has no "lv", which the restore has to read as level 1.
void giveCloudCopy(server::Player& record) {
  record.level = 9;
  record.state<server::CloudCopyState>() = {
      .gold = 7e20, .gunList = R"([{"lv":9}])", .train = R"([{"id":1,"lv":4},{"id":2}])"};
}

TEST_F(PlayerRecord, GoldIsWholeNeverNegativeAndCannotBeEdited) {
  player.start();
  user().updUserProperty({.gold = 30});
  // The balance runs on from row to row: 30 + 2.9 is kept as 32, 32 - 2.1 as 29, a NaN changes
  // nothing, and 29 - 50 stops at 0.
  for (const auto& [change, balance] :
       {std::pair{2.9, 32.0}, {-2.1, 29.0}, {std::nan(""), 29.0}, {-50.0, 0.0}}) {
    user().addGold(change, /*save=*/true);
    EXPECT_EQ(user().getUserGold(), balance) << change;
  }

  // Writes past the setters: the next change answers 0, not 1e9 + 1, and the one after it counts
  // on from there.
  const_cast<UserData&>(user().getUserData()).gold = 1e9;
  user().addGold(1, /*save=*/true);
  EXPECT_EQ(user().getUserGold(), 0);
  user().addGold(1, /*save=*/true);
  EXPECT_EQ(user().getUserGold(), 1);
}

TEST_F(PlayerRecord, OnlyAnotherPlayerWipesTheSave) {
  player.start();
  user().updUserProperty({.gold = 555});
  player.quit();
  for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder.path())) {
    // Overwritten while the game is closed, so the next start cannot read the 555 from this file.
    if (file.path().filename() != "gp_uf1001.data") continue;
    ASSERT_TRUE(replaceFile(file.path(), "damaged"));
  }
  player.start();
  EXPECT_EQ(user().getUserGold(), 555);

  user().setValueForKey(kChangeNameTime, 2);
  // Another pid starts the save afresh, with 20000 gold and no rename counted. Head 0 and level 0
  // are raised to 1, and "short" does not pass for an id card.
  user().setUserData(
      PlayerPart::fromJson(Json{{"pid", 7}, {"head_id", 0}, {"level", 0}, {"id_card", "short"}}));
  EXPECT_EQ(user().getUserGold(), 20000);
  EXPECT_EQ(user().getValueForKey(kChangeNameTime), 0);
  EXPECT_EQ(user().getUserData().headId, 1);
  EXPECT_EQ(user().getUserData().level, 1);
  EXPECT_FALSE(user().getPlayerIDCard());
}

TEST_F(PlayerRecord, ADeviceThatIsBehindIsRestoredAndThenUploads) {
  player.start([](server::Server& server) { server.game().editPlayer(giveCloudCopy); });
  EXPECT_GE(user().getUserGold(), 7e20);
  const auto training = user().getValueForKey(kTrainAttrDatas);
  ASSERT_GE(training.size(), 2);
  EXPECT_EQ(training[0].curLv, 4);
  EXPECT_EQ(training[1].curLv, 1);

  player.wait(5);
  EXPECT_EQ(faults().countRequests("SyncClientExtData"), 1);
  EXPECT_THAT(game().player().state<server::CloudCopyState>().train,
              testing::HasSubstr(R"({"id":2,"lv":1})"));
}

TEST_F(PlayerRecord, NothingIsUploadedWhileTheRestoreIsOutstanding) {
  player.start([](server::Server& server) {
    server.game().editPlayer(giveCloudCopy);
    // While the fetch is unanswered, an upload would replace the 7e20 gold of the copy with the
    // device's own.
    server.game().faults().add({.message = "FetchClientExtData", .effect = Effect::StaySilent});
  });
  player.wait(10);
  EXPECT_EQ(faults().countRequests("SyncClientExtData"), 0);
  EXPECT_EQ(game().player().state<server::CloudCopyState>().gold, 7e20);
}

TEST_F(PlayerRecord, ARefusedDiamondChangeLeavesTheBalance) {
  player.start([](server::Server& server) {
    server.game().editPlayer([](server::Player& record) { record.diamond = 15; });
  });
  std::vector<DiamondChange> changes;
  MsgListener view;
  view.regMsg(kResponseChangeDiamond, [&](const DiamondChange& change) { changes.push_back(change); });

  // 15 diamonds pay for the first change and leave 5. The second needs 10 and is refused, but
  // still reaches the listener.
  for (int i = 0; i < 2; ++i) {
    user().requestChangeDiamond(kDiamondAddOfflineRw, -10, {.gold = 99});
    player.step();
    EXPECT_EQ(user().getUserDiamond(), 5);
  }
  player.until("text:钻石变化处理错误(code=104)", 1);
  ASSERT_EQ(changes.size(), 2);
  EXPECT_TRUE(changes[0].ok());
  EXPECT_EQ(changes[0].updData.gold, 99);
  EXPECT_EQ(changes[1].positionId, kDiamondAddOfflineRw);
}

TEST_F(PlayerRecord, TheCashOutDataAreAskedForUntilTheyCome) {
  player.start();
  VuskWallet& wallet = user().wallet();
  faults().add({.message = "GetVskWithdrawData", .code = 7, .times = 1});
  // Code 7 answers the first request, so the second call sends again; the third finds the data and
  // sends nothing.
  for (const bool expectsRequest : {true, true, false}) {
    EXPECT_EQ(wallet.requestVuskCashInfo(), expectsRequest);
    player.step();
  }
  EXPECT_TRUE(wallet.getVuskBoolSupportPayMethod(VuskWay::kVuskAuthZFB));

  sendMsg(kMiddleCashBindFinished, {200, R"({"way": 20001, "str": "小明"})"});
  EXPECT_EQ(wallet.getVuskBindInfo().alipayNickname, "小明");
  player.wait(1.2);
  // Two requests came from the loop above, and the third follows the binding.
  EXPECT_EQ(faults().countRequests("GetVskWithdrawData"), 3);

  player.restart();
  EXPECT_EQ(user().wallet().getVuskBindInfo().alipayNickname, user().getUserData().name);
}

TEST_F(PlayerRecord, AFailedBindingShowsTheWalletsOwnError) {
  player.start();
  // "oops" is no JSON, so the brackets stay empty. The 7 of the message shows in neither toast.
  for (const auto& [result, toast] : {std::pair{"oops", "绑定失败:code=()"},
                                      {R"({"error": "e1", "str": "取消"})", "绑定失败:code=(e1)取消"}}) {
    sendMsg(kMiddleCashBindFinished, {7, result});
    player.until(std::string("text:") + toast, 1);
  }
  EXPECT_FALSE(user().wallet().getVuskBindInfo().isBindAliPay);
}

TEST_F(PlayerRecord, NameAndAttestationLast) {
  player.start();
  // The second request asks for the name the player already has, so one rename is counted and not
  // two.
  for (int i = 0; i < 2; ++i) {
    user().requestChangeName("快枪手");
    player.step();
  }
  player.until("text:昵称没有变化", 1);
  user().requestAttest("张三", "11010519491231002X");
  player.step();

  player.restart();
  EXPECT_EQ(user().getUserData().name, "快枪手");
  EXPECT_EQ(user().getValueForKey(kChangeNameTime), 1);
  EXPECT_TRUE(user().getPlayerIDCard());
}

}  // namespace
}  // namespace sg
