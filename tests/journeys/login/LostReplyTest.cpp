#include <functional>
#include <numeric>
#include <ostream>
#include <string>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameSpeedManager.h"
#include "app/models/market/ShopManager.h"
#include "app/models/user/TrainManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/exchange/ExchangePopups.h"
#include "app/views/alert/red/RedPopups.h"
#include "engine/widgets/Widget.h"
#include "server/Server.h"
#include "server/game/GameFaults.h"
#include "server/game/GameServer.h"
#include "support/DebugLog.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

using Effect = server::GameFault::Effect;

/// A request that changes the wallet, whose reply is lost with its socket: once connected again the game
/// shows what the server holds, and has done what the server has taken, once.
class LostReply : public Journey {
 protected:
  server::GameServer& game() { return player.server().game(); }
  server::Player record() { return game().player(); }
  int diamondChanges() { return game().faults().countRequests("UpdateDiamond"); }
  static bool isEnabled(const std::string& target) {
    const auto* button = dynamic_cast<const Widget*>(screen::find(target));
    return button && button->isEnabled();
  }
  static int64_t diamondsShown() { return gMgr->getUserManager().getUserDiamond(); }
};

struct Purchase {
  std::string name;
  /// Opens the popup and answers the button that buys.
  std::function<std::string(Player&)> open;
  /// What the purchases have done so far, as a number that each one raises by 1 at least, and a few seconds
  /// of play by less.
  std::function<double()> work;

  friend void PrintTo(const Purchase& purchase, std::ostream* out) { *out << purchase.name; }
};

int trainedLevels() {
  const auto rows = gMgr->getTrainManager().getTrainDatas();
  return std::accumulate(rows.begin(), rows.end(), 0,
                         [](int sum, const TrainData& row) { return sum + row.curLv; });
}

const Purchase kPurchases[] = {
    {"Training",
     [](Player& player) {
       player.press("btn_train");
       player.until("TrainAlertLayer");
       return std::string("train1/btnDiamond");
     },
     [] { return static_cast<double>(trainedLevels()); }},
    {"SpeedUp",
     [](Player& player) {
       player.press("btn_rdspeed");
       // A veteran comes back to a speed-up that still runs.
       player.until("SpeedupAlertLayer/btnDiamond", 600);
       return std::string("SpeedupAlertLayer/btnDiamond");
     },
     [] { return static_cast<double>(gMgr->getSpeedCtrlManager().getAttachSpeedState().nexLevel); }},
    {"GoldExchange",
     [](Player& player) {
       alertRoot().exchange().showGoldExchangeAlert();
       player.until("GoldExchangeAlertLayer");
       return std::string("pnl1/btnExchange");
     },
     [] { return gMgr->getUserManager().getUserGold() / gMgr->getShopManager().getGoldExchangeConfig(12); }},
};

struct Loss {
  std::string name;
  Effect effect;
  /// Whether the server made the change before the socket went.
  bool isTaken;

  friend void PrintTo(const Loss& loss, std::ostream* out) { *out << loss.name; }
};

const Loss kLosses[] = {{"AfterTheChange", Effect::LoseReply, true},
                        {"BeforeTheChange", Effect::DropSocket, false}};

class ADiamondChange : public LostReply, public testing::WithParamInterface<std::tuple<Purchase, Loss>> {};

TEST_P(ADiamondChange, WhoseReplyIsLostIsDoneOnceIfTheServerMadeItAndTheButtonBuysAgain) {
  const auto& [purchase, loss] = GetParam();
  player.startPlaying(asVeteran({.guns = {12}, .diamonds = 500}));
  const std::string button = purchase.open(player);
  game().faults().forgetRequests();
  game().faults().add({.message = "UpdateDiamond", .effect = loss.effect, .times = 1});
  const double work = purchase.work();

  player.press(button);
  player.wait(3);
  ASSERT_EQ(diamondChanges(), 1);
  EXPECT_EQ(record().diamond < 500, loss.isTaken);
  EXPECT_EQ(diamondsShown(), record().diamond);
  EXPECT_EQ(player.textOf("node_diamond/labDiamond"), getNumberStr(static_cast<double>(record().diamond)));
  EXPECT_EQ(purchase.work() >= work + 1, loss.isTaken);
  const double afterLoss = purchase.work();
  player.dismissPopups();
  EXPECT_LT(purchase.work(), afterLoss + 1) << "the work was done twice";

  // The screen is live again: the next purchase is made, and not refused for diamonds that are gone.
  const int64_t diamonds = record().diamond;
  purchase.open(player);
  player.press(button);
  player.wait(2);
  EXPECT_EQ(diamondChanges(), 2);
  EXPECT_LT(record().diamond, diamonds);
  EXPECT_EQ(diamondsShown(), record().diamond);
  EXPECT_GE(purchase.work(), afterLoss + 1);
}

