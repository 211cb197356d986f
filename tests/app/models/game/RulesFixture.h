#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/user/UserManager.h"
#include "server/Server.h"
#include "server/game/GameServer.h"
#include "support/BlankStage.h"
#include "support/Veteran.h"

namespace sg {

/// The real game on an empty scene, so that only the test moves the board, with small tables of round
/// numbers: twelve guns that earn 10, 20, 40 ... and cost 100, 200, 400 ..., and three stages.
class RulesFixture : public BlankStage {
 protected:
  static constexpr int kMaxLevel = 12;

  RulesFixture();
  /// A test calls `begin` itself, once it has changed the tables as it needs.
  void SetUp() override {}

  /// Puts a file into the server's data folder, for the next start.
  void publish(const std::string& file, const std::string& text);
  void begin(const Player::ServerPreparation& prepare = {});
  void restart(double secondsAway = 0);

  static GameManager& game() { return gMgr->getGameManager(); }
  static Board& board() { return game().board(); }
  static UserManager& user() { return gMgr->getUserManager(); }
  server::GameServer& host() { return player.server().game(); }

  /// The guns' levels by seat, up to the last one taken: 0 for an empty seat, and negative for a red box.
  static std::vector<int> seats();
  static void place(std::initializer_list<int> levels);
  /// Lets the requests that are under way be answered.
  void settle() { player.wait(0.5); }

  Json tables;
};

/// Keeps the payloads of an event. It must end before the game does.
template <class Payload>
struct Heard : MsgListener {
  explicit Heard(Event<Payload> event) {
    regMsg(event, [this](const Payload& payload) { all.push_back(payload); });
  }

  std::vector<Payload> all;
};

}  // namespace sg
