#pragma once

#include "app/views/home/HomePart.h"
#include "app/views/home/fight/HomeFightMediator.h"
#include "engine/base/Scheduler.h"

namespace sg {

/// Leads the battle strip from stage to stage, and collects what its fights pay.
class HomeBattle final : public HomePart, public FightDelegate {
 public:
  explicit HomeBattle(HomeMainLayer& screen);

  void initEventListener() override;
  void stop() override;

  Node& panel() const { return *panel_; }
  /// Starts the screen's first fight. Each later one follows from the end of the last.
  void handleFightStart();
  /// A touch on the strip is a shot.
  void onTouchBegan(Vec2 worldPoint);
  void setSpeed(double timeScale) { strip_.resetFightSpeedUnit(static_cast<float>(timeScale)); }

  void addKillGold(Node& enemy, double gold) override;
  /// A fight of the current stage.
  void startStageFight();

 private:
  void handleFightOver(const FightOver& fight);
  /// False when no popup opened.
  bool offerStagePacket(int stageId);

  Node* panel_;
  HomeFightMediator strip_;
  Timer nextFight_;
};

}  // namespace sg
