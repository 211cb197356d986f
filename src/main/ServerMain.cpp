/*
 * Runs the server as a program of its own. `main` hands over to `serve`, which lays the command
 * line over the defaults, loads the settings and stays in the server's loop until a signal ends
 * it. A `std::exception` that `serve` lets through becomes one line on stderr and a failing exit
 * code.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "common/Settings.h"
#include "engine/base/Clock.h"
#include "server/Server.h"

namespace sg::server {
namespace {

constexpr uint16_t kDefaultPort = 8016;
constexpr int kBadUsage = 2;

int serve(int argc, char** argv) {
  ServerOptions options{.dataFolder = "sixteen-server-data",
                        .port = kDefaultPort,
                        .seed = std::random_device{}(),
                        .isEmbedded = false};
  std::optional<std::filesystem::path> settingsFile;

  CLI::App program("The server of Sixteen Guns, for any number of players.", "sixteen-server");
  // Only options added after this inherit it, so it comes before them.
  program.option_defaults()->always_capture_default();
  program.add_option("--port", options.port, "For HTTP and WebSocket; 0 picks a free one")->type_name("N");
  program.add_option("--listen", options.address, "The IP address to listen on")->type_name("ADDRESS");
  program.add_option("--data-dir", options.dataFolder, "Where accounts and updates are kept")
      ->type_name("DIR");
  program.add_option("--settings", settingsFile, "A JSON file whose keys replace those of settings.json")
      ->type_name("FILE");
  try {
    // CLI11's `Success`, which --help raises, is itself a `ParseError`. It has to be caught first,
    // or --help would return 2 as bad usage.
    program.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return program.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "sixteen-server: {} (try --help)\n", error.what());
    return kBadUsage;
  }

  options.settings = Settings::load(settingsFile);
  const SystemClock clock;
  Server server(options, clock);
  fmt::print("listening on {}\n", server.url());
  // A piped stdout is buffered in full and `run` blocks, so without the flush a reader would wait
  // in vain for the address.
  std::fflush(stdout);
  server.run();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace sg::server

int main(int argc, char** argv) {
  try {
    return sg::server::serve(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "sixteen-server: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
