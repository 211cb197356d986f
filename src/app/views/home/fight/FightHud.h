#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace sg {

class Node;
struct HeroData;
struct StageData;

/// The last stage of each such block is fought against bosses.
inline constexpr int kStagesPerBoss = 5;

/// What the battle strip shows besides the fighters: the stage track, the hero's life, the result and the tap
/// hint.
class FightHud {
 public:
  explicit FightHud(Node& root);

  /// Shows the stage's block of five and its gold bonus, and takes the last result away.
  void showStage(const StageData& stage);
  void showProfile(const HeroData& hero, int enemiesLeft);
  void flashHurt();
  void playResult(bool isWon, std::function<void()> done);
  /// Only the first few taps of a day get one.
  void offerTapHint(Vec2 worldPoint);

 private:
  Node& root_;
  int hintsToday_;
};

}  // namespace sg
