/*
 * Checks how the start, fight, tower and hero scenes lead to one another and what the fight and
 * tower ask of their layers. Navigation tests enter real scenes by id and follow the name of the
 * current scene. The others build a scene around a controller whose root layer only writes down
 * its calls, then send messages and compare the list.
 */
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/controllers/FightController.h"
#include "app/controllers/HeroController.h"
#include "app/controllers/StartController.h"
#include "app/controllers/TowerController.h"
#include "app/controllers/VipEvents.h"
#include "app/controllers/protocals/SceneProtocal.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/fight/FightRootLayer.h"
#include "app/views/tower/TowerRootLayer.h"
#include "support/BlankStage.h"

namespace sg {
namespace {

using testing::ElementsAre;

/// Writes down what its controller asks of it.
template <class Layer>
struct RecordingLayer : Layer {
  using Layer::Layer;

  // Neither override passes the call on to Layer, so the real redrawing does not run.
  void updateVipInfo() override { calls.emplace_back("updateVipInfo"); }
  void reloadView() override { calls.emplace_back("reloadView"); }

  std::vector<std::string> calls;
};

// Swaps the root layer for a recording one and makes two handlers public, so that tests can call
// them directly.
template <class Controller, class Layer>
struct RecordingController : Controller {
  using Controller::Controller;
  using Controller::handleDidResponseSelfInfo;
  using Controller::handleDidResponseUserInfo;

  std::shared_ptr<SceneRootLayer> initSceneRootLayer() override {
    return create<RecordingLayer<Layer>>(*this);
  }
  const std::vector<std::string>& calls() const {
    // The unchecked cast holds because initSceneRootLayer() above makes exactly this type.
    return static_cast<RecordingLayer<Layer>*>(this->getSceneRootLayer())->calls;
  }
};

template <class Controller>
struct RecordingScene : SceneBase {
  std::shared_ptr<ControllerBase> initController() override {
    // Chosen at compile time: a controller that takes scene parameters gets empty ones, any other
    // is made without arguments. The branch not taken would not compile for that controller.
    if constexpr (std::is_constructible_v<Controller, SceneParams>) {
      return create<Controller>(SceneParams{});
    } else {
      return create<Controller>();
    }
  }
};

class LegacyControllers : public BlankStage {
 protected:
  /// Enters the scene as the game would, and waits until the back key would count.
  template <class Controller>
  Controller& enter(SceneId scene, const SceneParams& params = {}) {
    // Past the last switch.
    player.wait(kSceneFadeTime);
    EXPECT_TRUE(app->enterScene(scene, params));
    player.until(std::string(sceneName(scene)));
    player.wait(2.5);
    auto* entered = dynamic_cast<Controller*>(&controller());
    // Throws because a function that returns a reference cannot use the ASSERT macros, which
    // return without a value.
    if (entered == nullptr) throw std::runtime_error("not the expected controller");
    return *entered;
  }

  template <class Controller>
  const std::vector<std::string>& enterRecording() {
    // The wait lets the new scene take over before its controller is cast. The list returned
    // belongs to that scene's layer, so it must not be read after the next scene replaces it.
    gDirector->replaceScene(create<RecordingScene<Controller>>());
    player.wait(1);
    return static_cast<Controller&>(controller()).calls();
  }
};

TEST_F(LegacyControllers, TheStartLeadsToATeachingFightAndTheFightToTheTower) {
  auto& start = enter<StartController>(SceneId::kStart, {.fightMode = 1});
  EXPECT_EQ(start.getFightMode(), 1);
  EXPECT_TRUE(start.getEnableAutoLogin());
  // The start screen has no answer of its own to the back key.
  player.back();
  player.wait(1);
  EXPECT_EQ(player.scene(), "StartScene");

  start.gotoFightScene();
  player.until("FightScene");
  auto& fight = static_cast<FightController&>(controller());
  EXPECT_TRUE(fight.getEnableAutoLogin());
  // The start's mode 1 is not handed on: a fight entered this way has no mode.
  EXPECT_EQ(fight.getFightMode(), std::nullopt);
  player.wait(1);
  fight.refightOnClicked();
  player.until("TowerScene");
  EXPECT_NE(dynamic_cast<TowerController*>(&controller()), nullptr);
  EXPECT_TRUE(controller().getEnableAutoLogin());
}

TEST_F(LegacyControllers, TheFightSceneKeepsTheBackKeyForItsPopups) {
  enter<FightController>(SceneId::kFight, {.fightMode = 2});
  player.back();
  player.wait(1);
  EXPECT_EQ(player.scene(), "FightScene");

  alertRoot().showExit();
  player.back();
  player.wait(1);
  // The back key closed the exit popup and went no further, so the fight is still the scene.
  EXPECT_EQ(controller().getAlertCount(), 0);
  EXPECT_EQ(player.scene(), "FightScene");
}

TEST_F(LegacyControllers, AFightGoesHomeInModesTwoAndThreeAndOtherwiseBackAScene) {
  for (const auto& [mode, expected] : std::vector<std::pair<std::optional<int>, std::string>>{
           {1, "TowerScene"}, {2, "HomeScene"}, {3, "HomeScene"}, {std::nullopt, "TowerScene"}}) {
    // Every round enters the tower first, so that going back a scene has a known target. Modes 2
    // and 3 go home regardless of it.
    enter<TowerController>(SceneId::kTower);
    enter<FightController>(SceneId::kFight, {.fightMode = mode}).backOnClicked();
    player.until(expected);
    EXPECT_EQ(player.scene(), expected) << mode.value_or(0);
  }
}

TEST_F(LegacyControllers, TheHeroAndTheTowerGoBackThroughTheSceneHistory) {
  enter<StartController>(SceneId::kStart);
  enter<TowerController>(SceneId::kTower);
  enter<HeroController>(SceneId::kHero);
  player.back();
  player.until("TowerScene");
  player.wait(2.5);
  player.back();
  player.until("StartScene");
  // Going back takes scenes off the history: after hero, tower and start, only the start is still
  // listed of the two asked for.
  EXPECT_TRUE(controller().getSceneHistory().isDidShowScene(SceneId::kStart));
  EXPECT_FALSE(controller().getSceneHistory().isDidShowScene(SceneId::kTower));
}

TEST_F(LegacyControllers, TheFightAndTheTowerShowVipChangesAndPayments) {
  using Fight = RecordingController<FightController, FightRootLayer>;
  // A live reference: the list grows as messages arrive.
  const auto& fight = enterRecording<Fight>();
  sendMsg(kOnPublishVipPointChange);
  sendMsg(kResponseGetPayRecord);
  // Entering accounts for the first reloadView, and each of the two messages adds updateVipInfo
  // followed by reloadView.
  EXPECT_THAT(fight, ElementsAre("reloadView", "updateVipInfo", "reloadView", "updateVipInfo", "reloadView"));

  // So would news of the player's own record, had the server any to give.
  auto& fightController = static_cast<Fight&>(controller());
  fightController.handleDidResponseUserInfo({.isSelfInfo = false});
  EXPECT_EQ(fight.size(), 5);
  fightController.handleDidResponseUserInfo({.isSelfInfo = true});
  fightController.handleDidResponseSelfInfo();
  // Two pieces of the player's own news add two calls each, 5 + 4 = 9, while another user's news
  // added none.
  EXPECT_EQ(fight.size(), 9);

  const auto& tower = enterRecording<RecordingController<TowerController, TowerRootLayer>>();
  sendMsg(kResponseGetPayRecord);
  EXPECT_THAT(tower, ElementsAre("reloadView", "updateVipInfo", "reloadView"));
}

}  // namespace
}  // namespace sg
