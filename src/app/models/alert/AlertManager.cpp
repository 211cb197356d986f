#include "app/models/alert/AlertManager.h"

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/utils/Log.h"
#include "engine/base/Console.h"

namespace sg {

AlertManager& ManagerRegistry::getAlertManager() {
  return getManager<AlertManager>();
}

void AlertManager::initConfig() {
  for (const auto& row : gMgr->getConfigs<NormalAlertConfig>("alert_config")) {
    if (row.id) alertDataDict_[*row.id] = row;
  }
}

std::optional<NormalAlertConfig> AlertManager::getAlertData(AlertId id, const TextParams& params) const {
  const auto found = alertDataDict_.find(id);
  if (found == alertDataDict_.end()) {
    // On the console in every build, where a tester sees that a downloaded table lacks a row.
    printConsole(stdout, "ERROR not found alert config\n");
    print_manager("ERROR not found alert config {}", static_cast<int>(id));
    return std::nullopt;
  }
  NormalAlertConfig config = found->second;
  config.msg = convertFormatTxt(config.msg, params);
  return config;
}

std::string AlertManager::getAllGiftDesc(const std::string& giftItemStr, const std::string& firstItemStr) {
  if (giftItemStr.empty() && firstItemStr.empty()) return {};
  // The templates are "a11", "a10" and "a01", after which of the two texts there are.
  const std::string key = fmt::format("a{:d}{:d}", !giftItemStr.empty(), !firstItemStr.empty());
  return convertFormatTxt(gMgr->getConfigs("AlertGiftDescConfig")[key].text(),
                          {{"giftItemStr", giftItemStr}, {"firstItemStr", firstItemStr}});
}

}  // namespace sg
