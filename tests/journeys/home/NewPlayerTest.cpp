#include <functional>
#include <map>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "HomeJourney.h"
#include "app/models/game/Stages.h"
#include "app/models/guide/GuideManager.h"
#include "app/utils/text/NumberText.h"
#include "server/game/GameServer.h"
#include "server/game/features/CashoutState.h"

namespace sg {
namespace {

constexpr int kSeats = 16;
constexpr int kGoalLevel = 7;

/// A new player's first hours, played as a player would: only by looking at the screen and touching it.
class NewPlayer : public HomeJourney {
 protected:
  server::GameServer& host() { return player.server().game(); }
  int64_t amountOnServer() { return host().player().amount; }

  /// Opens a red envelope by its video, and expects the screen and the server to agree on what it paid.
  void openEnvelope() {
    const int64_t before = amountOnServer();
    player.press("btnOpen");
    player.watchVideo();
    player.until("nodeOpened/labRmb");
    EXPECT_GT(amountOnServer(), before);
    EXPECT_EQ(player.textOf("nodeOpened/labRmb"), getCurrencyStr(amountOnServer() - before));
    ++seen["envelope"];
    player.press("nodeOpened/btnOK");
  }

  /// Answers what pops up: red envelopes are opened, a new gun is looked at, the rest is closed.
  void answerPopups() {
    for (int answered = 0; player.hasPopup() && answered < 12; ++answered) {
      player.wait(0.3);
      if (!player.hasPopup()) break;
      if (player.sees("btnOpen")) {
        openEnvelope();
      } else if (player.sees("GotNewGunAlertLayer")) {
        ++seen["new gun"];
        if (seen["new gun"] == 1) player.snapshot("new-gun");
        player.press("GotNewGunAlertLayer/btnOk");
      } else if (player.sees("pnl_result")) {
        player.wait(1);
      } else {
        player.dismissPopups();
      }
    }
  }

  /// Notes what the battle strip says about the stage that has just ended.
  void noteBattle() {
    if (!player.sees("pnl_result")) return;
    if (player.reads("胜 利") && !seen["won"]++) player.snapshot("stage-won");
    if (player.reads("失 败") && !seen["lost"]++) player.snapshot("stage-lost");
  }

  /// Opens boxes that have landed; a red box is paid for with a video.
  void openBoxes() {
    for (int seatId = 1; seatId <= kSeats; ++seatId) {
      const GunPtr gun = player.gunOn(seatId);
      if (!gun || gun->state == GunState::kLanding) continue;
      if (gun->isRedBox() && player.sees(seat(seatId) + "/imgRedBox")) {
        if (!seen["red box"]++) player.snapshot("red-box");
        const int64_t before = amountOnServer();
        player.press(seat(seatId));
        player.press("btnVedio");
        player.watchVideo();
        player.until("GotAmountAlertLayer");
        EXPECT_GT(amountOnServer(), before);
        EXPECT_EQ(player.textOf("node_amount/labValue"), getCurrencyStr(amountOnServer()));
        player.dismissPopups();
      } else if (gun->state == GunState::kBoxed && player.sees(seat(seatId) + "/imgGunBox")) {
        if (!seen["airdrop"]++) player.snapshot("airdrop");
        player.tap(seat(seatId));
        player.wait(1.2);
      }
    }
  }

  /// Drags the first gun that has a partner of the same level onto it.
  bool mergeAPair() {
    std::map<int, int> seatOfLevel;
    for (int seatId = 1; seatId <= kSeats; ++seatId) {
      const GunPtr gun = player.gunOn(seatId);
      if (!gun || !gun->isActive()) continue;
      if (const auto partner = seatOfLevel.find(gun->level); partner != seatOfLevel.end()) {
        player.merge(seatId, partner->second);
        return true;
      }
      seatOfLevel[gun->level] = seatId;
    }
    return false;
  }

  bool hasEmptySeat() const {
    for (int seatId = 1; seatId <= kSeats; ++seatId) {
      if (!player.gunOn(seatId)) return true;
    }
    return false;
  }

  /// Buys and merges, opens what lands and answers what pops up, until the condition holds.
  void play(const std::function<bool()>& until, int patience) {
    for (int moment = 0; moment < patience && !until(); ++moment) {
      answerPopups();
      noteBattle();
      openBoxes();
      if (mergeAPair()) continue;
      if (hasEmptySeat() && gold() >= game().prices().getBestBuyData().price) {
        player.buy();
      } else {
        player.wait(1);
      }
    }
    answerPopups();
  }

