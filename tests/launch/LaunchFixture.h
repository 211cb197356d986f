#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/Settings.h"
#include "launch/Launcher.h"
#include "launch/configs/LaunchStatusConfig.h"
#include "server/Server.h"
#include "server/http/HttpFaults.h"
#include "server/params/ParameterServer.h"
#include "support/EngineFixture.h"
#include "support/FakeNativeCaller.h"
#include "support/TempDir.h"

namespace sg::launch {

/// The launcher alone, over real sockets to the local server. It stops at the hand-over.
class LaunchFixture : public EngineFixture {
 protected:
  static constexpr int64_t kNewVersion = 102002;

  LaunchFixture();
  ~LaunchFixture() override;

  /// Ends the launcher, if there is one, and starts another on the same folder.
  void start();
  /// Starts, and plays until the logo and a short wait after it are over.
  void launch();
  void play(double seconds);

  /// Later starts are those of an Android phone on the desktop's channel, whose network the test chooses.
  void usePhone();
  void setWifi(bool isOn);

  void publish(std::map<std::string, std::string> files, bool isForced = false,
               int64_t version = kNewVersion);
  void answer(const std::string& path, std::string body);
  std::string scrambled(const Json& value) const;
  int requests(const std::string& path) { return server.httpFaults().countRequests(path); }

  LaunchStatus status() const;
  std::string textOf(std::string_view name);
  /// The words of the alert's visible buttons, from left to right.
  std::vector<std::string> buttons();
  void press(std::string_view name);
  std::optional<std::string> stored(const std::string& name) const { return readFile(folder / name); }
  void store(const std::string& name, std::string_view bytes) const;

  Settings settings = Settings::load();
  TempDir serverFolder;
  server::Server server{{.settings = settings, .dataFolder = serverFolder.path()}, clock};
  FakeNativeCaller native;
  Platform platform = Platform::Linux;
  std::optional<Launcher> launcher;
  int handOvers = 0;

 private:
  void stop();
};

}  // namespace sg::launch
