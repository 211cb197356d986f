#pragma once

#include <memory>
#include <string>

#include "app/models/game/FighterData.h"
#include "app/views/public/FighterNode.h"

namespace sg {

class FillBar;
class HeroNode;

/// The enemy in one slot. It comes on stage, shoots twice, leaves and comes back, until it is killed.
class EnemyNode : public FighterNode {
 public:
  /// The slot, 1 to 4, decides how it comes and goes.
  EnemyNode(int slot, FighterDelegate& delegate);

  /// Enters with this record; without one the node hides.
  void resetData(std::shared_ptr<EnemyData> enemy);
  EnemyData* getHeroData() const { return heroData_.get(); }
  void setOpponentNode(HeroNode* hero);

  /// Alive and on stage, neither coming nor going.
  bool isOpenToHits() const { return isAlive() && heroData_->appear; }
  void startHurt(Hit hit);

 private:
  void didCompleteAnim(const std::string& animation) override;

  bool isAlive() const { return heroData_ && heroData_->blood > 0; }
  /// Comes on stage.
  void ready();
  /// Schedules the next shot, or leaves after the last.
  void attack();
  void autoAttack();
  void die();
  void setAppear(bool appear);
  /// Plays it after a short pause, in place of whatever the node was about to do.
  void setAnim(std::string name);

  int variant_;
  Node* nodeBlood_;
  FillBar* barBlood_;
  std::shared_ptr<EnemyData> heroData_;
  WeakNode<HeroNode> opponent_;
};

}  // namespace sg
