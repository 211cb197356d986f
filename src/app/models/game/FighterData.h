#pragma once

namespace sg {

/// What both sides of a fight have. The battle strip changes the records as the fight goes on.
struct FighterData {
  int id = 0;
  int level = 1;
  int picId = 1;
  /// Milliseconds between shots.
  int speed = 0;
  double blood = 0;
  double maxBlood = 0;
  double attack = 0;
  /// The chance, per mille, that a shot kills at once.
  int crit = 0;
};

struct HeroData : FighterData {
  /// The gun's type, which picks the figure and the sound.
  int type = 1;
  /// The ten-thousandths of each hit that are taken away.
  double defHurt = 0;
};

struct EnemyData : FighterData {
  /// Paid for the kill.
  double rwGold = 0;

  // The battle strip's own.
  /// Shots fired in this appearance.
  int shotCount = 0;
  /// Whether it has been sent in.
  bool fighted = false;
  bool isBoss = false;
  /// On stage and open to hits.
  bool appear = false;
};

}  // namespace sg
