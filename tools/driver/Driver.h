#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/Clock.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Geometry.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/input/Touch.h"
#include "engine/native/Platform.h"
#include "main/CommandLine.h"

namespace sg {
class NativeCaller;
class Runtime;
namespace server {
class Server;
}
}  // namespace sg

namespace sg::tools {

/// The driver could not do what it was asked.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Plays the assembled game off screen, through the same input as a player. With the built-in server its
/// clock is virtual and runs as fast as it can; on another server it plays in real time. Targets are those of
/// Screen.h.
class Driver {
 public:
  using ServerPreparation = std::function<void(server::Server&)>;

  static constexpr double kPatience = 30;

  Driver(DriverOptions options, NativeCaller& native);
  virtual ~Driver();

  /// Starts the game, which must not be running. `prepare` gets the built-in server before the first request.
  void launch(const ServerPreparation& prepare = {});
  /// Closes the game as its window's close button does. It can be launched again.
  void quit();
  /// False before the launch, after `quit`, and once the game has ended by itself.
  bool isRunning() const;

  /// Plays one frame.
  void step();
  /// While the game is not running, only the time passes.
  void wait(double seconds);
  /// Plays until the target shows and no scene is fading.
  void until(std::string_view target, double seconds = kPatience);
  void untilGone(std::string_view target, double seconds = kPatience);
  /// Plays until the condition holds, and answers false if it never did.
  bool waitFor(const std::function<bool()>& condition, double seconds = kPatience);

  void tap(std::string_view target);
  void drag(std::string_view from, std::string_view to);
  void type(std::string_view text);
  /// A key pressed and released in the field being edited, as a keyboard sends it.
  void key(Key key);
  void back();
  /// One reading of the accelerometer, in gravities, as a device's would come.
  void accelerate(double x, double y, double z);
  /// Leaves the game in the background for so long, and returns to it.
  void background(double seconds);

  void shot(const std::filesystem::path& file);
  /// `{scene, nodes, drawCalls, errors, missing}`
  Json stats();

  Runtime& runtime();
  server::Server& server();

  // What the next launch is given.
  DriverOptions options;
  Platform platform = Platform::Linux;
  bool isRelease = true;

  // These go on from one launch to the next.
  VirtualClock clock;
  Diagnostics diagnostics;

 private:
  Vec2 locate(std::string_view target);
  void passTime(double seconds);

  NativeCaller& native_;
  SystemClock systemClock_;
  Random random_;
  bool isRealTime_ = false;
  std::chrono::steady_clock::time_point due_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace sg::tools
