#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Viewport.h"

namespace sg {

struct EngineOptions {
  /// The folder that holds "res/".
  std::filesystem::path resourceRoot;
  std::filesystem::path writablePath;
  std::string title;
  /// Without one, a window fits the desktop, and an engine without a window takes the design size.
  std::optional<PixelSize> windowSize;
  DesignResolution design;
  /// Leaves the sound device alone.
  bool isSilent = false;
};

class Texture;

/// Told what the operating system does to the game.
class ApplicationObserver {
 public:
  virtual ~ApplicationObserver() = default;

  virtual void onEnterBackground() {}
  virtual void onEnterForeground() {}
  virtual void onResignActive() {}
  virtual void onBecomeActive() {}
  /// The player closed the window, or the system asked the game to stop. The main loop ends after this.
  virtual void onQuit() {}
};

/// Owns the engine's services and publishes them (`gScheduler`, `gFiles`, `gDirector`, `gInput` ...) for as
/// long as it lives. `gClock` and `gDiagnostics` must be there first.
class Engine {
 public:
  explicit Engine(const EngineOptions& options);
  ~Engine();

  /// Shows the game on the desktop, or answers with one line on why it can't. An engine that never opens its
  /// window draws off screen, and touches the graphics device only when it first does.
  [[nodiscard]] std::optional<std::string> openWindow();

  /// Plays in real time until the director ends. `poll` runs before every step; it is where the network goes.
  void run(const std::function<void()>& poll);

  /// One frame of 1/30 s, without drawing. Exceptions go to `gDiagnostics`.
  void step();
  void draw();
  /// Decodes a texture into the graphics device ahead of the frame that first draws it.
  void prepareTexture(Texture& texture);
  /// Waits until what was drawn is painted.
  void finishDrawing();
  /// The frames painted since the engine started, screenshots included.
  size_t countFramesDrawn() const { return framesDrawn_; }
  /// Draws the frame and reads it back.
  Image capture();
  bool screenshot(const std::filesystem::path& path);
  /// Batches the frame without painting it, and answers with the number of draw calls that it takes.
  size_t countDrawCalls();

  /// A developer's figure of the frame rate over every scene; off at first.
  void setDisplayStats(bool isShown);
  bool isDisplayStats() const;
  /// What the figure reads; empty while it is off.
  std::string getStatsText() const;

  /// Makes what is loaded from now on come from the files again, as after an update. Live nodes keep theirs.
  void forgetResources();

  /// At most one; null for none.
  void setObserver(ApplicationObserver* observer) { observer_ = observer; }

  // What the window reports; a driver may report the same.
  void enterBackground();
  void enterForeground();
  void setFocused(bool isFocused);
  void resize(PixelSize size);
  void quit();

  bool isInBackground() const { return isInBackground_; }

 private:
  struct Services;

  void notify(void (ApplicationObserver::*event)());

  std::unique_ptr<Services> services_;
  ApplicationObserver* observer_ = nullptr;
  bool isInBackground_ = false;
  bool isFocused_ = true;
  size_t framesDrawn_ = 0;
};

inline Engine* gEngine = nullptr;

}  // namespace sg