INSTANTIATE_TEST_SUITE_P(Purchases, ADiamondChange,
                         testing::Combine(testing::ValuesIn(kPurchases), testing::ValuesIn(kLosses)),
                         [](const auto& info) {
                           return std::get<0>(info.param).name + std::get<1>(info.param).name;
                         });

TEST_F(LostReply, AMailClaimIsShownClaimedWithTheServersBalances) {
  player.finishTutorial();
  player.dismissPopups();
  player.pressInMenu("btnMail");
  player.until("btnCell");
  player.press("btnCell");
  player.until("MailDetailAlertLayer/btnGet");
  const int64_t diamonds = record().diamond;
  game().faults().add({.message = "RcMailAttachment", .effect = Effect::LoseReply, .times = 1});

  player.press("MailDetailAlertLayer/btnGet");
  player.wait(3);
  ASSERT_GT(record().diamond, diamonds) << "the server has not paid the claim";
  player.snapshot("mail-claimed-after-a-lost-reply");
  EXPECT_TRUE(player.sees("MailDetailAlertLayer/imgState"));
  EXPECT_FALSE(isEnabled("MailDetailAlertLayer/btnGet"));
  EXPECT_EQ(diamondsShown(), record().diamond);
  EXPECT_EQ(gMgr->getUserManager().getUserAmount(), record().amount);

  player.dismissPopups();
  player.snapshot("home-after-a-lost-claim");
  EXPECT_EQ(player.textOf("node_diamond/labDiamond"), std::to_string(record().diamond));
  EXPECT_EQ(player.textOf("node_amount/labValue"), getCurrencyStr(record().amount));
}

TEST_F(LostReply, ARewardShowsTheServersMoney) {
  player.startPlaying(asVeteran({.guns = {12}}));
  alertRoot().red().showNewPetHongzuanAlert(10);
  game().faults().add({.message = "RcLevelReward", .effect = Effect::LoseReply, .times = 1});
  const int64_t amount = record().amount;

  player.press("btnOpen");
  player.watchVideo();
  player.wait(3);
  ASSERT_GT(record().amount, amount) << "the server has not paid the reward";
  EXPECT_EQ(gMgr->getUserManager().getUserAmount(), record().amount);
  player.dismissPopups();
  EXPECT_EQ(player.textOf("node_amount/labValue"), getCurrencyStr(record().amount));
}

/// What a debug game has written to its log files.
std::string debugLog() {
  return debugLogIn(gAppMiddleMgr->device_getUserDataSavePath());
}

/// A diamond balance that the wallet cannot hold: the reply is taken for an unreadable one.
class AWrongBalance : public LostReply, public testing::WithParamInterface<std::string> {};

TEST_P(AWrongBalance, KeepsTheWalletUntilItHasReadTheServersAgainAndIsNamedOnTheConsole) {
  // A debug build, which keeps a log.
  player.isRelease = false;
  player.startPlaying(asVeteran({.guns = {12}, .diamonds = 500}));
  const Purchase& training = kPurchases[0];
  const std::string button = training.open(player);
  const double work = training.work();
  game().faults().forgetRequests();
  game().faults().add({.message = "UpdateDiamond",
                       .effect = Effect::Patch,
                       .data = R"({"diamond": )" + GetParam() + "}",
                       .times = 1});

  player.press(button);
  player.wait(3);
  EXPECT_THAT(debugLog(), testing::HasSubstr("UpdateDiamond #"));
  EXPECT_THAT(debugLog(), testing::HasSubstr("is unreadable: its diamond is no balance of the wallet"));
  ASSERT_LT(record().diamond, 500) << "the server made the change";
  EXPECT_EQ(game().faults().countRequests("FetchData"), 1) << "the balances are read again";
  EXPECT_EQ(diamondsShown(), record().diamond);
  EXPECT_EQ(training.work(), work + 1) << "the change was done once";

  // The wallet pays for what the server's balance pays for.
  player.dismissPopups();
  training.open(player);
  player.press(button);
  player.wait(2);
  EXPECT_EQ(diamondChanges(), 2);
  EXPECT_EQ(diamondsShown(), record().diamond);
}

