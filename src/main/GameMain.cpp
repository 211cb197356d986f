/*
 * Parses the command line, plays the game until the engine's loop ends, and turns an exception
 * into one line on stderr and exit code 1.
 */
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/Diagnostics.h"
#include "engine/native/NativeCaller.h"
#include "main/CommandLine.h"
#include "main/Runtime.h"

namespace sg {
namespace {

#ifdef SIXTEEN_DEBUG_BUILD
constexpr bool kReleaseBuild = false;
#else
constexpr bool kReleaseBuild = true;
#endif

// The clock, the random source and the native caller are declared before the runtime, so they are
// destroyed after it. The window has to open before the launcher starts.
void play(const GameOptions& options) {
  Diagnostics diagnostics;
  const SystemClock clock;
  // Chance starts from the second the game was started in.
  Random random(static_cast<uint64_t>(clock.now()));
  NativeCaller desktop;

  Runtime runtime(options, {.clock = clock, .random = random, .native = desktop, .isRelease = kReleaseBuild});
  if (const auto failure = runtime.engine().openWindow()) throw std::runtime_error(*failure);
  runtime.start();
  runtime.engine().run([&] { runtime.pollNetwork(); });
}

}  // namespace
}  // namespace sg

int main(int argc, char** argv) {
  const auto parsed = sg::parseGameCommandLine(argc, argv);
  // Help, version or a bad argument ends here, before any folder or window is touched.
  if (const auto* exit = std::get_if<sg::ExitCode>(&parsed)) return exit->value;
  try {
    sg::play(std::get<sg::GameOptions>(parsed));
  } catch (const std::exception& error) {
    fmt::print(stderr, "sixteen-guns: {}\n", error.what());
    return 1;
  }
  return 0;
}
