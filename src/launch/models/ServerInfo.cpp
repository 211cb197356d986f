/*
 * Reads the parameter server's answer into a ServerInfo: three weighted server lists, two data
 * versions and the hot update offer. The lists are filtered first, and the result is then refused
 * as a whole if the essentials are missing.
 */
#include "launch/models/ServerInfo.h"

#include "launch/configs/BootConfig.h"

namespace sg::launch {
namespace {

/// An address that is listed twice has its last weight. Those that could never be chosen are left out.
WeightMap readServers(JsonView list) {
  WeightMap servers;
  for (const JsonView server : list.items()) servers[server["addr"].text()] = server["wt"].get(0.0);
  std::erase_if(servers, [](const auto& server) { return server.first.empty() || server.second <= 0; });
  return servers;
}

ViduvaOffer readViduvaOffer(JsonView json) {
  ViduvaOffer offer;
  // Offers are keyed by package version. With kAppVersion "1.2" the code comes from res_ver,
  // "1.2", res_code, so an entry for another package is not picked up.
  json["res_ver"][kAppVersion]["res_code"].readInto(offer.resCode);
  json["lastForceVer"].readInto(offer.lastForceVer);
  json["newSmallResLimit"].readInto(offer.newSmallResLimit);
  json["newResFlistMd5"].readInto(offer.newResFlistMd5);
  return offer;
}

}  // namespace

std::optional<ServerInfo> ServerInfo::read(JsonView json) {
  const auto dataVerNum = json["data_ver_num"].as<int64_t>();
  WeightMap loginServers = readServers(json["login_list"]);
  // Tested after the filtering, so a login list whose weights are all 0 is refused like an empty
  // one. The log and authentication lists may be empty.
  if (!dataVerNum || loginServers.empty()) return std::nullopt;

  return ServerInfo{.loginServers = std::move(loginServers),
                    .logServers = readServers(json["dt_log_list"]),
                    .authServers = readServers(json["sdk_login_list"]),
                    .dataVerNum = *dataVerNum,
                    .custVerNum = json["cust_ver_num"].get<int64_t>(),
                    .viduva = readViduvaOffer(json)};
}

}  // namespace sg::launch