INSTANTIATE_TEST_SUITE_P(Values, AWrongBalance, testing::Values("1e308", R"("abc")", "12.5", "true", "-1"),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return std::to_string(info.index);
                         });

/// A balance below zero in the data of a login, or of a read of the balances after a lost reply.
struct BelowZero {
  std::string name;
  /// What the server holds.
  Veteran veteran;
  /// Merged into the reply of "FetchData".
  std::string patch;
  /// Whether the diamond change of a training loses its reply first, so that "FetchData" reads the balances.
  bool losesAChange = false;

  friend void PrintTo(const BelowZero& spoilt, std::ostream* out) { *out << spoilt.name; }
};

class ABalanceBelowZero : public LostReply, public testing::WithParamInterface<BelowZero> {};

TEST_P(ABalanceBelowZero, IsReadAgainUntilTheWalletShowsTheServers) {
  const BelowZero& spoilt = GetParam();
  const auto spoil = [&] {
    game().faults().add({.message = "FetchData", .effect = Effect::Patch, .data = spoilt.patch, .times = 1});
  };
  player.startPlaying([&](server::Server& host) {
    asVeteran(spoilt.veteran)(host);
    if (!spoilt.losesAChange) spoil();
  });
  if (spoilt.losesAChange) {
    const std::string button = kPurchases[0].open(player);
    spoil();
    game().faults().add({.message = "UpdateDiamond", .effect = Effect::LoseReply, .times = 1});
    player.press(button);
    player.wait(8);
    ASSERT_LT(record().diamond, spoilt.veteran.diamonds) << "the server made the change";
    player.dismissPopups();
  }

  EXPECT_EQ(diamondsShown(), record().diamond);
  EXPECT_EQ(gMgr->getUserManager().getUserAmount(), record().amount);
  EXPECT_EQ(player.textOf("node_diamond/labDiamond"), std::to_string(record().diamond));
  EXPECT_EQ(player.textOf("node_amount/labValue"), getCurrencyStr(record().amount));
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ABalanceBelowZero,
    testing::Values(
        BelowZero{"LoginDiamonds", {.guns = {12}, .diamonds = 10}, R"({"player": {"diamond": -1}})"},
        BelowZero{"LoginNoDiamonds", {.guns = {12}}, R"({"player": {"diamond": -1}})"},
        BelowZero{"LoginMoney", {.guns = {12}, .amount = 30}, R"({"player": {"amount": -1}})"},
        BelowZero{"BalancesRead",
                  {.guns = {12}, .diamonds = 500},
                  R"({"player": {"diamond": -1}})",
                  /*losesAChange=*/true}),
    [](const testing::TestParamInfo<BelowZero>& info) { return info.param.name; });

// The cloud copy's gold is the board's, and no balance below zero: the login says that it failed, and the
// next one restores the copy.
TEST_F(LostReply, ACloudCopyWithAGoldBelowZeroIsRestoredByTheNextLogin) {
  player.launch([](server::Server& host) {
    asVeteran({.guns = {12}, .gold = 20000})(host);
    host.game().faults().add(
        {.message = "FetchClientExtData", .effect = Effect::Patch, .data = R"({"gold": -1})", .times = 1});
  });
  const bool isRefused =
      player.waitFor(
          [&] { return player.sees("NormalAlertLayer/btnRight") || player.scene() == "HomeScene"; }, 15) &&
      player.sees("NormalAlertLayer/btnRight");
  EXPECT_TRUE(isRefused) << "the login took the copy";
  if (isRefused) player.press("NormalAlertLayer/btnRight");
  player.until("HomeScene");
  player.dismissPopups();
  EXPECT_GE(gMgr->getUserManager().getUserGold(), 20000);
  EXPECT_EQ(player.textOf("node_gold/labGold"), getNumberStr(gMgr->getUserManager().getUserGold()));
}

}  // namespace
}  // namespace sg
