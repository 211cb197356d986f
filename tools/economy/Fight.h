#pragma once

namespace sg {
class Stages;
}

namespace sg::tools {

struct FightOutcome {
  bool won = false;
  double seconds = 0;
  double gold = 0;
};

/// The average course of a fight of the current stage in which the player doesn't tap.
FightOutcome estimateFight(Stages& stages, int heroLevel);

}  // namespace sg::tools
