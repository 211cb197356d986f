/*
 * Ties settings, data folder, server and engine together and moves the game from the launcher to
 * the application. The constructor settles which server is used, start brings up the launcher, and
 * its hand-over callback creates the application. The caller's loop runs pollNetwork for the
 * game's connections and the built-in server alike.
 */
#include "main/Runtime.h"

#include <limits>

#include "app/Application.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/FileIo.h"
#include "engine/net/Network.h"
#include "engine/scene/Director.h"
#include "launch/Launcher.h"
#include "server/Server.h"

namespace sg {
namespace {

constexpr char kWindowTitle[] = "十六枪 Sixteen Guns";
/// A peer that never falls quiet must not hold up the frame.
constexpr int kMostPollRounds = 64;

}  // namespace

// connectServer reads the surroundings, settings and data folder and changes the settings, so
// server_ must be declared after those members.
Runtime::Runtime(const GameOptions& options, const Surroundings& surroundings)
    : surroundings_(surroundings),
      clockGlobal_(gClock, surroundings.clock),
      randomGlobal_(gRandom, surroundings.random),
      settings_(Settings::load(options.settingsFile)),
      dataFolder_(options.dataFolder),
      server_(connectServer(options)),
      engine_({.resourceRoot = executableFolder(),
               .writablePath = dataFolder_.game(),
               .title = kWindowTitle,
               .windowSize = options.windowSize,
               .isSilent = surroundings.isSilent}) {}

Runtime::~Runtime() {
  // The launcher's screens speak to its managers as they leave, so they go first.
  application_.reset();
  gDirector->clearScenes();
}

std::unique_ptr<server::Server> Runtime::connectServer(const GameOptions& options) {
  // An address from the command line wins over the one in the settings; either of them means no
  // built-in server.
  if (options.serverUrl || !settings_.launchSrvHeader.empty()) {
    settings_.useServer(options.serverUrl.value_or(settings_.launchSrvHeader));
    return nullptr;
  }
  // The seed is drawn from the game's own random source, so a run with a fixed seed repeats the
  // server's seed too.
  const auto seed =
      static_cast<uint64_t>(surroundings_.random.integer(0, std::numeric_limits<int64_t>::max()));
  auto server = std::make_unique<server::Server>(
      server::ServerOptions{.settings = settings_, .dataFolder = dataFolder_.server(), .seed = seed},
      surroundings_.clock);
  settings_.useServer(server->url());
  return server;
}

void Runtime::start() {
  launcher_ = std::make_unique<launch::Launcher>(
      launch::LauncherOptions{.settings = settings_,
                              .native = surroundings_.native,
                              .platform = surroundings_.platform,
                              .onHandOver = [this] { startApplication(); }});
}

void Runtime::startApplication() {
  // The launcher makes this call itself, and launcher_ is left in place while it does.
  application_ = std::make_unique<Application>(ApplicationOptions{.settings = settings_,
                                                                  .native = surroundings_.native,
                                                                  .platform = surroundings_.platform,
                                                                  .isRelease = surroundings_.isRelease});
}

void Runtime::pollNetwork() {
  bool isBusy = true;
  // Goes on until a round finds both sides quiet, or stops after 64 rounds and leaves the rest to
  // the next call.
  for (int round = 0; isBusy && round < kMostPollRounds; ++round) {
    guarded([&] {
      isBusy = gNetwork->poll();
      // The server can only raise the flag: its work may bring the client something to read in the
      // next round.
      if (server_ && server_->poll()) isBusy = true;
    });
  }
}

}  // namespace sg
