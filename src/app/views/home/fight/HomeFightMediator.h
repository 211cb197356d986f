#pragma once

#include <memory>
#include <vector>

#include "app/models/game/FighterData.h"
#include "app/uikit/Mediator.h"
#include "app/views/home/fight/FightHud.h"
#include "app/views/public/FighterNode.h"
#include "common/EventBus.h"
#include "engine/base/Scheduler.h"

namespace sg {

class EnemyNode;
class HeroNode;
struct StageData;

enum class FightResult { kLost = -1, kWon = 1 };

struct FightOver {
  FightResult result = FightResult::kWon;
};

/// Sent when the result's animation has ended.
inline constexpr Event<FightOver> kEventFightOver{"event_fight_over"};

class FightDelegate {
 public:
  virtual void addKillGold(Node& enemy, double gold) = 0;

 protected:
  ~FightDelegate() = default;
};

/// The battle strip above the board: the hero of the top gun against a stage's enemies, who come in through
/// four slots. It fights one stage; its owner decides which comes next.
class HomeFightMediator final : public Mediator, private FighterDelegate {
 public:
  /// Fills the panel. No ground is built until the first fight: the panel's backdrop, if it has one, shows
  /// until then.
  HomeFightMediator(Node& pnlFight, FightDelegate& target);

  /// Replaces any fight that is going on. The row keeps the ground that is drawn for it.
  void startFightCtrl(StageData& stage);
  /// Whether any fight was ever started.
  bool isFightStarted() const { return heroData_ != nullptr; }
  /// Has the hero shoot at once at the enemy nearest to the point.
  void onTouchBegan(Vec2 worldPoint);
  void resetFightSpeedUnit(float scale);
  /// Cancels the entries of enemies who are waiting for a slot.
  void stopAllHandles();

 private:
  void didAttackEnd(bool flash) override;
  void didHeroDie(FighterNode& fighter) override;

  void createRecords(const StageData& stage);
  Node& loadScene(StageData& stage);
  void createEnemyNodes(Node& scene);
  /// Null when every living enemy has been sent in.
  std::shared_ptr<EnemyData> takeNextEnemy();
  int countLivingEnemies() const;
  EnemyNode* findNearestTarget(Vec2 worldPoint) const;
  void reloadProfile();
  void didEnemyDie(EnemyNode& enemy);
  void stopShotTimers();
  void finishFight(FightResult result);

  FightDelegate& target_;
  Node* root_;
  Node* nodeFight_;
  FightHud hud_;
  HeroNode* heroNode_;
  std::vector<EnemyNode*> enemyNodes_;
  std::shared_ptr<HeroData> heroData_;
  std::vector<std::shared_ptr<EnemyData>> enemyDatas_;
  float speed_ = 1;
  bool isFightOver_ = false;
  Timer texturePurge_;
};

}  // namespace sg
