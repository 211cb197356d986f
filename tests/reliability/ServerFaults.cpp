/*
 * Plays a road against one bad reply and checks that neither the player nor the server's books
 * come to harm. `sweep` starts a fresh game, notes balances and progress, lets the road's request
 * meet the fault, goes home and tries once more without it, comparing after each stage and again
 * after a restart. Its judgement depends on the kind of fault: after a spoilt reply the server may
 * already have granted the claim, while after any other nothing may be paid until the second try.
 */
#include "reliability/ServerFaults.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/controllers/ControllerBase.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/red/RedManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/SocketClient.h"
#include "app/utils/AppBase.h"
#include "engine/base/Strings.h"
#include "server/Server.h"
#include "server/game/GameServer.h"
#include "server/game/features/CashoutState.h"

namespace sg {
namespace {

/// A code that no feature has, as a server of another version might answer.
constexpr int kStrangeCode = 977;
constexpr int kLoggedInElsewhere = 52;
/// Long enough for a lost socket to be noticed and attached again.
constexpr double kReconnection = 12;
constexpr double kLongestReply = 3;
/// How long a popup may keep the player while its claim goes unanswered.
constexpr double kPatience = 11;
/// The login gives up after ten seconds.
constexpr double kLongestLogin = 12;

// For these two the server may have done its work and only the answer was damaged, so its balance
// can move while the device still shows the old one.
bool isSpoilt(Fault fault) {
  return fault == Fault::MissingFields || fault == Fault::WrongTypes;
}

// Reads the server's side only. Withdrawals and purchases are taken the other way round, so that a
// positive result means that the road did its work: spending 30 of 200 diamonds gives 200 - 170 =
// 30. `Balances` adds diamonds to fen, which is enough because callers only ask whether the result
// is zero or more.
int64_t paidBetween(Pays pays, const Balances& before, const Balances& after) {
  switch (pays) {
    case Pays::Diamonds: return after.serverDiamonds - before.serverDiamonds;
    case Pays::Amount: return after.serverAmount - before.serverAmount;
    case Pays::Balances:
      return after.serverDiamonds + after.serverAmount - before.serverDiamonds - before.serverAmount;
    case Pays::Withdrawal: return before.serverAmount - after.serverAmount;
    case Pays::Purchase: return before.serverDiamonds - after.serverDiamonds;
    case Pays::Activity: return after.serverActivity - before.serverActivity;
    case Pays::WdActivity: return after.serverWdActivity - before.serverWdActivity;
    case Pays::Nothing: break;
  }
  return 0;
}

/// A device that has not heard of a change shows the old value; any other must be the server's.
void expectKnownOrOld(const Balances& now, const Balances& old, std::string_view when) {
  // With 200 diamonds before and 250 on the server now, the device may show 200 or 250. A 0 read
  // out of a damaged reply fails.
  EXPECT_TRUE(now.diamonds == now.serverDiamonds || now.diamonds == old.diamonds)
      << when << ": the device shows " << now.diamonds << " diamonds, the server has " << now.serverDiamonds;
  EXPECT_TRUE(now.amount == now.serverAmount || now.amount == old.amount)
      << when << ": the device shows " << now.amount << " fen, the server has " << now.serverAmount;
  EXPECT_TRUE(now.activity == now.serverActivity || now.activity == old.activity)
      << when << ": the activity shows " << now.activity << " fen, the server has " << now.serverActivity;
  // An activity whose data never arrived shows nothing, and so cannot be wrong.
  EXPECT_TRUE(!now.wdActivity || now.wdActivity == now.serverWdActivity || now.wdActivity == old.wdActivity)
      << when << ": the day-numbered activity shows " << now.wdActivity.value_or(0) << " fen, the server has "
      << now.serverWdActivity;
}

}  // namespace

std::string_view nameOf(Fault fault) {
  switch (fault) {
    case Fault::Refusal: return "Refusal";
    case Fault::MissingFields: return "MissingFields";
    case Fault::WrongTypes: return "WrongTypes";
    case Fault::Silence: return "Silence";
    case Fault::LoggedInElsewhere: return "LoggedInElsewhere";
  }
  return "";
}

server::GameFault faultOn(std::string_view message, Fault fault) {
  using Effect = server::GameFault::Effect;
  // Strikes a single request, so a retry by the game itself already gets a true answer.
  server::GameFault hit{.message = std::string(message), .times = 1};
  switch (fault) {
    case Fault::Refusal: hit.code = kStrangeCode; break;
    case Fault::MissingFields: hit.effect = Effect::DropFields; break;
    case Fault::WrongTypes: hit.effect = Effect::WrongTypes; break;
    case Fault::Silence: hit.effect = Effect::StaySilent; break;
    case Fault::LoggedInElsewhere: hit.code = kLoggedInElsewhere; break;
  }
  return hit;
}

server::GameFaults& ServerFaults::faults() {
  return player.server().game().faults();
}

Balances ServerFaults::balances() {
  const UserManager& user = gMgr->getUserManager();
  // A copy, so all the server's figures come from the same moment.
  server::Player record = player.server().game().player();
  const WdActivity& wdActivity = gMgr->getRedManager().wdActivity();
  return {.diamonds = user.getUserDiamond(),
          .amount = user.getUserAmount(),
          .serverDiamonds = record.diamond,
          .serverAmount = record.amount,
          .activity = gMgr->getRedManager().activity().getWumkSecondRdAmount(),
          .serverActivity = record.state<server::FreeTaskState>().amount,
          .wdActivity = wdActivity.hasData() ? std::optional(wdActivity.getAmount()) : std::nullopt,
          .serverWdActivity = record.state<server::WdActivityState>().amount};
}

Progress ServerFaults::progress() {
  GameManager& game = gMgr->getGameManager();
  return {.topLevel = game.board().getTopGunLevel(), .stage = game.stages().getMaxStageId()};
}

// Compares with "at least", because the game plays on during the waits and may rightly get
// further.
void ServerFaults::expectNoLoss(const Progress& played, std::string_view when) {
  const Progress now = progress();
  EXPECT_GE(now.topLevel, played.topLevel) << when << ": the board has lost its best gun";
  EXPECT_GE(now.stage, played.stage) << when << ": the stage has gone back from " << played.stage;
}

void ServerFaults::goHome() {
  // The fault may have ended in the network-error popup or in a new login; either has to come to
  // rest before the way home can be judged.
  const auto isLoginOver = [this] {
    return app->isAlertOpen(AlertId::kNetworkError) ||
           (!gMgr->getLoginManager().getIsLogining() && player.scene() == "HomeScene");
  };
  // Gives the popup or the login time to appear. Otherwise the condition could already hold on the
  // home screen that the fault is about to take away.
  player.wait(0.5);
  player.waitFor(isLoginOver, kLongestLogin);
  if (app->isAlertOpen(AlertId::kNetworkError)) {
    // This button logs in again, so the home screen has to be awaited anew.
    player.press("NormalAlertLayer/btnRight");
    player.until("HomeScene");
    player.wait(1);
  }
  player.dismissPopups();
  EXPECT_EQ(player.scene(), "HomeScene");
  EXPECT_FALSE(player.hasPopup());
}

// Waits until the reply is in, or for three seconds if none comes, as under `Silence`. The half
// second after it lets the screen act on the reply.
void ServerFaults::settle(std::string_view message) {
  player.waitFor([&] { return !gSocketClient->isInFlight(message); }, kLongestReply);
  player.wait(0.5);
}

void ServerFaults::sweep(const Road& road, Fault fault) {
  const std::string label = fmt::format("{} meets {}", road.message, nameOf(fault));
  SCOPED_TRACE(label);
  player.startPlaying([&](server::Server& host) {
    // The veteran's record comes first and the road's own edits second, so that the edits have the
    // last word.
    asVeteran(road.veteran)(host);
    if (road.record) host.game().editPlayer(road.record);
  });
  attempt = 0;
  if (road.open) road.open(*this);
  // Taken after `open`, which may itself earn something, and before the fault is set.
  const Balances before = balances();
  const Progress played = progress();

  // Requests made while opening do not count, so the assertion below proves that `send` made the
  // request.
  faults().forgetRequests();
  faults().add(faultOn(road.message, fault));
  road.send(*this);
  settle(road.message);
  ASSERT_GE(faults().countRequests(road.message), 1) << "the road sent nothing";
  if (fault == Fault::Silence) {
    // No reply has a time-out: after a while the player can still go home, and a lost socket frees whatever
    // waited.
    player.wait(kPatience);
    goHome();
    // Cleared before the sockets drop, so that the new connection does not run into a fault still
    // waiting.
    faults().clear();
    faults().dropSockets();
    player.wait(kReconnection);
  }
  faults().clear();
  goHome();
  ASSERT_THAT(player.diagnostics.errors(), testing::IsEmpty());

  const Balances afterFault = balances();
  expectNoLoss(played, "after the fault");
  if (isSpoilt(fault)) {
    expectKnownOrOld(afterFault, before, "after the spoilt reply");
  } else if (!road.paysBeside) {
    // Compares the device's and the server's figures alike: a claim paid silently on either side
    // shows up here.
    EXPECT_EQ(afterFault, before) << "paid for a claim that was never answered";
  }

  faults().forgetRequests();
  attempt = 1;
  try {
    if (road.open) road.open(*this);
    road.send(*this);
  } catch (const tools::DriverError& error) {
    // A spoilt success may well have put the button away; any other fault must leave it.
    if (!isSpoilt(fault)) ADD_FAILURE() << "no second try: " << error.what();
  }
  settle(road.message);
  if (!isSpoilt(fault)) {
    EXPECT_GE(faults().countRequests(road.message), 1)
        << "the second try sent nothing; the screen reads " << join(player.texts(), " ");
  }
  if (road.pays != Pays::Nothing) {
    // A button that sends its claim twice could be paid twice, so roads that pay may send only
    // one.
    EXPECT_LE(faults().countRequests(road.message), 1) << "one try, two claims";
  }
  goHome();
  EXPECT_THAT(player.diagnostics.errors(), testing::IsEmpty());

  const Balances after = balances();
  if (isSpoilt(fault)) {
    expectKnownOrOld(after, afterFault, "after the second try");
    if (!road.repeats) {
      // Measured from the balances after the fault: if the spoilt claim was already paid then, the
      // second try must add nothing. Roads marked `repeats` may rightly be paid again.
      EXPECT_EQ(paidBetween(road.pays, afterFault, after), 0) << "paid twice";
    }
  } else {
    EXPECT_EQ(after.diamonds, after.serverDiamonds);
    EXPECT_EQ(after.amount, after.serverAmount);
    EXPECT_EQ(after.activity, after.serverActivity);
    // With no data on the device the server's own figure stands in, and the check passes.
    EXPECT_EQ(after.wdActivity.value_or(after.serverWdActivity), after.serverWdActivity);
    if (road.pays != Pays::Nothing) {
      // Measured from before the fault, so it holds only if the second try was really paid.
      EXPECT_GT(paidBetween(road.pays, before, after), 0) << "never paid";
    }
  }

  expectNoLoss(played, "after the second try");

  // Whatever happened, the game still speaks with the server and believes its answers.
  ASSERT_TRUE(gMgr->getUserManager().requestChangeDiamond(kAdPosDiamondStore1, 1)) << "no connection is left";
  settle("UpdateDiamond");
  // If the server had 200 diamonds, the device must now show exactly 201, which a figure left over
  // from a spoilt reply would miss.
  EXPECT_EQ(balances().diamonds, after.serverDiamonds + 1);

  // And nothing spoilt has been saved: the next start agrees with the server too.
  player.restart();
  goHome();
  const Balances restarted = balances();
  EXPECT_EQ(restarted.diamonds, restarted.serverDiamonds) << "after a restart";
  EXPECT_EQ(restarted.amount, restarted.serverAmount) << "after a restart";
  expectNoLoss(played, "after a restart");
  const double gold = gMgr->getUserManager().getUserGold();
  // `Balances` has no server figure for gold, so only its soundness can be checked: a finite
  // number, not below zero.
  EXPECT_TRUE(std::isfinite(gold) && gold >= 0) << gold << " gold after a restart";
}

}  // namespace sg
