#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/game/GameFaults.h"
#include "server/store/Player.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {

/// The four ways in which a reply can go wrong, and a refusal that sends the player back to the login.
enum class Fault { Refusal, MissingFields, WrongTypes, Silence, LoggedInElsewhere };

std::string_view nameOf(Fault fault);
server::GameFault faultOn(std::string_view message, Fault fault);

/// What a successful answer to the message pays; the balances are the server's.
enum class Pays {
  Nothing,
  Diamonds,
  Amount,
  /// Either of them.
  Balances,
  /// Takes money away.
  Withdrawal,
  /// Takes diamonds away.
  Purchase,
  /// Into the activity's own amount, apart from the balance.
  Activity,
  /// Into the amount of the day-numbered activity.
  WdActivity,
};

class ServerFaults;

/// How the game comes to send one message, and what it pays.
struct Road {
  std::string message;
  /// Brings the game to where the message is one step away: opens its popup, for one.
  std::function<void(ServerFaults&)> open{};
  /// Sends the message once, as a button or the game's own course does.
  std::function<void(ServerFaults&)> send;
  Pays pays = Pays::Nothing;
  /// Whom the player is.
  Veteran veteran{.guns = {26, 20}, .diamonds = 1000, .amount = 350, .stage = 5};
  std::function<void(server::Player&)> record{};
  /// Whether a second claim, once the first has been paid, is a claim of its own; otherwise the server must
  /// turn it down.
  bool repeats = false;
  /// The road pays for something else on its way, whatever the fault.
  bool paysBeside = false;
};

/// Every message that the game sends, by feature.
std::vector<Road> accountRoads();
std::vector<Road> redPacketRoads();
std::vector<Road> cashoutRoads();
std::vector<Road> dailyRoads();
std::vector<Road> socialRoads();

struct Balances {
  int64_t diamonds = 0;
  int64_t amount = 0;
  int64_t serverDiamonds = 0;
  int64_t serverAmount = 0;
  int64_t activity = 0;
  int64_t serverActivity = 0;
  /// Absent until the device has asked: no screen shows the day-numbered activity.
  std::optional<int64_t> wdActivity;
  int64_t serverWdActivity = 0;

  bool operator==(const Balances&) const = default;
};

/// What the player has played for, which no reply may take away.
struct Progress {
  int topLevel = 0;
  int stage = 0;
};

/// One message, one fault: the game meets the fault, the player goes home and tries again, and then what was
/// paid is paid once.
class ServerFaults : public Journey {
 protected:
  void sweep(const Road& road, Fault fault);

 public:
  /// The player, for the roads.
  Player& actor() { return player; }
  server::GameFaults& faults();
  Balances balances();
  Progress progress();
  void expectNoLoss(const Progress& played, std::string_view when);
  /// Closes whatever is open, logs in again if the game has offered to, and expects the home screen.
  void goHome();
  /// Plays until the message's reply has been handled, or the socket is gone.
  void settle(std::string_view message);

  /// 0 while the fault is met, 1 for the second try.
  int attempt = 0;
};

}  // namespace sg