  void playUntilLevel(int level, int patience) {
    play([&] { return game().board().getTopGunLevel() >= level; }, patience);
  }

  /// Lets the battle go on without a stronger gun until a stage is lost.
  void playUntilLost(int patience) {
    for (int moment = 0; moment < patience && !seen["lost"]; ++moment) {
      player.wait(1);
      answerPopups();
      noteBattle();
      openBoxes();
    }
  }

  /// Merges what it can and buys nothing, so that airdrops find free seats.
  void waitForARedBox(int patience) {
    for (int moment = 0; moment < patience && !seen["red box"]; ++moment) {
      answerPopups();
      openBoxes();
      if (!mergeAPair()) player.wait(1);
    }
  }

  void spinTheSignInWheel() {
    player.pressInMenu("btnSign");
    player.until("SignAlertLayer");
    player.snapshot("sign-in");
    const double before = gold();
    const int64_t diamonds = host().player().diamond;
    const int64_t amount = amountOnServer();
    player.press("btnDraw");
    player.watchVideo();
    player.until("GotAmountAlertLayer", 10);
    player.snapshot("sign-in-prize");
    EXPECT_TRUE(gold() > before || host().player().diamond > diamonds || amountOnServer() > amount);
    player.dismissPopups();
    EXPECT_FALSE(player.hasPopup());
  }

  void withdrawForTheFirstTime() {
    const int64_t before = amountOnServer();
    player.press("Image_btn_rmb");
    player.until("btnWechat");
    player.snapshot("cashout");
    player.press("btnWechat");
    player.until("btnCommit");
    player.press("btnCommit");
    player.press("pnlRet/btnOK");
    const auto orders = host().player().state<server::CashoutState>().orders;
    ASSERT_EQ(orders.size(), 1);
    EXPECT_EQ(amountOnServer(), before - orders[0].amount);
    EXPECT_EQ(player.textOf("labRmbTotal"), getCurrencyStr(amountOnServer()));

    player.press("btnTXHis");
    player.until("text:审核中");
    player.snapshot("cashout-history");
    EXPECT_EQ(player.textOf("labOrder"), orders[0].id);
    player.dismissPopups();
    EXPECT_EQ(player.textOf("node_amount/labValue"), getCurrencyStr(amountOnServer()));
  }

  void collectOfflineEarnings() {
    player.until("OfflineAlertLayer", 10);
    player.snapshot("offline");
    const double earned = gold();
    player.press("OfflineAlertLayer/btnVideo");
    player.watchVideo();
    player.until("imgFanbei", 5);
    EXPECT_GT(gold(), earned);
    player.dismissPopups();
    player.wait(0.5);
    EXPECT_EQ(player.textOf("node_gold/labGold"), getNumberStr(gold()));
  }

  std::map<std::string, int> seen;
};

TEST_F(NewPlayer, PlaysFromTheWelcomePacketToLevelSevenAndComesBackToOfflineEarnings) {
  player.start();
  player.until("btnOpen");
  player.snapshot("welcome");
  openEnvelope();
  player.dismissPopups();

  player.buy(2);
  player.merge(1, 2);
  player.press("pnl_fight");
  EXPECT_TRUE(gMgr->getGuideManager().isMainlineGuideFinish());

  playUntilLevel(3, 600);
  playUntilLost(900);
  playUntilLevel(kGoalLevel, 3000);
  player.snapshot("level-7");
  EXPECT_GE(game().board().getTopGunLevel(), kGoalLevel);
  // Red boxes fall only from level 5 on, not from every airdrop, and only onto a free seat.
  waitForARedBox(1800);
  for (const char* event : {"airdrop", "red box", "won", "lost", "new gun"}) {
    EXPECT_GT(seen[event], 0) << event;
  }

  spinTheSignInWheel();
  withdrawForTheFirstTime();

  const int top = game().board().getTopGunLevel();
  const double goldBefore = gold();
  player.restart(2 * 3600);
  collectOfflineEarnings();
  EXPECT_GT(gold(), goldBefore);
  EXPECT_EQ(game().board().getTopGunLevel(), top);

  const Json stats = player.stats();
  EXPECT_EQ(stats["errors"], 0);
  EXPECT_EQ(stats["missing"], Json::array());
}

}  // namespace
}  // namespace sg
