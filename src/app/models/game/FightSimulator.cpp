/*
 * Plays out battles between two teams of guns from their catalog rows and random draws.
 * `parseSimTeam` builds fighters with no blood, so `fight` first fills both teams, then sends the
 * front fighters into one duel after another until a side has nobody left. Blood is the only mark
 * of who still stands, and it is changed in place, so the caller finds the survivors' remaining
 * blood in the teams afterwards.
 */
#include "app/models/game/FightSimulator.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/models/game/GunCatalog.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"

namespace sg {
namespace {

SimFighter* firstStanding(SimTeam& team) {
  const auto found = std::ranges::find_if(team, [](const SimFighter& fighter) { return fighter.blood > 0; });
  return found == team.end() ? nullptr : &*found;
}

// None for a fraction or a number outside the range of int. 30.0 is refused too, since the JSON
// library holds it as a float.
std::optional<int> wholeNumber(const Json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  const auto number = value.get<int64_t>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(number);
}

}  // namespace

std::optional<SimTeam> parseSimTeam(std::string_view text, const GunCatalog& catalog, int team) {
  // Braces for lists: read as JSON once they are brackets.
  if (text.find_first_of("[]") != std::string_view::npos) return std::nullopt;
  // "{{30, 2}, {30}}" becomes "[[30, 2], [30]]". Text that already had brackets was turned away
  // above, or it would pass here as well.
  std::string list(text);
  std::ranges::replace(list, '{', '[');
  std::ranges::replace(list, '}', ']');
  const Json json = parseJson(list);
  if (!json.is_array()) return std::nullopt;

  SimTeam fighters;
  for (const Json& pair : json) {
    if (!pair.is_array() || pair.empty() || pair.size() > 2) return std::nullopt;
    const auto level = wholeNumber(pair[0]);
    const auto property = pair.size() == 2 ? wholeNumber(pair[1]) : std::optional<int>(1);
    // The level needs a row of its own here, although the fight itself would make do with the
    // nearest one below.
    if (!level || !property || catalog.getGunConfig(*level) == nullptr) return std::nullopt;
    fighters.push_back({.level = *level, .property = *property, .team = team});
  }
  return fighters;
}

// A critical blow is worth exactly the blood the defender has left, so the subtraction in `duel`
// brings it to zero.
AttackResult FightSimulator::getAttackResult(const SimFighter& attacker, const SimFighter& defender) const {
  const GunConfig& gun = catalog_.nearestConfig(attacker.level);
  if (gun.crit > 0 && random_.integer(1, 1000) < gun.crit) return {.value = defender.blood, .crit = true};
  return {.value = gun.attack};
}

void FightSimulator::reset(SimTeam& team) const {
  for (SimFighter& fighter : team) fighter.blood = catalog_.nearestConfig(fighter.level).blood;
}

// The swap exchanges the pointers, so the fighters keep their places in their teams. With blood
// 100 and attack 30 against blood 50 and attack 20, the second falls to 20, the first to 80, and
// the third blow leaves the second at -10.
void FightSimulator::duel(SimFighter& first, SimFighter& second) const {
  SimFighter* attacker = &first;
  SimFighter* defender = &second;
  for (int blow = 0; blow < kMostBlows; ++blow) {
    const AttackResult result = getAttackResult(*attacker, *defender);
    if (result.value > 0) defender->blood -= result.value;
    if (first.blood <= 0 || second.blood <= 0) return;
    std::swap(attacker, defender);
  }
  // Neither can hurt the other: both leave, so that the battle ends.
  first.blood = second.blood = 0;
}

int FightSimulator::fight(SimTeam& team1, SimTeam& team2) const {
  reset(team1);
  reset(team2);
  // Each duel leaves at least one fighter without blood, so the loop ends. A winner enters its
  // next duel with the blood it has left.
  while (true) {
    SimFighter* one = firstStanding(team1);
    SimFighter* two = firstStanding(team2);
    if (one == nullptr || two == nullptr) return one != nullptr ? 1 : 2;
    const int speedOne = catalog_.nearestConfig(one->level).speed;
    const int speedTwo = catalog_.nearestConfig(two->level).speed;
    // The greater number strikes first; a tie is a toss.
    const bool oneFirst = speedOne != speedTwo ? speedOne > speedTwo : random_.integer(1, 2) == 1;
    if (oneFirst) {
      duel(*one, *two);
    } else {
      duel(*two, *one);
    }
  }
}

}  // namespace sg
