#include <string>

#include <nlohmann/json.hpp>

#include "FuzzTargets.h"
#include "app/models/game/GunCatalog.h"
#include "common/Scrambling.h"
#include "common/Settings.h"
#include "engine/base/Random.h"
#include "engine/base/ScopedGlobal.h"
#include "launch/models/CustDatas.h"
#include "launch/models/ServerInfo.h"
#include "launch/utils/LaunchUtils.h"

// What the parameter server hands out, as it comes off the wire: scrambled JSON. The same bytes are read as
// the server information ("info.json"), as the game parameters and as the customisation data, each by the
// typed readers that the game uses, and then used as the game would use them.
namespace sg::fuzz {
namespace {

struct Stage {
  Settings settings = Settings::load();
  Random random{16};
  ScopedGlobal<Random> published{gRandom, random};
};

void chooseServers(const launch::ServerInfo& info) {
  for (const auto* servers : {&info.loginServers, &info.logServers, &info.authServers}) {
    if (servers->empty()) continue;
    const auto chosen = launch::getRandomWithWeightMap(*servers);
    if (!chosen || !servers->contains(*chosen)) fail("no server was chosen among those that can be");
  }
}

void readGameParameters(JsonView tables) {
  const GunCatalog catalog(tables["introduction"], tables["gun_base_data"], tables["gun_fight_data"]);
  for (const GunConfig& config : catalog.getGunConfigs()) {
    (void)catalog.createGunData(config.level, 1, 1);
    (void)catalog.nearestConfig(config.level + 1);
  }
  (void)catalog.nearestConfig(catalog.getMaxGunLevel());
}

void readCustomisationData(JsonView tables) {
  for (const JsonView row : tables["upd_config"].items()) {
    (void)row["channels"].get<std::vector<int>>();
    (void)launch::UpdateOffer::fromJson(row);
  }
  for (const JsonView row : tables["sdk_config"].items()) (void)launch::SdkConfig::fromJson(row);
  (void)tables["onoff_config"].get<std::vector<launch::OnOffRow>>();
}

}  // namespace

int fuzzServerInfo(const uint8_t* data, size_t size) {
  static Stage stage;
  const Json json = parseJson(decodeByteData(asText(data, size), stage.settings.descrambleKey));
  if (const auto info = launch::ServerInfo::read(json)) chooseServers(*info);
  readGameParameters(json);
  readCustomisationData(json);
  return 0;
}

}  // namespace sg::fuzz
