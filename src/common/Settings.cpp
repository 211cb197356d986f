/*
 * Fills a `Settings` from JSON files and completes its relative addresses. One table of names,
 * members and kinds drives this: `readInto` looks up the JSON keys in it, and `useServer` picks
 * out the addresses. `loadFrom` reads the overlay into the same object after the base file, so the
 * overlay's values win.
 */
#include "common/Settings.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/FileIo.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"

namespace sg {
namespace {

// A `Secret` must not be empty once a file is read, an `Address` may be relative to the server,
// and a `Text` is taken as it stands.
enum class Kind { Text, Secret, Address };

struct Field {
  std::string_view name;
  std::string Settings::*member;
  Kind kind = Kind::Text;
};

// A member without a row here can't be set from a file, because its name would be refused as
// unknown.
constexpr std::array kFields{
    Field{"launchSrvHeader", &Settings::launchSrvHeader},
    Field{"smsUrl", &Settings::smsUrl, Kind::Address},
    Field{"shareLinkUrl", &Settings::shareLinkUrl, Kind::Address},
    Field{"headImageUrl", &Settings::headImageUrl, Kind::Address},
    Field{"serviceAgreementUrl", &Settings::serviceAgreementUrl, Kind::Address},
    Field{"secretAgreementUrl", &Settings::secretAgreementUrl, Kind::Address},
    Field{"storePageUrl", &Settings::storePageUrl, Kind::Address},
    Field{"descrambleKey", &Settings::descrambleKey, Kind::Secret},
    Field{"socketSalt", &Settings::socketSalt, Kind::Secret},
    Field{"logSalt", &Settings::logSalt, Kind::Secret},
    Field{"sdkSalt", &Settings::sdkSalt, Kind::Secret},
    Field{"smsSalt", &Settings::smsSalt, Kind::Secret},
    Field{"httpToken", &Settings::httpToken, Kind::Secret},
    Field{"saveKey", &Settings::saveKey, Kind::Secret},
    Field{"saveSecret", &Settings::saveSecret, Kind::Secret},
    Field{"appId", &Settings::appId},
    Field{"shareIcon", &Settings::shareIcon},
    Field{"iosBridgeClass", &Settings::iosBridgeClass},
    Field{"desktopAppName", &Settings::desktopAppName},
    Field{"desktopPackageName", &Settings::desktopPackageName},
    Field{"desktopPlatformName", &Settings::desktopPlatformName},
    Field{"desktopTestTicket", &Settings::desktopTestTicket},
    Field{"serviceCall", &Settings::serviceCall},
    Field{"serviceQq", &Settings::serviceQq},
    Field{"serviceWeChat", &Settings::serviceWeChat},
    Field{"officialAccount", &Settings::officialAccount},
};

[[noreturn]] void refuse(const std::filesystem::path& file, std::string_view why) {
  throw SettingsError(fmt::format("settings file {}: {}", file.string(), why));
}

void readInto(Settings& settings, const std::filesystem::path& file) {
  const auto text = readFile(file);
  if (!text) refuse(file, "cannot be read");
  const Json json = parseJson(*text);
  if (!json.is_object()) refuse(file, "is not a JSON object");

  for (const auto& [name, value] : JsonView(json).members()) {
    const auto field = std::ranges::find(kFields, name, &Field::name);
    // Refusing an unknown name, rather than skipping it, makes a misspelt key show up at once.
    if (field == kFields.end()) refuse(file, fmt::format("there is no setting {}", toJsonText(name)));
    if (!value.isText()) refuse(file, fmt::format("\"{}\" must be a text", name));
    settings.*field->member = value.text();
  }
  // This looks at the settings merged so far, after each file. The base file must therefore hold
  // every secret by itself, while an overlay may leave secrets out but not blank them.
  for (const Field& field : kFields) {
    if (field.kind == Kind::Secret && (settings.*field.member).empty()) {
      refuse(file, fmt::format("\"{}\" needs a value", field.name));
    }
  }
}

}  // namespace

Settings Settings::load(const std::optional<std::filesystem::path>& overlay) {
  return loadFrom(executableFolder() / "settings.json", overlay);
}

Settings Settings::loadFrom(const std::filesystem::path& file,
                            const std::optional<std::filesystem::path>& overlay) {
  // Filling a local object means that a throw leaves the caller no half-read settings.
  Settings settings;
  readInto(settings, file);
  if (overlay) readInto(settings, *overlay);
  return settings;
}

void Settings::useServer(std::string_view url) {
  if (!isWebAddress(url))
    throw SettingsError(fmt::format("the server \"{}\" is not an http(s) address", url));
  // Must be set before the loop, which puts it in front of the relative addresses. Its closing
  // slash lets "img/a" follow directly.
  launchSrvHeader = fmt::format("{}{}", url, url.ends_with('/') ? "" : "/");
  for (const Field& field : kFields) {
    std::string& address = this->*field.member;
    // An empty address stays empty and a full one is kept. A completed address counts as full, so
    // a second call doesn't move it to another server.
    if (field.kind == Kind::Address && !address.empty() && !isWebAddress(address))
      address.insert(0, launchSrvHeader);
  }
}

}  // namespace sg
