#include "app/models/ManagerRegistry.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/models/game/GameManager.h"
#include "app/models/sign/SignManager.h"
#include "app/utils/LaunchSeam.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/Utils.h"
#include "common/Settings.h"
#include "engine/files/Files.h"
#include "launch/configs/LaunchGlobals.h"

namespace sg {
namespace {

constexpr std::string_view kFallbackGroup = "a";

/// The rows' values, which are JSON texts, decoded and by id.
std::unique_ptr<const Json> decodeValues(JsonView rows) {
  auto values = std::make_unique<Json>(Json::object());
  for (const JsonView row : rows.items()) {
    Json value = parseJson(row["value"].text());
    if (!value.is_null()) (*values)[row["id"].text()] = std::move(value);
  }
  return values;
}

/// The tables that the launcher downloaded in this run, else its stored copy of the data version in use; a
/// missing or broken file gives none.
std::shared_ptr<const Json> loadTables() {
  if (auto downloaded = AppToLaunch::getGameParam()) return downloaded;
  const std::string path =
      fmt::format("{}GameConfigs/GameConfigs{}.json", gFiles->getWritablePath(), gLaunch->LaunchDataVerNum);
  Json tables = parseJson(getDecodeFile(path, gLaunchMgr->getSettings().descrambleKey).value_or(""));
  return std::make_shared<const Json>(tables.is_object() ? std::move(tables) : Json::object());
}

}  // namespace

ManagerRegistry::ManagerRegistry()
    : tables_(loadTables()),
      settingDict_(decodeValues(getConfigs("setting"))),
      clientParamDict_(decodeValues(getConfigs("client_param"))),
      sdkConfig_(AppToLaunch::getSdkConfig()) {}

ManagerRegistry::~ManagerRegistry() {
  while (!managers_.empty()) destroy(*managers_.back());
}

UserDefaultManager& ManagerRegistry::getUserDefaultManager() {
  return *gUserDefaultMgr;
}

TodayManager& ManagerRegistry::getTodayManager() {
  return *gTodayMgr;
}

OnlineParamManager& ManagerRegistry::getOnlineParamManager() {
  return *gOnlineParamMgr;
}

void ManagerRegistry::initPublishListener() {
  for (ManagerBase* manager : publishManagers()) manager->initPublishListener();
}

void ManagerRegistry::clearPublishListener() {
  for (ManagerBase* manager : publishManagers()) manager->clearPublishListener();
}

std::vector<ManagerBase*> ManagerRegistry::publishManagers() {
  return {&getSignManager(), &getGameManager()};
}

JsonView ManagerRegistry::getConfigs(std::string_view name) const {
  return JsonView(*tables_)[name];
}

std::vector<JsonView> ManagerRegistry::rowsOfGroup(std::string_view name, std::string_view groupTag) const {
  std::vector<JsonView> rows = getConfigs(name).items();
  std::erase_if(rows, [groupTag](JsonView row) { return row["group_tag"].as<std::string>() != groupTag; });
  return rows.empty() && groupTag != kFallbackGroup ? rowsOfGroup(name, kFallbackGroup) : rows;
}

ManagerBase* ManagerRegistry::find(std::type_index type) const {
  const auto found =
      std::ranges::find_if(managers_, [type](const auto& manager) { return type == typeid(*manager); });
  return found == managers_.end() ? nullptr : found->get();
}

ManagerBase& ManagerRegistry::add(std::unique_ptr<ManagerBase> manager) {
  // It is listed before its `init`, so that two managers may ask for each other there.
  ManagerBase& added = *managers_.emplace_back(std::move(manager));
  added.init();
  const auto position = positionOf(added);
  std::rotate(position, position + 1, managers_.end());
  return added;
}

void ManagerRegistry::destroy(ManagerBase& manager) {
  const auto position = positionOf(manager);
  // It ends only once the list is whole again, because its destructor may ask for other managers.
  const std::unique_ptr<ManagerBase> ending = std::move(*position);
  managers_.erase(position);
}

ManagerRegistry::Managers::iterator ManagerRegistry::positionOf(const ManagerBase& manager) {
  return std::ranges::find(managers_, &manager, &std::unique_ptr<ManagerBase>::get);
}

}  // namespace sg
