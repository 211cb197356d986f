/*
 * Runs one test over a table of rows, one for each position. A row tells how to reach the offer,
 * which button starts the video, and which balance the reward moves. The test reads that balance
 * before and after the video, counts the requests the server received in between, and then looks
 * for a late second payment, for the analytics line and, where the server keeps the balance, at
 * the state after a restart.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "AdJourney.h"
#include "app/models/advertisement/AutoMerge.h"
#include "app/models/game/FreeGuns.h"
#include "app/models/game/GameSpeedManager.h"
#include "app/models/game/Income.h"
#include "app/models/user/TrainManager.h"
#include "app/utils/XKTime.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/boosts/BoostPopups.h"
#include "app/views/alert/market/MarketPopups.h"
#include "app/views/alert/offers/OfferPopups.h"
#include "app/views/alert/red/RedPopups.h"
#include "app/views/alert/task/TaskPopups.h"
#include "app/views/alert/wheel/WheelPopups.h"
#include "server/game/GameFaults.h"
#include "server/params/LogServer.h"

// Every position that offers a video, each played through the popup that offers it, against the local server:
// its reward comes once, on both sides where the server keeps the balance. Position 8 takes diamonds only,
// and 10 is nowhere offered.

namespace sg {
namespace {

// Declared ahead because the rows hold functions that take the fixture, while the fixture takes
// the row as its parameter type.
class Positions;

constexpr int kTopTableLevel = 100;

/// What a reward adds to, here and on the server.
struct Balance {
  double client = 0;
  /// Nothing for what only the device keeps.
  std::optional<double> server{};

  // Compares both halves. Two missing server values are equal, while a missing one differs from a
  // 0.
  bool operator==(const Balance&) const = default;
};

struct PositionRoad {
  PositionId position{};
  /// Opens the popup that offers the video, or leads the player to it.
  std::function<void(Positions&)> open;
  // Empty where `open` already leads into the video and nothing is left to press.
  std::string button;
  // Called several times in one test, so it must only read and change nothing.
  std::function<Balance(Positions&)> balance;
  /// The home screen offers it itself.
  bool atHome = false;
  /// A claim that the server answers.
  std::string claim{};
  /// What one reward adds, where it is always the same.
  std::optional<double> gain{};
  /// What the player's record needs on the server for the offer to be made.
  std::function<void(server::Player&)> record{};
  /// The second half of the video's analytics funnel id.
  int subId = 0;
};

// The test framework finds this by its name and prints the position in failures in place of the
// raw bytes of the row.
void PrintTo(const PositionRoad& road, std::ostream* out) {
  *out << "position " << static_cast<int>(road.position);
}

class Positions : public AdJourney, public testing::WithParamInterface<PositionRoad> {
 public:
  // The row functions are not members of the fixture, so what they need of its protected base is
  // passed on here as public.
  Player& actor() { return player; }
  static AdManager& ads() { return AdJourney::ads(); }
  static Board& board() { return AdJourney::board(); }
  Balance gold() { return {user().getUserGold()}; }
  Balance diamonds() {
    return {static_cast<double>(user().getUserDiamond()), double(game().player().diamond)};
  }
  Balance amount() { return {static_cast<double>(user().getUserAmount()), double(game().player().amount)}; }
  /// Gold and diamonds alike, as a sudden event pays either.
  Balance goldAndDiamonds() {
    return {user().getUserGold() + static_cast<double>(user().getUserDiamond()),
            double(game().player().diamond)};
  }
  /// Those of every level that waits.
  Balance freeGuns() {
    // Adds up the levels from 1 to 100, so the row need not know which level the reward brings.
    double count = 0;
    for (int level = 1; level <= kTopTableLevel; ++level) {
      count += gMgr->getGameManager().freeGuns().getFreeGunCount(level);
    }
    return {count};
  }
  Balance levels() {
    // A level gained by one gun raises the sum, whichever gun it was.
    double sum = 0;
    for (const GunPtr& gun : board().getGunDatas()) sum += gun->level;
    return {sum};
  }
  Balance trainLevels() {
    double sum = 0;
    for (const TrainData& train : gMgr->getTrainManager().getTrainDatas()) sum += train.curLv;
    return {sum};
  }
  // The balance is a point in time here, so a reward counts as paid when the end moves later.
  Balance autoMergeEnd() { return {double(ads().autoMerge().getAutoMergeEndTime())}; }
  Balance speedUpTime() { return {double(gMgr->getSpeedCtrlManager().getAttachSpeedKeepTime())}; }

  void open(AlertLayerBase* popup) {
    // A popup that was refused comes back as null, and stopping here names the cause before a
    // press fails on a missing button.
    if (!popup) throw tools::DriverError("the popup does not open");
    player.wait(1);
  }
  GunPtr gunOfLevel(int level) {
    for (const GunPtr& gun : board().getGunDatas()) {
      // The first match is enough: the veteran has two guns of level 5, and either will do.
      if (gun->level == level) return gun;
    }
    throw tools::DriverError(fmt::format("no gun of level {} is on the board", level));
  }
  GunPtr redBox() {
    for (const GunPtr& gun : board().getGunDatas()) {
      if (gun->state == GunState::kRedBox) return gun;
    }
    throw tools::DriverError("no red box is on the board");
  }
};

constexpr int kTop = 12;

// The functions in the rows run only inside a test. The table itself is built before a fixture
// exists, so nothing outside those functions may touch the game.
std::vector<PositionRoad> roads() {
  return {
      {.position = kAdPosEggStore,
       .open = [](Positions& at) { at.actor().press("btn_store"); },
       .button = "ShopAlertLayer/btnAD",
       .balance = [](Positions& at) { return at.freeGuns(); },
       .atHome = true},
      {.position = kAdPosSuperLvup,
       .open =
           [](Positions& at) {
             // The upgrade is written on the gun itself before the popup is opened with it. The
             // veteran's second gun kind is level 5, and the target is 8.
             const GunPtr gun = at.gunOfLevel(5);
             gun->superLevel = gun->superPicId = 8;
             gun->superType = 4;
             at.open(alertRoot().offers().showSuperUpAlert(gun));
           },
       .button = "btnVideo",
       .balance = [](Positions& at) { return at.levels(); }},
      {.position = kAdPosNewGunAmount,
       .open = [](Positions& at) { at.open(alertRoot().red().showNewPetHongzuanAlert(kTop)); },
       .button = "btnOpen",
       .balance = [](Positions& at) { return at.amount(); },
       .claim = "RcLevelReward"},
      {.position = kAdPosOffline,
       .open =
           [](Positions& at) {
             // The absence is made up and handed straight to the popup, so no real time away is
             // needed.
             at.open(alertRoot().boosts().showOfflineScoreAlert({.time = 3600, .score = 1000}));
           },
       .button = "OfflineAlertLayer/btnVideo",
       .balance = [](Positions& at) { return at.gold(); }},
      {.position = kAdPosDiamondStore1,
       .open = [](Positions& at) { at.open(alertRoot().market().showNewMarketLayer()); },
       .button = "Panel_1/btnAD",
       .balance = [](Positions& at) { return at.diamonds(); },
       .claim = "UpdateDiamond"},
      {.position = kAdPosDiamondStore2,
       .open = [](Positions& at) { at.open(alertRoot().market().showNewMarketLayer()); },
       .button = "Panel_3/btnAD_0",
       .balance = [](Positions& at) { return at.diamonds(); },
       .claim = "UpdateDiamond"},
      {.position = kAdPosGoldExg1,
       .open = [](Positions& at) { at.open(alertRoot().market().showNewMarketLayer()); },
       .button = "Panel_2/btnAD",
       .balance = [](Positions& at) { return at.gold(); }},
      {.position = kAdPosFreeGuns,
       .open = [](Positions& at) { at.open(alertRoot().offers().showFreeGunsAlert(6, 2)); },
       .button = "btnVideo",
       .balance = [](Positions& at) { return at.freeGuns(); }},
      {.position = kAdPosOnlineTaskAward,
       .open =
           [](Positions& at) {
             // The offer belongs to a task under way: the second tab is opened, the second task
             // started, and its video button awaited for up to 660 seconds.
             at.open(alertRoot().tasks().showTaskAlert());
             at.actor().press("btnTab2");
             at.actor().press("onlineTask2/btnResearch");
             at.actor().until("onlineTask2/btnAD", 660);
           },
       .button = "onlineTask2/btnAD",
       .balance = [](Positions& at) { return at.amount(); },
       .claim = "RcOnlineTaskReward"},
      {.position = kAdPosRelieve,
       .open = [](Positions& at) { at.actor().buy(); },
       .button = "",
       .balance = [](Positions& at) { return at.gold(); },
       .atHome = true},
      {.position = kAdPosOnlineReward,
       .open = [](Positions& at) { at.open(alertRoot().offers().showOnlineReward()); },
       .button = "btnVideo",
       .balance = [](Positions& at) { return at.goldAndDiamonds(); },
       .claim = "RcAirBoxReward"},
      {.position = kAdPosLiaoshi,
       .open = [](Positions& at) { at.open(alertRoot().offers().showLiaoshiAlert()); },
       .button = "btnVideo",
       .balance = [](Positions& at) { return at.goldAndDiamonds(); },
       .subId = 1},
      {.position = kAdPosAutoMerge,
       .open =
           [](Positions& at) {
             // The day's first start is free.
             at.open(alertRoot().boosts().showAutoMergeAlert());
             // This press uses up the free start and no video follows. Once that run has ended,
             // within an hour at most, the popup is opened anew and the same button leads to the
             // video. Without this detour the test would wait for a video that does not come.
             at.actor().press("btnVideo");
             at.actor().untilGone("AutoMergeAlertLayer");
             at.actor().waitFor([&] { return at.autoMergeEnd().client < XKTime::GetCurrentTime(); }, 3600);
             at.open(alertRoot().boosts().showAutoMergeAlert());
           },
       .button = "btnVideo",
       .balance = [](Positions& at) { return at.autoMergeEnd(); }},
      {.position = kAdRegisterRD,
       .open = [](Positions& at) { at.open(alertRoot().red().showRegisterHongzuanAlert()); },
       .button = "btnOpen",
       .balance = [](Positions& at) { return at.amount(); },
       .claim = "RcNewPlayerAmount",
       .record = [](server::Player& record) { record.newAmountFlag = 0; }},
      {.position = kAdStagePass,
       .open = [](Positions& at) { at.open(alertRoot().red().showStageAmountAlert(5)); },
       .button = "btnOpen",
       .balance = [](Positions& at) { return at.amount(); },
       .claim = "RcStageReward"},
      {.position = kAdRdDpBox,
       .open = [](Positions& at) { at.open(alertRoot().red().showHongzuanDPBoxAlert(at.redBox())); },
       .button = "btnVedio",
       .balance = [](Positions& at) { return at.amount(); },
       .claim = "RcAirAmountReward"},
      {.position = kAdPosTrain,
       .open = [](Positions& at) { at.open(alertRoot().boosts().showTrainAlert()); },
       .button = "TrainAlertLayer/btnAD",
       .balance = [](Positions& at) { return at.trainLevels(); },
       .gain = 1},
      {.position = kAdPosSpeedUp,
       .open = [](Positions& at) { at.open(alertRoot().boosts().showGameSpeedUpAlert()); },
       .button = "SpeedupAlertLayer/btnAD",
       .balance = [](Positions& at) { return at.speedUpTime(); }},
      {.position = kAdPosSignAct,
       .open = [](Positions& at) { at.open(alertRoot().wheel().showSignAlertLayer()); },
       .button = "node_c1/btnGet",
       .balance = [](Positions& at) { return at.amount(); },
       .claim = "RcSignActivityReward",
       .record = [](server::Player& record) { record.signTotal = 2; }},
      {.position = kAdPosSignDraw,
       .open = [](Positions& at) { at.open(alertRoot().wheel().showSignAlertLayer()); },
       .button = "btnDraw",
       .balance = [](Positions& at) { return at.amount(); },
       .claim = "RcSignReward"},
      {.position = kAdRdBox,
       .open = [](Positions& at) { at.open(alertRoot().red().showHongzuanBoxAlert()); },
       .button = "btnVideo",
       .balance = [](Positions& at) { return at.amount(); },
       .claim = "RcAmountBoxReward"},
      {.position = kAdRdDraw,
       .open = [](Positions& at) { at.open(alertRoot().wheel().showHongzuanDrawAlert()); },
       .button = "btnVideo",
       .balance = [](Positions& at) { return at.amount(); },
       .claim = "RcLuckDrawReward"},
  };
}

// The order matters throughout: open the offer, take the readings, then watch. What happens while
// opening is thus kept out of the comparison.
TEST_P(Positions, PaysItsRewardOnce) {
  const PositionRoad& road = GetParam();
  // The guns of level 5 and the red box are there for the rows that look for them on the board.
  // With no gold, the purchase in the `kAdPosRelieve` row cannot be paid for.
  const Veteran veteran{.guns = {kTop, 5, 5}, .gold = 0, .diamonds = 100, .redBoxes = 1};
  if (road.record) {
    useRecord(road.record);
  }
  if (road.atHome) {
    // These rows need the home screen, which `start` would replace with an empty scene. As `start`
    // is passed by, the record change it would have applied is made here by hand, again after the
    // veteran is set up.
    player.startPlaying([&](server::Server& server) {
      asVeteran(veteran)(server);
      if (road.record) server.game().editPlayer(road.record);
    });
  } else {
    start(veteran);
  }
  road.open(*this);
  // Read after opening because opening can move the balance: the free run of the auto merge row
  // already changes its end time.
  const Balance before = road.balance(*this);
  const int completed = ads().positions().getCompletedCountById(road.position);
  // Drops the requests of the login and the opening, so the counts below cover the video and its
  // reward alone.
  game().faults().forgetRequests();

  if (!road.button.empty()) player.press(road.button);
  player.watchVideo();
  // Gives a claim time to be answered, and a wrong second payment time to arrive.
  player.wait(3);
  const Balance paid = road.balance(*this);
  EXPECT_GT(paid.client, before.client);
  if (road.gain) {
    EXPECT_EQ(paid.client - before.client, *road.gain);
  }
  // Compares the changes and not the totals, since the two sides may start from different sums:
  // gold and diamonds together on the client stand against diamonds alone on the server.
  if (paid.server) {
    EXPECT_EQ(paid.client - before.client, *paid.server - *before.server);
  }
  // One watched video must be reported exactly once.
  EXPECT_EQ(game().faults().countRequests("OpenAd"), 1);
  if (!road.claim.empty()) {
    // A second claim would show here even if the server refused to pay it.
    EXPECT_EQ(game().faults().countRequests(road.claim), 1);
  }
  // The count may stay where it was, but a single video must not raise it by two.
  EXPECT_LE(ads().positions().getCompletedCountById(road.position), completed + 1);

  // Nothing more comes of it, later or at the next start.
  player.dismissPopups();
  // Five more seconds after the popups are closed would bring out a payment tied to the closing.
  player.wait(5);
  EXPECT_EQ(road.balance(*this).server, paid.server);
  // On the home screen the game plays on and can change the client's balance by itself, so that
  // half is compared only on the empty scene.
  if (!road.atHome) {
    EXPECT_EQ(road.balance(*this).client, paid.client);
  }
  // The close reaches analytics under the funnel id of the position and its sub id.
  const std::string closeStep = fmt::format(";130;{}_{};3;", static_cast<int>(road.position), road.subId);
  EXPECT_TRUE(player.waitFor(
      [&] {
        // The lines are read afresh at each try, since the log may reach the server some time
        // after the close; the wait allows 40 seconds.
        return std::ranges::any_of(player.server().logs().eventLines(), [&](const std::string& line) {
          return line.find(closeStep) != std::string::npos;
        });
      },
      40))
      << closeStep;
  // Only balances with a server half go through the restart. Both halves must then equal the paid
  // ones, so the client's sum has to agree with what the server kept.
  if (paid.server) {
    restart(0);
    EXPECT_EQ(road.balance(*this), paid);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPosition, Positions, testing::ValuesIn(roads()),
                         [](const testing::TestParamInfo<PositionRoad>& info) {
                           // The number makes the test name, so two rows for one position would
                           // clash.
                           return fmt::format("Position{}", static_cast<int>(info.param.position));
                         });

}  // namespace
}  // namespace sg
