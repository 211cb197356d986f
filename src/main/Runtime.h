#pragma once

#include <memory>

#include "common/Settings.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/base/ScopedGlobal.h"
#include "engine/native/Platform.h"
#include "engine/scene/Engine.h"
#include "main/CommandLine.h"
#include "main/DataFolder.h"

namespace sg {

class Application;
class NativeCaller;

namespace launch {
class Launcher;
}
namespace server {
class Server;
}

/// What the game takes from the world around it. All of it outlives the runtime.
struct Surroundings {
  const Clock& clock;
  Random& random;
  NativeCaller& native;
  Platform platform = Platform::Linux;
  bool isRelease = true;
  /// Leaves the sound device alone.
  bool isSilent = false;
};

/// One run of the whole game: the built-in server, the engine, the launcher and, once that hands over, the
/// application. They start in this order and are taken down in reverse. `gDiagnostics` must be there first.
class Runtime {
 public:
  /// Throws `std::runtime_error`, with one clear line, when the game can't start.
  Runtime(const GameOptions& options, const Surroundings& surroundings);
  ~Runtime();

  /// Shows the logo and begins the launch.
  void start();
  /// Lets the game and its built-in server answer each other until both are quiet.
  void pollNetwork();

  Engine& engine() { return engine_; }
  /// Null when the game plays on another server.
  server::Server* server() { return server_.get(); }

 private:
  std::unique_ptr<server::Server> connectServer(const GameOptions& options);
  void startApplication();

  Surroundings surroundings_;
  ScopedGlobal<const Clock> clockGlobal_;
  ScopedGlobal<Random> randomGlobal_;
  Settings settings_;
  DataFolder dataFolder_;
  std::unique_ptr<server::Server> server_;
  Engine engine_;
  std::unique_ptr<launch::Launcher> launcher_;
  std::unique_ptr<Application> application_;
};

}  // namespace sg
