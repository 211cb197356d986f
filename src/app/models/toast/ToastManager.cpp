/*
 * Loads the toast texts of the "toast" table into a map by id and hands out copies, after writing
 * any filled text back into the stored row.
 */
#include "app/models/toast/ToastManager.h"

#include "app/models/ManagerRegistry.h"
#include "app/utils/Log.h"

namespace sg {

ToastManager& ManagerRegistry::getToastManager() {
  return getManager<ToastManager>();
}

void ToastManager::initConfig() {
  for (const JsonView row : gMgr->getConfigs("toast").items()) {
    const auto id = row["id"].as<ToastId>();
    const auto content = row["content"].as<std::string>();
    // A row that lacks its id or its text is dropped, so asking for it ends in the logged miss
    // below.
    if (id && content) toastDataDict_[*id] = {*content, {*content, row["showTime"].as<double>()}};
  }
}

std::optional<ToastData> ToastManager::getToastData(ToastId id, const TextParams& params) {
  const auto found = toastDataDict_.find(id);
  if (found == toastDataDict_.end()) {
    print_manager("Error: not found toast config {}", static_cast<int>(id));
    return std::nullopt;
  }
  ToastRow& row = found->second;
  if (!params.empty()) row.data.content = convertFormatTxt(row.tmpContent, params);
  return row.data;
}

}  // namespace sg
