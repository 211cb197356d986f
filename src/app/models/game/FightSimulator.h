#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace sg {

class GunCatalog;
class Random;

/// One gun of a simulated team.
struct SimFighter {
  int level = 1;
  /// Kept with the fighter as it is written; the guns of this game have no property that changes a blow.
  int property = 1;
  double blood = 0;
  /// 1 or 2.
  int team = 1;
};
using SimTeam = std::vector<SimFighter>;

/// What one blow takes from the defender.
struct AttackResult {
  double value = 0;
  bool crit = false;
};

/// Reads a team written as "{{30, 2}, {30}}": a gun level and a property, 1 when left out, for each fighter.
/// None for a text of another form or a level without a gun row; "{}" is a team without fighters.
std::optional<SimTeam> parseSimTeam(std::string_view text, const GunCatalog& catalog, int team);

/// Fights guns against guns by the numbers of their rows, as fast as they can be counted, to try the balance.
class FightSimulator {
 public:
  /// A duel in which no blow lands in so many ends with both fighters out.
  static constexpr int kMostBlows = 10000;

  FightSimulator(const GunCatalog& catalog, Random& random) : catalog_(catalog), random_(random) {}

  /// The gun's attack, as the battle strip deals it; at the gun's critical chance, all the defender has.
  AttackResult getAttackResult(const SimFighter& attacker, const SimFighter& defender) const;

  /// Sets every fighter back to the full blood of its gun and fights the teams out, each sending its first
  /// fighter with blood left. Answers the winner: team 1 when it has a fighter left, team 2 otherwise.
  int fight(SimTeam& team1, SimTeam& team2) const;

 private:
  void reset(SimTeam& team) const;
  void duel(SimFighter& first, SimFighter& second) const;

  const GunCatalog& catalog_;
  Random& random_;
};

}  // namespace sg
