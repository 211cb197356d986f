#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/ActionRunner.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Layer.h"

namespace sg {

class Scheduler;

/// The old scene fades into a colour, then the new one out of it.
struct Fade {
  double seconds = 0.2;
  Color color = kBlack;
};

/// Runs one scene at a time, and knows the screen that it is shown on.
class Director {
 public:
  Director(Scheduler& scheduler, const DesignResolution& design, PixelSize window);

  /// The swap happens between frames. The first scene starts without its fade.
  void replaceScene(std::shared_ptr<Scene> scene, std::optional<Fade> fade = {});
  /// During a fade, the scene that is coming in.
  Scene* getRunningScene() const { return scene_.get(); }
  bool isInTransition() const { return transition_.has_value(); }

  /// Stops actions, frame updates and global timers.
  void pause() { isPaused_ = true; }
  void resume() { isPaused_ = false; }
  bool isPaused() const { return isPaused_; }
  /// Asks the main loop to end after this frame.
  void end() { hasEnded_ = true; }
  bool hasEnded() const { return hasEnded_; }

  /// In design units.
  Size getVisibleSize() const { return viewport_.visibleSize; }
  Vec2 getCenter() const { return getVisibleSize().center(); }
  /// Whether the screen is a tall one: 9 : 19.5 is, 9 : 18 is not.
  bool isKuanPing() const;
  const Viewport& getViewport() const { return viewport_; }
  const DesignResolution& getDesignResolution() const { return design_; }
  void setDesignResolution(const DesignResolution& design);
  void setWindowSize(PixelSize window);

  /// One frame: timers, actions, the change of scene, and then the removed nodes are freed.
  void step();
  void draw(Renderer& renderer);
  /// Takes the scenes out in order, with all their callbacks, and frees them.
  void clearScenes();

  ActionRunner& actions() { return actions_; }
  void keepUntilFrameEnd(NodePtr node) { removed_.push_back(std::move(node)); }

 private:
  struct Transition {
    std::shared_ptr<Scene> outgoing;
    Fade fade;
    double elapsed = 0;
  };

  void swapScenes();
  void finishTransition();
  void dismiss(const std::shared_ptr<Scene>& scene);
  void freeRemovedNodes();

  Scheduler& scheduler_;
  DesignResolution design_;
  Viewport viewport_;
  ActionRunner actions_;
  std::shared_ptr<Scene> scene_;
  std::shared_ptr<Scene> nextScene_;
  std::optional<Fade> nextFade_;
  std::optional<Transition> transition_;
  std::vector<NodePtr> removed_;
  bool isPaused_ = false;
  bool hasEnded_ = false;
};

inline Director* gDirector = nullptr;

}  // namespace sg
