#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace sg {
class Clock;
class Random;
struct Settings;
}  // namespace sg

namespace sg::server {

class Tables;

/// Production and test. Each has its own addresses: "/pdenv/info.json", "/dev/game" and so on.
inline constexpr std::array<const char*, 2> kServerPaths{"pdenv", "dev"};

// What "info.json" announces below a server path.
inline constexpr const char* kGameSocketName = "game";
inline constexpr const char* kAuthName = "auth";
inline constexpr const char* kLogName = "log";

// What the settings name below the server's root.
inline constexpr const char* kSmsRoute = "/sms";
inline constexpr const char* kShareLinkRoute = "/share";

inline std::string routeOf(const std::string& serverPath, const std::string& name) {
  return "/" + serverPath + "/" + name;
}

/// What the server hands to each of its services. All of it outlives them.
struct Context {
  const Settings& settings;
  const Clock& clock;
  Random& random;
  Tables& tables;
  std::filesystem::path dataFolder;
  /// Inside the game's own process there is one player for each server path.
  bool isEmbedded = false;
};

}  // namespace sg::server
