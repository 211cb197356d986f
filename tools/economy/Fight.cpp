#include "economy/Fight.h"

#include <algorithm>
#include <cmath>

#include "app/models/game/Stages.h"

namespace sg::tools {
namespace {

// The battle strip's own times, in seconds.
constexpr double kHeroShotTime = 0.5;
constexpr double kEnemyShotTime = 0.4;
/// Leaving, staying away and coming back, after every second shot.
constexpr double kEnemyAbsence = 2;
constexpr double kPauseBetweenFights = 3;

constexpr int kEnemySlots = 4;

}  // namespace

FightOutcome estimateFight(Stages& stages, int heroLevel) {
  const StageData& stage = *stages.getCurStageData();
  HeroData hero = stages.createHeroData(heroLevel, 0);
  const EnemyData enemy = stages.createEnemyData(stage.eLevel, 0);

  const double crit = std::max(hero.crit, 1) / 1000.0;
  const double shotsToKill = (1 - std::pow(1 - crit, std::ceil(enemy.blood / hero.attack))) / crit;
  const double killTime = shotsToKill * (hero.speed / 1000.0 + kHeroShotTime);
  const double enemyShotInterval = enemy.speed / 1000.0 + kEnemyShotTime + kEnemyAbsence / 2;
  const double hurtPerSecond = enemy.attack * (1 - hero.defHurt / 10000) / enemyShotInterval;

  FightOutcome outcome{.seconds = kPauseBetweenFights};
  for (int left = stage.tCount; left > 0; --left) {
    // The hero spreads the shots, so each enemy lives a little longer than its turn.
    const int shooting = std::min({left + 1, stage.tCount, kEnemySlots});
    hero.blood -= shooting * hurtPerSecond * killTime;
    outcome.seconds += killTime;
    if (hero.blood <= 0) return outcome;
    outcome.gold += enemy.rwGold;
  }
  outcome.won = true;
  return outcome;
}

}  // namespace sg::tools
