#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/configs/AlertIdConfig.h"
#include "app/configs/ToastIdConfig.h"
#include "app/utils/TextTemplate.h"

namespace sg {

class ControllerBase;
struct NormalAlertConfig;
struct VideoRequest;

namespace launch {
struct OwnAd;
}

/// The last four are an older road, from a start screen through fights to a tower of stages, that the game no
/// longer takes.
enum class SceneId { kAuthorize, kLogin, kHome, kFight, kHero, kStart, kTower };

constexpr std::string_view sceneName(SceneId scene) {
  switch (scene) {
    case SceneId::kAuthorize: return "AuthorizeScene";
    case SceneId::kLogin: return "LoginScene";
    case SceneId::kHome: return "HomeScene";
    case SceneId::kFight: return "FightScene";
    case SceneId::kHero: return "HeroScene";
    case SceneId::kStart: return "StartScene";
    case SceneId::kTower: return "TowerScene";
  }
  return {};
}

/// What a scene's opener hands to the scene and its controller.
struct SceneParams {
  /// Why the player comes home without a login, and what to tell them.
  std::optional<int> failedCode;
  std::optional<std::string> toast;
  bool isPopScene = false;
  // For the fight and tower scenes.
  std::optional<int> fightMode;
  /// The first fight, which teaches.
  bool guide = false;
  bool refight = false;
  /// On to the next stage.
  bool nextGk = false;
};

/// Lengths of a scene switch, in seconds.
inline constexpr double kSceneFadeTime = 0.5;
inline constexpr double kNoTransition = 0;

/// The application object, as the layers below it see it. It is the one door through which a model reaches
/// the screen; before the first scene, what would show there is dropped.
class AppBase {
 public:
  virtual ~AppBase() = default;

  /// False, and nothing happens, while the last switch is still under way.
  virtual bool enterScene(SceneId scene, const SceneParams& params = {},
                          double fadeTime = kSceneFadeTime) = 0;
  /// Goes back to the scene before this one.
  virtual void popScene() = 0;
  /// The newest scene, from the moment it is being built.
  virtual std::optional<SceneId> getSceneId() const = 0;

  /// The newest scene's controller; null before there is one.
  virtual ControllerBase* getController() const = 0;
  virtual void setController(ControllerBase& controller) = 0;
  /// Releases the sprite sheets that only the old controller used.
  virtual void removeOldSpriteFrames(const ControllerBase& oldController,
                                     const ControllerBase& newController) = 0;

  /// Without `seconds` a toast stays for the usual time.
  virtual void addToast(const std::string& text, std::optional<double> seconds = std::nullopt) = 0;
  virtual void addToastByConfigId(ToastId id, const TextParams& params = {}) = 0;
  /// Opens the plain message of that row of "alert_config".
  virtual void addAlertLayerWithConfig(AlertId id, const TextParams& params = {}) = 0;
  virtual void addAlertLayer(const NormalAlertConfig& config) = 0;
  /// Our own advertisement, and the simulated one.
  virtual void showSelfAdAlertLayer(const VideoRequest& request, const launch::OwnAd& ad) = 0;
  virtual void showAdAlertLayer(const VideoRequest& request) = 0;
  virtual bool isAlertOpen(AlertId id) const = 0;
  virtual void removeAlertLayerWithId(AlertId id) = 0;
  /// True when logged in; otherwise the player is told why not.
  virtual bool checkNetword() = 0;

  /// Announces a change of day, once a login has completed.
  virtual void checkIsSameDay() = 0;
  /// Counts the time played since the last call, and answers today's total in seconds.
  virtual int64_t updatePlayTime() = 0;
  /// Logs the player out and shows the login scene.
  virtual void relogin() = 0;
  /// Saves everything and leaves the game.
  virtual void exit() = 0;
  /// Leaves the game `delay` seconds from now, whatever scene is running by then.
  virtual void exitAfter(double delay) = 0;
};

inline AppBase* app = nullptr;

}  // namespace sg
