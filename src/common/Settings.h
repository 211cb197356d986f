#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sg {

/// Says in one line what is wrong with which settings file.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The addresses, keys and salts of a build, as `config/settings.json` gives them under the same names.
struct Settings {
  /// Reads "settings.json" beside the executable, then the keys of `overlay` over it. Throws `SettingsError`.
  static Settings load(const std::optional<std::filesystem::path>& overlay = std::nullopt);
  static Settings loadFrom(const std::filesystem::path& file,
                           const std::optional<std::filesystem::path>& overlay);

  /// Makes `url` the resource server and completes the addresses that are relative to it. Throws
  /// `SettingsError` unless it is an http(s) address.
  void useServer(std::string_view url);

  /// The resource server, ending in "/". Empty when the game is to run a server of its own.
  std::string launchSrvHeader;

  // These may be relative to the resource server.
  std::string smsUrl;
  std::string shareLinkUrl;
  std::string headImageUrl;
  std::string serviceAgreementUrl;
  std::string secretAgreementUrl;
  std::string storePageUrl;

  // Shared with the servers.
  std::string descrambleKey;
  std::string socketSalt;
  std::string logSalt;
  std::string sdkSalt;
  std::string smsSalt;
  std::string httpToken;

  // The saved-state files' XXTEA key and hash secret.
  std::string saveKey;
  std::string saveSecret;

  // The game at its host platform.
  std::string appId;
  std::string shareIcon;
  std::string iosBridgeClass;

  // What the desktop answers in place of a phone.
  std::string desktopAppName;
  std::string desktopPackageName;
  std::string desktopPlatformName;
  std::string desktopTestTicket;

  // Where players find help.
  std::string serviceCall;
  std::string serviceQq;
  std::string serviceWeChat;
  std::string officialAccount;
};

}  // namespace sg
