#pragma once

#include <map>
#include <optional>

#include "app/models/game/FighterData.h"
#include "engine/base/Json.h"

namespace sg {

class BoardSaveFile;
class GunCatalog;

/// A row of "stage".
struct StageData {
  int id = 0;
  /// The enemies' level and number.
  int eLevel = 1;
  int tCount = 1;
  /// The income bonus while this is the current stage, per mille.
  int gBuff = 0;
  /// Whether its first clear pays a red packet.
  bool ad = false;
  /// The background that the battle strip drew for it; kept for the run.
  std::optional<int> sceneIdx{};

  static StageData fromJson(JsonView json);
};

/// A row of "enemy".
struct EnemyConfig {
  int level = 0;
  double blood = 0;
  double attack = 0;
  int speed = 0;
  double rwGold = 0;

  static EnemyConfig fromJson(JsonView json);
};

/// The stages of the battle strip, the player's way through them, and the records that a fight is built from.
class Stages {
 public:
  Stages(const GunCatalog& catalog, BoardSaveFile& save);

  /// Each is null when there is no such row.
  StageData* getStageData(int id);
  StageData* getCurStageData() { return getStageData(curStageId_); }
  const EnemyConfig* getEnemyConfig(int level) const;

  int getCurStageId() const { return curStageId_; }
  /// The highest stage passed, but at least 1.
  int getMaxStageId() const { return maxStageId_; }
  /// The current stage's income bonus, as a fraction.
  double getGoldBuff() const;

  /// Takes the login's word for the highest stage, when that is higher.
  void setStageData(JsonView stage);
  void setStagePassed();
  void setStageUnPass();

  /// Both include the training. A level without a row borrows the nearest one.
  HeroData createHeroData(int level, int id) const;
  EnemyData createEnemyData(int level, int index) const;

 private:
  friend class GameManager;

  void load();
  void restore(int stageId);
  /// The nearest id within the table.
  int playable(int id) const;
  void setCurStageId(int id);
  void setMaxStageId(int id);

  const GunCatalog& catalog_;
  BoardSaveFile& save_;
  std::map<int, StageData> stages_;
  std::map<int, EnemyConfig> enemies_;
  int curStageId_ = 1;
  int maxStageId_ = 1;
};

}  // namespace sg
