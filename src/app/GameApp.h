#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/utils/AppBase.h"
#include "common/store/StoreKey.h"
#include "engine/base/Scheduler.h"
#include "engine/base/ScopedGlobal.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace sg {

/// Seconds played today.
inline constexpr StoreKey<int64_t> kPlayTotalTime{"kPlayTotalTime"};

/// The application object: it switches scenes, follows the game into the background and back, counts the
/// day's play time and leaves the game.
class GameApp final : public AppBase, private ApplicationObserver {
 public:
  GameApp();
  ~GameApp() override;

  /// Enters the first scene.
  void run();

  /// True throughout the run in which it was first asked.
  bool isFirstEnterGame();
  /// "1" on Android and Windows, "2" elsewhere.
  static std::string getOSPlatformType();

  bool enterScene(SceneId scene, const SceneParams& params, double fadeTime) override;
  void popScene() override;
  std::optional<SceneId> getSceneId() const override { return sceneId_; }

  ControllerBase* getController() const override;
  void setController(ControllerBase& controller) override;
  void removeOldSpriteFrames(const ControllerBase& oldController,
                             const ControllerBase& newController) override;

  void addToast(const std::string& text, std::optional<double> seconds) override;
  void addToastByConfigId(ToastId id, const TextParams& params) override;
  void addAlertLayerWithConfig(AlertId id, const TextParams& params) override;
  void addAlertLayer(const NormalAlertConfig& config) override;
  void showSelfAdAlertLayer(const VideoRequest& request, const launch::OwnAd& ad) override;
  void showAdAlertLayer(const VideoRequest& request) override;
  bool isAlertOpen(AlertId id) const override;
  void removeAlertLayerWithId(AlertId id) override;
  bool checkNetword() override;

  void checkIsSameDay() override;
  int64_t updatePlayTime() override;
  void relogin() override;
  void exit() override;
  void exitAfter(double delay) override;

 private:
  void onEnterBackground() override;
  void onEnterForeground() override;
  void onQuit() override { exit(); }

  WeakNode<ControllerBase> controller_;
  std::optional<SceneId> sceneId_;
  /// Runs while a switch of scene is under way.
  Timer sceneGuard_;

  /// Since when play time has not been counted.
  std::optional<int64_t> enterTime_;
  std::optional<int64_t> outTime_;
  Timer foregroundEvent_;
  /// The exit that the player chose, which outlives the scene that asked.
  Timer exit_;
  std::optional<bool> firstEnter_;

  ScopedGlobal<AppBase> global_{app, *this};
};

}  // namespace sg
