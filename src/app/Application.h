#pragma once

#include <memory>

#include "engine/native/Platform.h"

namespace sg {

class NativeCaller;
struct Settings;

struct ApplicationOptions {
  /// Both must outlive the application.
  const Settings& settings;
  NativeCaller& native;
  Platform platform = Platform::Linux;
  bool isRelease = true;
};

/// The game proper, from the launcher's hand-over to the end: it starts every service in order and enters the
/// first scene. When it ends it takes its scenes out, saves, and leaves nothing behind, so another can start.
/// The engine and the launcher must outlive it.
class Application {
 public:
  explicit Application(const ApplicationOptions& options);
  ~Application();

 private:
  struct Services;

  std::unique_ptr<Services> services_;
};

}  // namespace sg
