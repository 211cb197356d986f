#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/models/game/FighterData.h"
#include "app/views/public/FighterNode.h"

namespace sg {

class EnemyNode;

/// The player's fighter. It carries the top gun, steps up to an enemy who is on stage, and shoots.
class HeroNode : public FighterNode {
 public:
  explicit HeroNode(FighterDelegate& delegate);

  /// Starts over with this record; without one the hero hides.
  void resetData(std::shared_ptr<HeroData> hero);
  HeroData* getHeroData() const { return heroData_.get(); }
  void setOpponentNodes(const std::vector<EnemyNode*>& opponents);

  /// Shoots now, at `target` or at any enemy on stage. During a shot it is lost.
  void autoAttack(EnemyNode* target = nullptr);
  void startHurt(Hit hit);
  /// Celebrates until the next record, once a shot in progress is over.
  void cheer();

 private:
  void didCompleteAnim(const std::string& animation) override;

  bool isAlive() const { return heroData_ && heroData_->blood > 0; }
  /// Schedules the next shot.
  void attack();
  EnemyNode* drawTarget() const;
  void approach(EnemyNode& target);
  void shoot(EnemyNode& target);

  std::shared_ptr<HeroData> heroData_;
  std::vector<WeakNode<EnemyNode>> opponents_;
  /// From the first step towards a target to the end of the "shot" animation.
  bool isShooting_ = false;
  bool hasWon_ = false;
};

}  // namespace sg
