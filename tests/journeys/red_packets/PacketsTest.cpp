#include <fmt/format.h>

#include "app/models/game/GameManager.h"
#include "app/utils/XKTime.h"
#include "journeys/red_packets/RedPacketJourney.h"

namespace sg {
namespace {

using namespace testing;

class Packets : public RedPacketJourney {
 protected:
  /// Opens the envelope on screen, and expects what it shows to be what both sides have gained.
  void openEnvelope(const std::string& name) {
    const int64_t before = game().player().amount;
    player.until("btnOpen");
    look(name);
    player.press("btnOpen");
    player.watchVideo();
    look(name + "-opened");

    EXPECT_GT(game().player().amount, before);
    EXPECT_EQ(player.textOf("nodeOpened/labRmb"), getCurrencyStr(game().player().amount - before));
    player.press("nodeOpened/btnOK");
    expectBalanceAtHome();
  }

  void expectBalanceAtHome() { EXPECT_EQ(gMgr->getUserManager().getUserAmount(), game().player().amount); }

  void openBox() {
    alertRoot().showHongzuanBoxAlert();
    player.wait(0.5);
  }
};

TEST_F(Packets, ANewPlayerOpensTheWelcomePacket) {
  player.start();
  alertRoot().showRegisterHongzuanAlert();
  openEnvelope("packet-register");
}

TEST_F(Packets, ANewLevelAndAStageEachPayAPacket) {
  start();
  alertRoot().showNewPetHongzuanAlert(10);
  openEnvelope("packet-level");

  alertRoot().showStageAmountAlert(5);
  EXPECT_EQ(alertRoot().showStageAmountAlert(10), nullptr);
  openEnvelope("packet-stage");
}

TEST_F(Packets, AnEnvelopeOffersItsSealAgainWhateverWentWrong) {
  start();
  alertRoot().showRegisterHongzuanAlert();
  player.press("btnOpen");
  player.leaveVideoEarly();
  EXPECT_TRUE(isEnabled("btnOpen"));

  player.press("btnOpen");
  player.watchVideo();
  EXPECT_EQ(game().faults().countRequests("RcNewPlayerAmount"), 1);
  EXPECT_TRUE(isEnabled("btnOpen"));

  goOffline();
  player.press("btnOpen");
  player.watchVideo();
  EXPECT_TRUE(isEnabled("btnOpen"));
  EXPECT_EQ(game().player().amount, 0);
}

TEST_F(Packets, ARedBoxOnTheBoardPaysAndLeaves) {
  start({.guns = {10}, .redBoxes = 1});
  alertRoot().showHongzuanDPBoxAlert(gMgr->getGameManager().board().getGunDatas().back());
  look("packet-seat");

  game().faults().add({.message = "RcAirAmountReward", .code = 14, .times = 1});
  for (int attempt = 0; attempt < 2; ++attempt) {
    player.press("btnVedio");
    player.watchVideo();
  }
  EXPECT_FALSE(player.sees("HongzuanDPBoxAlertLayer"));
  EXPECT_GT(game().player().amount, 0);
  expectBalanceAtHome();
}

TEST_F(Packets, TheBoxPaysAndCoolsDown) {
  start();
  openBox();
  look("box");
  EXPECT_EQ(player.textOf("labRemCount"), "当前剩余：10次");

  player.press("btnVideo");
  player.watchVideo();
  look("box-cooling");
  EXPECT_GT(game().player().amount, 0);
  expectBalanceAtHome();
  EXPECT_EQ(player.textOf("labRemCount"), "当前剩余：9次");
  EXPECT_FALSE(isEnabled("btnVideo") || player.sees("nodeVideo"));

  player.background(125);
  player.wait(1.5);
  EXPECT_TRUE(isEnabled("btnVideo") && player.sees("nodeVideo"));
}

TEST_F(Packets, TheBoxStaysShutUntilItsClaimIsAnsweredOrLost) {
  start();
  openBox();
  game().faults().add({.message = "RcAmountBoxReward", .effect = Effect::StaySilent});
  player.press("btnVideo");
  player.watchVideo();
  EXPECT_FALSE(isEnabled("btnVideo"));

  game().faults().dropSockets();
  player.wait(2);
  EXPECT_TRUE(isEnabled("btnVideo"));

  goOffline();
  player.press("btnVideo");
  player.watchVideo();
  EXPECT_TRUE(isEnabled("btnVideo"));
}

TEST_F(Packets, AnEmptyBoxRecoversAndEndsBeforeThePlayersEyes) {
  start();
  const int64_t now = XKTime::GetCurrentTime();
  game().faults().add(
      {.message = "FetchAmountBoxData",
       .data = fmt::format(R"({{"rem_number": 0, "recover_tp": {}, "end_tp": {}}})", now + 3, now + 6)});
  openBox();
  look("box-empty");
  EXPECT_TRUE(player.reads("后恢复1次") && !isEnabled("btnVideo"));
  player.wait(3);
  EXPECT_TRUE(player.reads("当前剩余：1次") && isEnabled("btnVideo"));
  player.wait(3);
  EXPECT_TRUE(player.reads("活动结束") && !isEnabled("btnVideo"));
}

}  // namespace
}  // namespace sg
