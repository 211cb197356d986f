/*
 * Plays red packets through against the test server: a popup is opened, its video watched, and the
 * balance in the client compared with the one on the server. Envelopes share openEnvelope(), while
 * the boxes are pressed step by step because they have states of their own, such as a cooldown or
 * an announcement still under way. Faults are queued on the server before the step that sends the
 * matching request. The failure tests then check whether the button comes back, since that decides
 * if the player can try again.
 */
#include <fmt/format.h>

#include "app/models/game/GameManager.h"
#include "app/models/login/LoginManager.h"
#include "app/utils/AppBase.h"
#include "app/utils/XKTime.h"
#include "app/views/alert/red/RedPopups.h"
#include "engine/base/Strings.h"
#include "journeys/red_packets/RedPacketJourney.h"

namespace sg {
namespace {

using namespace testing;

class Packets : public RedPacketJourney {
 protected:
  /// Opens the envelope on screen, and expects what it shows to be what both sides have gained.
  void openEnvelope(const std::string& name) {
    // Taken anew for each envelope, because the label shows the gain of this one packet and not
    // the whole balance. A test that opens two in a row depends on that.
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

  // The client keeps its own copy of the balance, which has to agree with the server once a reward
  // has been paid.
  void expectBalanceAtHome() { EXPECT_EQ(gMgr->getUserManager().getUserAmount(), game().player().amount); }

  // The popup asks for its data as it opens, so a fault for FetchAmountBoxData has to be added
  // before this call.
  void openBox() {
    alertRoot().red().showHongzuanBoxAlert();
    player.wait(0.5);
  }
};

TEST_F(Packets, ANewPlayerOpensTheWelcomePacket) {
  // Calls the player directly, since the fixture's start() would turn the account into a veteran.
  player.start();
  alertRoot().red().showRegisterHongzuanAlert();
  openEnvelope("packet-register");
}

TEST_F(Packets, ANewLevelAndAStageEachPayAPacket) {
  start();
  alertRoot().red().showNewPetHongzuanAlert(10);
  openEnvelope("packet-level");

  alertRoot().red().showStageAmountAlert(5);
  // While the packet of stage 5 is open, the call for 10 returns null, so openEnvelope() below
  // meets a single envelope.
  EXPECT_EQ(alertRoot().red().showStageAmountAlert(10), nullptr);
  openEnvelope("packet-stage");
}

TEST_F(Packets, AnEnvelopeOffersItsSealAgainWhateverWentWrong) {
  start();
  alertRoot().red().showRegisterHongzuanAlert();
  // Gives the pulse time to lift the seal above its normal size, without which the scale check
  // after the press would prove nothing.
  player.wait(0.1);
  player.press("btnOpen");
  EXPECT_GT(screen::find("nodeSeal")->getScale(), 1) << "the seal stops where its pulse had taken it";
  player.leaveVideoEarly();
  EXPECT_TRUE(isEnabled("btnOpen"));

  // The claim reaches the server once but pays this veteran nothing, as the balance of 0 at the
  // end confirms. The envelope still has to offer its button again.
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

TEST_F(Packets, OnAnAndroidPhoneTheCloseButtonComesLateAndNoNetworkLeavesTheVideoButtonsOff) {
  // This login bypasses start(), so the popups that greet the veteran are cleared by hand.
  logInOnAndroid(asVeteran({.guns = {10}, .redBoxes = 1}));
  player.wait(1);
  alertRoot().popAllAlertLayer();
  alertRoot().red().showRegisterHongzuanAlert();
  // The close button is still absent after 2.5 seconds. A second later it is fading in, at an
  // opacity of 25 out of 255.
  player.wait(2.5);
  EXPECT_FALSE(player.sees("HongzuanRegisterAlertLayer/btnClose"));
  player.wait(1);
  ASSERT_TRUE(player.sees("HongzuanRegisterAlertLayer/btnClose"));
  EXPECT_EQ(screen::find("HongzuanRegisterAlertLayer/btnClose")->getOpacity(), 25);

  // With its answer erased, the platform no longer names a network type, which the game takes for
  // having no network.
  native.answers.erase("app_getNetworkType");
  player.wait(4.1);
  gMgr->getLoginManager().closeConnect();
  player.press("btnOpen");
  player.wait(1);
  ASSERT_TRUE(player.sees("btnOpen")) << join(player.texts(), " | ");
  EXPECT_TRUE(player.reads("网络异常，请确保网络开启"));
  EXPECT_FALSE(isEnabled("btnOpen"));
  // Two readings 0.3 seconds apart would differ if the pulse were still running.
  const float scale = screen::find("nodeSeal")->getScale();
  player.wait(0.3);
  EXPECT_FLOAT_EQ(screen::find("nodeSeal")->getScale(), scale) << "the seal stands still";

  player.back();
  player.untilGone("HongzuanRegisterAlertLayer");
  // The veteran has one gun and one red box, and the box is the last entry of the board's data.
  alertRoot().red().showHongzuanDPBoxAlert(gMgr->getGameManager().board().getGunDatas().back());
  player.press("btnVedio");
  player.wait(1);
  ASSERT_TRUE(player.sees("btnVedio")) << join(player.texts(), " | ");
  EXPECT_FALSE(isEnabled("btnVedio"));
}

TEST_F(Packets, ARedBoxOnTheBoardPaysAndLeaves) {
  start({.guns = {10}, .redBoxes = 1});
  alertRoot().red().showHongzuanDPBoxAlert(gMgr->getGameManager().board().getGunDatas().back());
  look("packet-seat");

  // The fault is used up by the first claim. That attempt leaves the popup open for another press,
  // and the second one pays and closes it.
  game().faults().add({.message = "RcAirAmountReward", .code = 14, .times = 1});
  for (int attempt = 0; attempt < 2; ++attempt) {
    player.press("btnVedio");
    player.watchVideo();
  }
  EXPECT_FALSE(player.sees("HongzuanDPBoxAlertLayer"));
  EXPECT_GT(game().player().amount, 0);
  expectBalanceAtHome();
}

// One way in which the server can treat the announcement, with the message the player then reads.
struct SeatBoxCase {
  const char* name;
  /// What the server does with the announcement of the box.
  server::GameFault announcement;
  const char* toast;
};

class SeatBoxTaps : public Packets, public WithParamInterface<SeatBoxCase> {};

TEST_P(SeatBoxTaps, ASeatBoxThatIsNotAcceptedSaysWhyAndPlaysNoVideo) {
  start({.guns = {10}, .redBoxes = 1});
  const GunPtr box = gMgr->getGameManager().board().getGunDatas().back();
  // As the board file keeps a box that the server has not heard of yet.
  box->status = RedBoxStatus::kUnreported;
  game().faults().add(GetParam().announcement);
  alertRoot().red().showHongzuanDPBoxAlert(box);
  player.wait(1);

  player.press("btnVedio");
  player.wait(0.2);
  EXPECT_TRUE(player.reads(GetParam().toast)) << join(player.texts(), " | ");
  EXPECT_FALSE(app->isAlertOpen(AlertId::kAdAlertLayer));
  // Pressing the button does not announce the box a second time.
  EXPECT_EQ(game().faults().countRequests("AddAirAmount"), 1);
}

// The toast depends on how the announcement ended. Silence means it is still under way, and 2601
// gives the plain text. Code 14 appends its negative, (-14), while 300 counts as a lost connection
// and appends (0). The names become the endings of the test names.
INSTANTIATE_TEST_SUITE_P(Announcements, SeatBoxTaps,
                         Values(SeatBoxCase{"OnItsWay",
                                            {.message = "AddAirAmount",
                                             .effect = server::GameFault::Effect::StaySilent},
                                            "正在通讯中，请稍后再试"},
                                SeatBoxCase{"Refused",
                                            {.message = "AddAirAmount", .code = 2601},
                                            "该红包状态异常，请重启游戏与服务器同步数据"},
                                SeatBoxCase{"Failed",
                                            {.message = "AddAirAmount", .code = 14},
                                            "该红包状态异常，请重启游戏与服务器同步数据(-14)"},
                                SeatBoxCase{"LostToTheNetwork",
                                            {.message = "AddAirAmount", .code = 300},
                                            "该红包状态异常，请重启游戏与服务器同步数据(0)"}),
                         [](const auto& info) { return std::string(info.param.name); });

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

  // Time spent in the background counts towards the cooldown. The short wait afterwards lets the
  // open popup notice that it is over.
  player.background(125);
  player.wait(1.5);
  EXPECT_TRUE(isEnabled("btnVideo") && player.sees("nodeVideo"));
}

TEST_F(Packets, TheBoxStaysShutUntilItsClaimIsAnsweredOrLost) {
  start();
  openBox();
  // A claim without an answer may still be paid, so the button stays off until the connection
  // drops. Offline, further down, no claim can be under way and the button returns at once.
  game().faults().add({.message = "RcAmountBoxReward", .effect = server::GameFault::Effect::StaySilent});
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
  // The doubled braces are fmt's way of writing literal ones. By the waits alone, the first check
  // comes about 1.1 seconds after the data was made, the second at 4.1 and the third at 7.1. They
  // fall before the recovery at 3, between it and the end at 6, and after the end.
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
