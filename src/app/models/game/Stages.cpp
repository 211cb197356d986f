/*
 * Holds the stage and enemy tables, moves the player through the stages and builds the fighters of
 * a battle from table rows and training. The constructor fills the tables, so load and restore can
 * check ids against them. Later changes go through setCurStageId and setMaxStageId, which keep the
 * members and the save in step. The current stage also decides the gold buff, so winning or losing
 * a stage can change the income.
 */
#include "app/models/game/Stages.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/BoardSaveFile.h"
#include "app/models/game/GunCatalog.h"
#include "app/models/user/TrainManager.h"
#include "app/utils/AppBase.h"

namespace sg {
namespace {

constexpr StoreKey<int> kCurStageId{"kCurStageId", 1};
constexpr StoreKey<int> kMaxStageId{"kMaxStageId", 1};

}  // namespace

StageData StageData::fromJson(JsonView json) {
  return {.id = json["id"].get(0),
          .eLevel = json["e_level"].get(1),
          .tCount = json["t_count"].get(1),
          .gBuff = json["g_buff"].get(0),
          .ad = json["ad"].get(0) == 1};
}

EnemyConfig EnemyConfig::fromJson(JsonView json) {
  return {.level = json["level"].get(0),
          .blood = json["blood"].get(0.0),
          .attack = json["attack"].get(0.0),
          .speed = json["speed"].get(0),
          .rwGold = json["rw_gold"].get(0.0)};
}

Stages::Stages(const GunCatalog& catalog, BoardSaveFile& save) : catalog_(catalog), save_(save) {
  // The rows are keyed by id, and when an id occurs twice the later row wins.
  for (const StageData& stage : gMgr->getConfigs<StageData>("stage")) stages_[stage.id] = stage;
  for (const EnemyConfig& enemy : gMgr->getConfigs<EnemyConfig>("enemy")) enemies_[enemy.level] = enemy;
}

void Stages::load() {
  // The saved id may lie beyond the table, so it is brought into range; the highest stage is only
  // kept at 1 or more.
  curStageId_ = playable(save_.getValueForKey(kCurStageId));
  maxStageId_ = std::max(save_.getValueForKey(kMaxStageId), 1);
}

void Stages::restore(int stageId) {
  // With a table that ends at 100, a restored 120 gives a current stage of 100 but a highest stage
  // of 120.
  setCurStageId(playable(stageId));
  setMaxStageId(std::max(stageId, 1));
}

int Stages::playable(int id) const {
  // An empty map has no last element to read, so without rows only the lower bound of 1 applies.
  return std::max(stages_.empty() ? id : std::min(id, stages_.rbegin()->first), 1);
}

// The row may be changed through the pointer. It stays valid as long as this object, since the map
// is not altered after construction.
StageData* Stages::getStageData(int id) {
  const auto found = stages_.find(id);
  return found == stages_.end() ? nullptr : &found->second;
}

const EnemyConfig* Stages::getEnemyConfig(int level) const {
  const auto found = enemies_.find(level);
  return found == enemies_.end() ? nullptr : &found->second;
}

double Stages::getGoldBuff() const {
  const auto stage = stages_.find(curStageId_);
  // Dividing by 1000.0 keeps the fraction: a buff of 150 gives 0.15, where integer division would
  // give 0.
  return stage == stages_.end() ? 0 : stage->second.gBuff / 1000.0;
}

void Stages::setStageData(JsonView stage) {
  // The highest stage never drops here: with 12 held and 10 and 15 received, it becomes 15.
  setMaxStageId(std::max({maxStageId_, stage["max_stage_id"].get(1), stage["rc_stage_id"].get(0)}));
}

void Stages::setStagePassed() {
  // This comes before the current stage moves on; afterwards it would record a stage that has not
  // been passed.
  setMaxStageId(std::max(maxStageId_, curStageId_));
  // The next id must exist, so a gap in the ids holds the player at the stage before it.
  if (stages_.contains(curStageId_ + 1)) {
    setCurStageId(curStageId_ + 1);
  } else {
    app->addToast("更多关卡，敬请期待^_^");
  }
}

void Stages::setStageUnPass() {
  // A loss costs one stage, down to the first, and leaves the highest stage alone.
  setCurStageId(std::max(curStageId_ - 1, 1));
}

void Stages::setCurStageId(int id) {
  curStageId_ = id;
  save_.setValueForKey(kCurStageId, id);
}

void Stages::setMaxStageId(int id) {
  maxStageId_ = id;
  save_.setValueForKey(kMaxStageId, id);
}

HeroData Stages::createHeroData(int level, int id) const {
  const GunConfig& gun = catalog_.nearestConfig(level);
  const TrainManager& training = gMgr->getTrainManager();

  HeroData hero;
  hero.id = id;
  hero.type = gun.type;
  // The hero keeps the level asked for, even when its stats come from a neighbouring row.
  hero.level = hero.picId = level;
  hero.speed = gun.speed;
  hero.blood = hero.maxBlood = gun.blood + training.getTrainBuffData(TrainId::kHp);
  hero.attack = gun.attack + training.getTrainBuffData(TrainId::kAtk);
  hero.crit = gun.crit;
  hero.defHurt = training.getTrainBuffData(TrainId::kDefPer);
  return hero;
}

EnemyData Stages::createEnemyData(int level, int index) const {
  // The row before the first higher one is the highest that does not exceed the level: with rows
  // 1, 5 and 10, level 7 uses row 5. Below the first row the defaults apply, which leaves an enemy
  // with no attack and, through the minimum below, 1 blood.
  const auto above = enemies_.upper_bound(level);
  const EnemyConfig config = above == enemies_.begin() ? EnemyConfig{} : std::prev(above)->second;
  // Training weakens only the blood: 105 at a rate of 0.1 becomes 94.5 and is rounded down to 94.
  const double weakening = gMgr->getTrainManager().getTrainBuffRate(TrainId::kMoshpPer);

  EnemyData enemy;
  enemy.id = index;
  enemy.level = enemy.picId = level;
  enemy.speed = config.speed;
  // One that came in dead could never be killed, and the fight would not end.
  enemy.blood = enemy.maxBlood = std::max(std::floor(config.blood * (1 - weakening)), 1.0);
  enemy.attack = config.attack;
  enemy.rwGold = config.rwGold;
  return enemy;
}

}  // namespace sg
