#pragma once

#include <memory>
#include <vector>

#include "app/uikit/ViewBase.h"
#include "app/views/alert/red/StageFightTarget.h"

namespace sg {

class ControllerBase;
class HomeActivityButtons;
class HomeAirdrops;
class HomeAutoMerge;
class HomeBattle;
class HomeBuyButton;
class HomeGrid;
class HomeGuideNode;
class HomePart;
class HomePurchases;
class HomeRedPoints;
class HomeSupplyBox;
class HomeTick;
class HomeTopBar;
class HomeTouches;
class HomeTutorial;

/// The screen on which the game is played. It holds no rule of the game, and leaves each of its jobs to a
/// part.
class HomeMainLayer : public LayerBase, public StageFightTarget {
 public:
  explicit HomeMainLayer(ControllerBase& controller);
  ~HomeMainLayer() override;

  /// What a tall screen keeps free at its top.
  static float notchHeight();

  ControllerBase& getController() const { return controller_; }

  HomeTopBar& topBar() const { return *topBar_; }
  HomeRedPoints& redPoints() const { return *redPoints_; }
  HomeActivityButtons& activityButtons() const { return *activityButtons_; }
  HomeBuyButton& buyButton() const { return *buyButton_; }
  HomePurchases& purchases() const { return *purchases_; }
  HomeTouches& touches() const { return *touches_; }
  HomeGrid& grid() const { return *grid_; }
  HomeAirdrops& airdrops() const { return *airdrops_; }
  HomeAutoMerge& autoMerge() const { return *autoMerge_; }
  HomeTick& tick() const { return *tick_; }
  HomeBattle& battle() const { return *battle_; }
  HomeTutorial& tutorial() const { return *tutorial_; }
  HomeGuideNode& guideNotices() const { return *guideNotices_; }

  /// Everything, as when the board has been replaced.
  void reloadView();
  /// The red points and the balances.
  void reloadScore();
  /// The income per second, and the buy button.
  void reloadSpeed();
  /// The stage red-packet popup has closed: the battle goes on.
  void startStageFight() override;

 private:
  void init() override;
  void initEventListener() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void onSizeChanged() override;

  template <class Part>
  Part* addHomePart();

  ControllerBase& controller_;
  std::vector<std::unique_ptr<HomePart>> homeParts_;

  HomeTopBar* topBar_ = nullptr;
  HomeRedPoints* redPoints_ = nullptr;
  HomeActivityButtons* activityButtons_ = nullptr;
  HomeBuyButton* buyButton_ = nullptr;
  HomePurchases* purchases_ = nullptr;
  HomeTouches* touches_ = nullptr;
  HomeGrid* grid_ = nullptr;
  HomeAirdrops* airdrops_ = nullptr;
  HomeAutoMerge* autoMerge_ = nullptr;
  HomeSupplyBox* supplyBox_ = nullptr;
  HomeTick* tick_ = nullptr;
  HomeBattle* battle_ = nullptr;
  HomeTutorial* tutorial_ = nullptr;
  HomeGuideNode* guideNotices_ = nullptr;
};

}  // namespace sg
